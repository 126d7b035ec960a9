// Turning a contig into its reverse complement, reads included.
#include <cstdint>
#include <iostream>

#include "AbandonedOperation.h"
#include "AceFile.h"
#include "ConsensusCalling.h"
#include "SaturatedInt.h"

namespace {

void ReverseReadQuality(Contig& contig, std::size_t read) {
  if (read >= contig.mReadQuality.size()) {
    std::cerr << "WARNING: There are " << contig.mReadQuality.size() << " read qualities and "
              << contig.mReads.size() << " reads." << std::endl;
    return;
  }
  SequenceQuality& quality = contig.mReadQuality[read];
  if (quality.empty()) {
    std::cerr << "WARNING: " << contig.mReads[read].mName << " has no quality in RCContig()."
              << std::endl;
    return;
  }
  quality.Reverse();
}

// In place; only the segment rebuild at the end allocates.
void ReverseComplementInPlace(Contig& contig) {
  contig.ReverseComplement();
  contig.mConsensusQuality.Reverse();
  const std::int64_t columns = contig.size();
  for (std::size_t r = 0; r < contig.mReads.size(); ++r) {
    Sequence& read = contig.mReads[r];
    read.ReverseComplement();
    ReverseReadQuality(contig, r);
    // A read that ended in the last column starts in the first: align start 1.
    if (r < contig.mAlignStart.size()) {
      const std::int64_t length = static_cast<std::int64_t>(read.size());
      contig.mAlignStart[r] = SaturatedInt(columns - contig.mAlignStart[r] - length + 2);
    }
    if (r < contig.mComplement.size())
      contig.mComplement[r] = contig.mComplement[r] == 'C' ? 'U' : 'C';
  }
  consensuscalling::RebuildBaseSegments(contig);
}

}  // namespace

void Contig::ReverseComplementContig() {
  RunGuarded("ReverseComplementContig", [&] { ReverseComplementInPlace(*this); });
}
