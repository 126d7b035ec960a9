// Per-column depth from column ranges through a difference array, shared by
// the per-column analyses.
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

}  // namespace readplacement
