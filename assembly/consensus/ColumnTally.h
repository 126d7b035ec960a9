// The consensus vote's tally of one column, shared by the one-column vote,
// the tracing vote and the recomputation of ranges.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "AceFile.h"
#include "ReadArrays.h"

namespace consensusvote {

// Where a read base goes in the tally: slots 0 to 3 hold the quality sums of
// A, C, G and T (either case), slot 4 counts pads; any other character ('N',
// 'X', '-') covers the column but adds to no sum (slot 5).
constexpr int kPadSlot = 4;
constexpr int kOtherSlot = 5;
constexpr char kSlotLetters[4] = {'A', 'C', 'G', 'T'};
constexpr int kMaxQuality = 90;

constexpr std::array<unsigned char, 256> MakeSlotTable() {
  std::array<unsigned char, 256> table{};
  for (auto& slot : table) slot = kOtherSlot;
  for (int letter = 0; letter < 4; ++letter) {
    table[static_cast<unsigned char>(kSlotLetters[letter])] = static_cast<unsigned char>(letter);
    table[static_cast<unsigned char>(kSlotLetters[letter] - 'A' + 'a')] =
        static_cast<unsigned char>(letter);
  }
  table[static_cast<unsigned char>('*')] = kPadSlot;
  return table;
}

inline constexpr std::array<unsigned char, 256> kSlotOf = MakeSlotTable();

inline int SlotOf(char base) { return kSlotOf[static_cast<unsigned char>(base)]; }

// Sums in 64 bits: quality values from a file may be as large as an int
// holds. The counts fit 32 bits: a contig holds fewer reads than that.
struct ColumnTally {
  std::int64_t sum[4] = {};  // quality sums of A, C, G and T
  std::int32_t pads = 0;
  std::int32_t covering = 0;

  void Add(char base, int quality) {
    const int slot = SlotOf(base);
    if (slot < kPadSlot) sum[slot] += quality;
    pads += slot == kPadSlot;
    ++covering;
  }

  // The largest of the four letter sums.
  std::int64_t Best() const { return std::max({sum[0], sum[1], sum[2], sum[3]}); }
};

// The vote: '*' when no read covers the column or more than half of the
// covering bases are pads; 'N' when two or more letters share the largest
// sum; else that letter with its sum, held to 0..90.
inline void Decide(const ColumnTally& tally, char& base, int& quality) {
  base = '*';
  quality = 0;
  if (tally.covering == 0 || 2 * static_cast<std::int64_t>(tally.pads) > tally.covering) return;
  const std::int64_t best = tally.Best();
  int bestLetter = -1;
  int matches = 0;
  for (int letter = 0; letter < 4; ++letter) {
    if (tally.sum[letter] != best) continue;
    ++matches;
    bestLetter = letter;
  }
  if (matches > 1) {
    base = 'N';
    return;
  }
  base = kSlotLetters[bestLetter];
  quality = static_cast<int>(std::clamp<std::int64_t>(best, 0, kMaxQuality));
}

// Quality of `read` at `offset`: 0 where its record is missing or too short.
inline int QualityAt(const Contig& contig, int read, std::int64_t offset) {
  if (!readarrays::HasEntries(contig, read, readarrays::kReadQuality)) return 0;
  const SequenceQuality& values = contig.mReadQuality[static_cast<std::size_t>(read)];
  return offset >= 0 && static_cast<std::size_t>(offset) < values.size()
             ? values[static_cast<std::size_t>(offset)]
             : 0;
}

}  // namespace consensusvote
