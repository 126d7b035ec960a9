// Turning a contig into its reverse complement, reads included.
#include <cstdint>
#include <iostream>

#include "AceFile.h"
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

}  // namespace

void Contig::ReverseComplementContig() {
  ReverseComplement();
  mConsensusQuality.Reverse();
  const std::int64_t columns = size();
  for (std::size_t r = 0; r < mReads.size(); ++r) {
    Sequence& read = mReads[r];
    read.ReverseComplement();
    ReverseReadQuality(*this, r);
    // A read that ended in the last column starts in the first: align start 1.
    if (r < mAlignStart.size()) {
      const std::int64_t length = static_cast<std::int64_t>(read.size());
      mAlignStart[r] = SaturatedInt(columns - mAlignStart[r] - length + 2);
    }
    if (r < mComplement.size()) mComplement[r] = mComplement[r] == 'C' ? 'U' : 'C';
  }
  ComputeSyntheticBS();
}
