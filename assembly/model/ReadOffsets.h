// Where a contig's reads fall on its consensus columns, as read offsets,
// shared by the per-column analyses. Read offset k of a read with 1-based align start s lies
// on column s - 1 + k. Positions are widened to 64 bits so that extreme align
// starts cannot overflow.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "AceFile.h"
#include "ReadArrays.h"

namespace readplacement {

// Reads 0..n-1 have a read and an align start: the reads a per-column loop
// can place.
inline int ReadsWithPlacement(const Contig& contig) {
  return readarrays::ReadsWithEntries(contig, readarrays::kAlignStart);
}

// The trims lag behind the reads until read trims are computed.
inline bool HasTrim(const Contig& contig, int read) {
  return readarrays::HasEntries(contig, read, readarrays::kTrims);
}

// Read offset of `read` at `column`.
inline std::int64_t OffsetAt(const Contig& contig, int read, std::int64_t column) {
  return column - contig.mAlignStart[read] + 1;
}

// Half-open range of read offsets [first, last).
struct OffsetRange {
  std::int64_t first = 0;
  std::int64_t last = 0;
  bool empty() const { return first >= last; }
  std::int64_t length() const { return empty() ? 0 : last - first; }
};

// The offsets of `offsets` whose columns lie in [firstColumn, endColumn),
// which may reach beyond the consensus.
inline OffsetRange OnColumns(const Contig& contig, int read, OffsetRange offsets,
                             std::int64_t firstColumn, std::int64_t endColumn) {
  const std::int64_t shift = static_cast<std::int64_t>(contig.mAlignStart[read]) - 1;
  offsets.first = std::max<std::int64_t>(offsets.first, firstColumn - shift);
  offsets.last = std::min<std::int64_t>(offsets.last, endColumn - shift);
  return offsets;
}

// The offsets of `offsets` whose columns lie inside the consensus.
inline OffsetRange OnConsensus(const Contig& contig, int read, OffsetRange offsets) {
  return OnColumns(contig, read, offsets, 0, contig.size());
}

// Every offset of the read that lies on a consensus column.
inline OffsetRange ReadOnConsensus(const Contig& contig, int read) {
  return OnConsensus(contig, read, {0, static_cast<std::int64_t>(contig.mReads[read].size())});
}

// The offsets of the read inside its quality trim (empty without trim entries).
inline OffsetRange TrimmedOffsets(const Contig& contig, int read) {
  if (!HasTrim(contig, read)) return {};
  const std::int64_t length = static_cast<std::int64_t>(contig.mReads[read].size());
  return {std::max<std::int64_t>(contig.mReadTrimStart[read], 0),
          std::min<std::int64_t>(static_cast<std::int64_t>(contig.mReadTrimEnd[read]) + 1, length)};
}

}  // namespace readplacement
