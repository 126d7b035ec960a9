// The consensus vote as its rules state it, visiting every read at every
// column: what the tests hold the library's indexed votes to.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

#include "AceFile.h"

namespace testsupport {

// A vote result; equality compares both fields, and operator<< prints it as 'A' 30.
struct Vote {
  char base;
  int quality;
  bool operator==(const Vote& o) const { return base == o.base && quality == o.quality; }
};

inline std::ostream& operator<<(std::ostream& os, const Vote& v) {
  return os << "'" << v.base << "' " << v.quality;
}

// The vote at column `pos`: every read visited.
inline Vote PlainVote(const Contig& contig, int pos) {
  std::int64_t sums[4] = {};
  int covering = 0, pads = 0;
  for (std::size_t r = 0; r < contig.mReads.size() && r < contig.mAlignStart.size(); ++r) {
    // Offset into the read: alignStart is 1-based and pos 0-based, so a read starting at 3 has
    // offset 0 at pos 2; 64-bit arithmetic keeps extreme starts from overflowing.
    const std::int64_t o = static_cast<std::int64_t>(pos) - contig.mAlignStart[r] + 1;
    if (o < 0 || o >= static_cast<std::int64_t>(contig.mReads[r].size())) continue;
    ++covering;
    const char b = static_cast<char>(
        std::toupper(static_cast<unsigned char>(contig.mReads[r][static_cast<std::size_t>(o)])));
    // A lagging quality array scores the base 0 rather than being read past.
    const int q = r < contig.mReadQuality.size() && o < (std::int64_t)contig.mReadQuality[r].size()
                      ? contig.mReadQuality[r][static_cast<std::size_t>(o)]
                      : 0;
    if (b == '*') ++pads;
    const std::string letters = "ACGT";
    if (letters.find(b) != std::string::npos) sums[letters.find(b)] += q;
  }
  // More than half pads gives a pad: 2 pads of 3 covering reads is 0.67, while 2 of 4 is exactly
  // 0.5 and goes on to the letter vote.
  if (covering == 0 || static_cast<double>(pads) / covering > 0.5) return {'*', 0};
  std::int64_t best = sums[0];
  for (std::int64_t s : sums) best = std::max(best, s);
  int count = 0, letter = 0;
  for (int i = 0; i < 4; ++i)
    if (sums[i] == best) ++count, letter = i;
  // Any tie at the best sum gives N, including all four sums at 0.
  if (count >= 2) return {'N', 0};
  return {"ACGT"[letter],
          static_cast<int>(std::min<std::int64_t>(std::max<std::int64_t>(best, 0), 90))};
}

}  // namespace testsupport
