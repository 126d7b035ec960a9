// Consensus columns of a contig's reads, and resizing the consensus, as the
// editing operations use them. A read with align start s and padded length n
// has its first base in column s - 1 and its last in column s + n - 2; the
// columns are 64-bit so extreme align starts cannot overflow.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "AceFile.h"

namespace editing {

inline std::int64_t FirstColumn(const Contig& contig, int read) {
  return static_cast<std::int64_t>(contig.mAlignStart[read]) - 1;
}

inline std::int64_t LastColumn(const Contig& contig, int read) {
  return static_cast<std::int64_t>(contig.mAlignStart[read]) +
         static_cast<std::int64_t>(contig.mReads[read].size()) - 2;
}

// A column that a resize adds holds a pad with quality 0, what the vote gives
// a column no read covers, until a recomputation writes it.
inline constexpr char kAddedBase = '*';
inline constexpr int kAddedQuality = 0;

// Room for both is taken first: growing the consensus and then failing to
// grow its qualities would leave them of different lengths.
inline void ResizeConsensus(Contig& contig, int columns) {
  const std::size_t count = static_cast<std::size_t>(std::max(columns, 0));
  contig.reserve(count);
  contig.mConsensusQuality.reserve(count);
  contig.resize(count, kAddedBase);
  contig.mConsensusQuality.resize(count, kAddedQuality);
}

}  // namespace editing
