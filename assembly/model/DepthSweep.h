// Per-column depth from column ranges through a difference array, and depth
// summed over a column range, shared by the per-column analyses and the
// statistics.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "AceFile.h"
#include "ReadOffsets.h"

namespace readplacement {

// Per-column depth built from column ranges through a difference array, so a
// whole contig costs one pass over its ranges plus one over its columns.
class DepthSweep {
 public:
  explicit DepthSweep(int columns)
      : mDelta(static_cast<std::size_t>(std::max(columns, 0)) + 1, 0) {}

  // Counts the columns that `offsets` of `read` cover (already clipped).
  void AddRead(const Contig& contig, int read, OffsetRange offsets) {
    if (offsets.empty()) return;
    const std::int64_t shift = static_cast<std::int64_t>(contig.mAlignStart[read]) - 1;
    ++mDelta[static_cast<std::size_t>(offsets.first + shift)];
    --mDelta[static_cast<std::size_t>(offsets.last + shift)];
  }

  // Writes the depths into `out`, resized to the column count.
  void Fill(std::vector<int>& out) const {
    out.assign(mDelta.size() - 1, 0);
    std::int64_t depth = 0;
    for (std::size_t c = 0; c < out.size(); ++c) {
      depth += mDelta[c];
      out[c] = static_cast<int>(depth);
    }
  }

 private:
  std::vector<std::int64_t> mDelta;
};

// Trimmed read depth (CalcCoverageTrimmed) summed over the columns
// [firstColumn, endColumn), through the reads: each read adds the columns of
// its trimmed part in the range, one step per read instead of one per read
// and column.
inline std::int64_t TrimmedDepthSum(const Contig& contig, std::int64_t firstColumn,
                                    std::int64_t endColumn) {
  std::int64_t sum = 0;
  for (int r = 0, n = ReadsWithPlacement(contig); r < n; ++r)
    sum += OnColumns(contig, r, TrimmedOffsets(contig, r), firstColumn, endColumn).length();
  return sum;
}

}  // namespace readplacement
