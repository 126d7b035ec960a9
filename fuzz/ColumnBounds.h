// Reverse-complementing mirrors every align start about the consensus, held
// to the int range: the fuzzer reverses only contigs whose columns stay near
// 0, where reversing twice gives every start back. (Splits and merges need no
// such care: they build no consensus longer than 2^24 columns or than their
// contigs hold.)
#pragma once

#include <cstddef>
#include <cstdint>

#include "AceFile.h"

inline constexpr std::int64_t kMaxColumns = 200000;

// Every column a read reaches, and the consensus, lie within kMaxColumns of 0.
inline bool Bounded(const Contig& contig) {
  if (contig.size() > kMaxColumns) return false;
  for (std::size_t r = 0; r < contig.mAlignStart.size(); ++r) {
    const std::int64_t start = contig.mAlignStart[r];
    const std::int64_t length = r < contig.mReads.size() ? contig.mReads[r].size() : 0;
    if (start < -kMaxColumns || start + length > kMaxColumns) return false;
  }
  return true;
}
