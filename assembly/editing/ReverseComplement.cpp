// Turning a contig into its reverse complement, reads included.
#include <cstdint>
#include <iostream>
#include <vector>

#include "AbandonedOperation.h"
#include "AceFile.h"
#include "ConsensusCalling.h"
#include "SaturatedInt.h"

namespace {

void ReverseReadQuality(Contig& contig, std::size_t read, bool warn) {
  if (read >= contig.mReadQuality.size()) {
    if (warn)
      std::cerr << "WARNING: There are " << contig.mReadQuality.size() << " read qualities and "
                << contig.mReads.size() << " reads." << std::endl;
    return;
  }
  SequenceQuality& quality = contig.mReadQuality[read];
  if (quality.empty()) {
    if (warn)
      std::cerr << "WARNING: " << contig.mReads[read].mName << " has no quality in RCContig()."
                << std::endl;
    return;
  }
  quality.Reverse();
}

// Consensus, reads, qualities and flags turned in place, allocating nothing;
// turning twice gives them back. Align starts are mirrored unless `starts`
// gives them.
void Turn(Contig& contig, bool warn, const std::vector<int>* starts) {
  contig.ReverseComplement();
  contig.mConsensusQuality.Reverse();
  const std::int64_t columns = contig.size();
  for (std::size_t r = 0; r < contig.mReads.size(); ++r) {
    Sequence& read = contig.mReads[r];
    read.ReverseComplement();
    ReverseReadQuality(contig, r, warn);
    // A read that ended in the last column starts in the first: align start 1.
    if (r < contig.mAlignStart.size()) {
      const std::int64_t length = static_cast<std::int64_t>(read.size());
      contig.mAlignStart[r] = starts != nullptr
                                  ? (*starts)[r]
                                  : SaturatedInt(columns - contig.mAlignStart[r] - length + 2);
    }
    if (r < contig.mComplement.size())
      contig.mComplement[r] = contig.mComplement[r] == 'C' ? 'U' : 'C';
  }
}

// Only the segment rebuild allocates: out of memory, the contig is turned back
// and its align starts put back as they were (mirroring twice may not give
// back a start held at the int limits).
void ReverseComplementInPlace(Contig& contig) {
  const std::vector<int> starts = contig.mAlignStart;
  Turn(contig, true, nullptr);
  try {
    consensuscalling::RebuildBaseSegments(contig);
  } catch (...) {
    Turn(contig, false, &starts);
    throw;
  }
}

}  // namespace

void Contig::ReverseComplementContig() {
  RunGuarded("ReverseComplementContig", [&] { ReverseComplementInPlace(*this); });
}
