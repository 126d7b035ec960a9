// Carrying the later regions of a multi-region split into the pieces of the
// split just made.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "AbandonedOperation.h"
#include "AceFile.h"
#include "ContigIndexes.h"
#include "EditingSteps.h"
#include "SaturatedInt.h"

namespace {

// The piece that holds column `start` of the split contig: m is the piece's
// smallest align start before its shift, so column x of the split contig is
// column x - m of the piece. A piece that was never shifted holds the default
// 99,999,999 and takes no column below that.
bool HoldsColumn(const Contig& piece, std::int64_t start) {
  const std::int64_t column = start - piece.mMinAlignStart;
  return column >= 0 && column < piece.size();
}

// The first region after region k.
std::size_t FirstLaterRegion(int k) {
  return static_cast<std::size_t>(std::max<std::int64_t>(std::int64_t{k} + 1, 0));
}

}  // namespace

void editing::AdjustSplitPoints(AceFile& assembly, int k, int left, int middle, int right,
                                std::vector<int>& starts, std::vector<int>& ends,
                                std::vector<int>& regionContigs) {
  std::array<ReadSize, 3> pieces;
  const std::array<int, 3> indexes = {left, middle, right};
  for (std::size_t p = 0; p < pieces.size(); ++p) {
    pieces[p].mContig = indexes[p];
    if (IsContigIndex(assembly, indexes[p]))
      pieces[p].mReadCount = static_cast<int>(assembly[indexes[p]].mReads.size());
  }
  // Equal counts keep the order left, middle, right.
  std::stable_sort(pieces.begin(), pieces.end());

  // Only regions present in all three lists can be carried.
  const std::size_t regions = std::min({starts.size(), ends.size(), regionContigs.size()});
  for (std::size_t r = FirstLaterRegion(k); r < regions; ++r) {
    regionContigs[r] = -1;
    for (const ReadSize& piece : pieces) {
      if (!IsContigIndex(assembly, piece.mContig)) continue;
      const Contig& contig = assembly[piece.mContig];
      if (!HoldsColumn(contig, starts[r])) continue;
      regionContigs[r] = piece.mContig;
      starts[r] -= contig.mMinAlignStart;
      ends[r] = SaturatedInt(std::int64_t{ends[r]} - contig.mMinAlignStart);
      break;
    }
  }
}

// Abandoned (only ranking the pieces allocates, before any region moves), no
// later region is carried: each lies in no piece, as one that none holds.
void AceFile::AdjustSplitPoints(int k, int left, int middle, int right, std::vector<int>& starts,
                                std::vector<int>& ends, std::vector<int>& regionContigs) {
  if (RunGuarded("AdjustSplitPoints", [&] {
        editing::AdjustSplitPoints(*this, k, left, middle, right, starts, ends, regionContigs);
      }))
    return;
  const std::size_t regions = std::min({starts.size(), ends.size(), regionContigs.size()});
  for (std::size_t r = FirstLaterRegion(k); r < regions; ++r) regionContigs[r] = -1;
}
