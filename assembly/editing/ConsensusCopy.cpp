// Copying a column range of one contig's consensus and qualities into another.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "AbandonedOperation.h"
#include "AceFile.h"
#include "ReadColumns.h"

namespace {

void CopyColumns(Contig& target, int pos, const Sequence& consensus, const SequenceQuality& quality,
                 int from, int to) {
  // Only the source columns that both the consensus and the quality hold.
  const std::int64_t first = std::max(from, 0);
  const std::int64_t last = std::min<std::int64_t>(
      to, static_cast<std::int64_t>(std::min(consensus.size(), quality.size())) - 1);
  for (std::int64_t k = first; k <= last; ++k) {
    const auto column = static_cast<std::size_t>(pos + (k - from));
    target[column] = consensus[static_cast<std::size_t>(k)];
    target.mConsensusQuality[column] = quality[static_cast<std::size_t>(k)];
  }
}

void CopyRange(Contig& contig, int pos, const Contig& src, int from, int to) {
  if (pos < 0) return;  // would write left of column 0
  const std::int64_t columns = static_cast<std::int64_t>(pos) + to - from + 1;
  if (columns < 0 || columns > std::numeric_limits<int>::max()) return;
  if (&src == &contig) {
    // From a snapshot: the resize below may cut the columns to be copied.
    const Sequence consensus(contig);
    const SequenceQuality quality(contig.mConsensusQuality);
    editing::ResizeConsensus(contig, static_cast<int>(columns));
    CopyColumns(contig, pos, consensus, quality, from, to);
    return;
  }
  editing::ResizeConsensus(contig, static_cast<int>(columns));
  CopyColumns(contig, pos, src, src.mConsensusQuality, from, to);
}

}  // namespace

void Contig::CopyConsensus(int pos, Contig& src, int from, int to) {
  RunGuarded("CopyConsensus", [&] { CopyRange(*this, pos, src, from, to); });
}
