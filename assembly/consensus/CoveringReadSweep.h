// The reads that cover a column, kept as the column moves right, and asked
// for in read order: the greedy base-segment scan visits covering reads by
// index, so it needs "the first covering read at or after index r" quickly.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "AceFile.h"
#include "ReadOffsets.h"

namespace consensusvote {

// A set of read indexes 0..n-1 as a tree of 64-bit words: each bit of a
// level says whether the word below it holds any index, so the next index
// at or after i is found in a few word steps whatever the set's size.
class ReadIndexSet {
 public:
  explicit ReadIndexSet(int n) {
    std::size_t bits = static_cast<std::size_t>(std::max(n, 1));
    do {
      bits = (bits + 63) / 64;
      mLevels.emplace_back(bits, 0);
    } while (bits > 1);
  }

  void Insert(int i) {
    std::size_t index = static_cast<std::size_t>(i);
    for (std::vector<std::uint64_t>& level : mLevels) {
      std::uint64_t& word = level[index / 64];
      const bool wasEmpty = word == 0;
      word |= std::uint64_t{1} << (index % 64);
      if (!wasEmpty) return;
      index /= 64;
    }
  }

  void Erase(int i) {
    std::size_t index = static_cast<std::size_t>(i);
    for (std::vector<std::uint64_t>& level : mLevels) {
      std::uint64_t& word = level[index / 64];
      word &= ~(std::uint64_t{1} << (index % 64));
      if (word != 0) return;
      index /= 64;
    }
  }

  bool Empty() const { return mLevels.back()[0] == 0; }

  // The smallest index at or after i in the set, or -1.
  int Next(int i) const {
    const std::int64_t found = NextAt(0, static_cast<std::int64_t>(std::max(i, 0)));
    return static_cast<int>(found);
  }

 private:
  std::int64_t NextAt(std::size_t level, std::int64_t i) const {
    const std::vector<std::uint64_t>& words = mLevels[level];
    const std::size_t w = static_cast<std::size_t>(i / 64);
    if (w >= words.size()) return -1;
    const std::uint64_t rest = words[w] & (~std::uint64_t{0} << (i % 64));
    if (rest != 0) return static_cast<std::int64_t>(w * 64) + __builtin_ctzll(rest);
    if (level + 1 == mLevels.size()) return -1;
    const std::int64_t nextWord = NextAt(level + 1, static_cast<std::int64_t>(w) + 1);
    if (nextWord < 0) return -1;
    return nextWord * 64 + __builtin_ctzll(words[static_cast<std::size_t>(nextWord)]);
  }

  std::vector<std::vector<std::uint64_t>> mLevels;  // mLevels[0] holds one bit per read
};

// Sweeps the columns of a contig from left to right and keeps the set of
// reads covering the current column. Columns only move right, so each read
// enters and leaves the set once.
class CoveringReadSweep {
 public:
  explicit CoveringReadSweep(const Contig& contig)
      : mActive(readplacement::ReadsWithPlacement(contig)) {
    const std::int64_t columns = contig.size();
    for (int r = 0, n = readplacement::ReadsWithPlacement(contig); r < n; ++r) {
      const std::int64_t shift = static_cast<std::int64_t>(contig.mAlignStart[r]) - 1;
      const std::int64_t first = std::max<std::int64_t>(shift, 0);
      const std::int64_t last = std::min<std::int64_t>(
          shift + static_cast<std::int64_t>(contig.mReads[r].size()) - 1, columns - 1);
      if (first > last) continue;
      mByFirst.push_back({first, r});
      mByLast.push_back({last, r});
    }
    SortByColumn(mByFirst, columns);
    SortByColumn(mByLast, columns);
  }

  // Moves to `column`, never left of the last column moved to.
  void MoveTo(std::int64_t column) {
    for (; mEntered < mByFirst.size() && mByFirst[mEntered].column <= column; ++mEntered)
      mActive.Insert(mByFirst[mEntered].read);
    // A read that both enters and ends before `column` leaves again here.
    for (; mLeft < mByLast.size() && mByLast[mLeft].column < column; ++mLeft)
      mActive.Erase(mByLast[mLeft].read);
  }

  bool AnyCovering() const { return !mActive.Empty(); }

  // The first read at or after index `read` that covers the current column,
  // or -1.
  int NextCovering(int read) const { return mActive.Next(read); }

 private:
  struct Span {
    std::int64_t column;  // on the consensus: 0 <= column < its length
    int read;
  };

  // A counting sort over the columns: linear in the reads and the columns.
  static void SortByColumn(std::vector<Span>& spans, std::int64_t columns) {
    std::vector<std::size_t> firstOf(static_cast<std::size_t>(columns) + 1, 0);
    for (const Span& span : spans) ++firstOf[static_cast<std::size_t>(span.column) + 1];
    for (std::size_t c = 1; c < firstOf.size(); ++c) firstOf[c] += firstOf[c - 1];
    std::vector<Span> sorted(spans.size());
    for (const Span& span : spans) sorted[firstOf[static_cast<std::size_t>(span.column)]++] = span;
    spans.swap(sorted);
  }
  ReadIndexSet mActive;
  std::vector<Span> mByFirst;  // reads by their first column on the consensus
  std::vector<Span> mByLast;   // reads by their last column on the consensus
  std::size_t mEntered = 0;
  std::size_t mLeft = 0;
};

}  // namespace consensusvote
