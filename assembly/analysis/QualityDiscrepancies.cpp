// High-quality discrepancies: per column, the read bases of quality 20 or more
// that disagree with the consensus.
#include <cstdint>
#include <iostream>

#include "AceFile.h"
#include "AsciiClasses.h"
#include "BaseKinds.h"
#include "ReadOffsets.h"

using namespace readplacement;
using basekinds::IsHighQuality;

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
    if (range.empty()) continue;
    const std::size_t first = static_cast<std::size_t>(range.first);
    const std::size_t firstColumn = static_cast<std::size_t>(range.first + mAlignStart[r] - 1);
    const std::size_t count = static_cast<std::size_t>(range.length());
    const char* bases = read.data() + first;
    const int* values = quality.data() + first;
    const char* consensus = data() + firstColumn;
    int* out = discrepancy.data() + firstColumn;
    // Branch-free: qualities and disagreements follow no pattern.
    for (std::size_t i = 0; i < count; ++i)
      out[i] += static_cast<int>(IsHighQuality(values[i])) *
                static_cast<int>(ascii::ToUpper(bases[i]) != ascii::ToUpper(consensus[i]));
  }
}
