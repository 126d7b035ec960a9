// High-quality discrepancies: per column, the read bases of quality 20 or more
// that disagree with the consensus.
#include <cstdint>
#include <iostream>

#include "AceFile.h"
#include "ReadPlacement.h"

using namespace readplacement;

void Contig::GetHQDescrepency(std::vector<int>& discrepancy) const {
  if (mReadQuality.size() != mReads.size()) {
    std::cerr << "ReadQuality doesn't match number of reads." << std::endl;
    return;
  }
  discrepancy.assign(static_cast<std::size_t>(size()), 0);
  for (int r = 0, n = ReadsWithPlacement(*this); r < n; ++r) {
    const Sequence& read = mReads[r];
    const SequenceQuality& quality = mReadQuality[r];
    // Only offsets that have a quality value can count.
    const OffsetRange range = OnConsensus(
        *this, r, {0, static_cast<std::int64_t>(std::min(read.size(), quality.size()))});
    const std::int64_t shift = static_cast<std::int64_t>(mAlignStart[r]) - 1;
    for (std::int64_t k = range.first; k < range.last; ++k) {
      const auto offset = static_cast<std::size_t>(k);
      const auto column = static_cast<std::size_t>(k + shift);
      if (quality[offset] > 19 && UpperAscii(read[offset]) != UpperAscii((*this)[column]))
        ++discrepancy[column];
    }
  }
}
