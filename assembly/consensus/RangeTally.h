// The consensus vote's tallies over a range of columns, a block of columns at
// a time: each read's bases are walked once into the tallies of the block
// they fall on, so a range costs its reads plus its columns times the depth,
// and its memory is one block of tallies and a few words per read, whatever
// the range's length.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "AceFile.h"
#include "ColumnTally.h"
#include "ReadArrays.h"
#include "ReadOffsets.h"
#include "SaturatedInt.h"

namespace consensusvote {

// 65,536 columns: 2.6 MB of tallies.
constexpr std::int64_t kBlockColumns = std::int64_t{1} << 16;

// Tallies of the columns first..last (inclusive, first <= last), which may
// reach beyond the consensus: the copy form votes before a consensus exists.
// Each read is placed at its align start less `startShift`, held to the int
// range as a shifted align start would be. The constructor takes all the
// memory the tallies need, so that Run allocates nothing and a caller that
// writes as Run goes either fails before its first write or not at all.
class RangeTally {
 public:
  RangeTally(const Contig& contig, std::int64_t first, std::int64_t last, std::int64_t startShift,
             std::int64_t blockColumns = kBlockColumns)
      : mContig(contig),
        mFirst(first),
        mLast(last),
        mStartShift(startShift),
        mTallies(static_cast<std::size_t>(
            std::min(last - first + 1, std::max<std::int64_t>(blockColumns, 1)))) {
    const int reads = readplacement::ReadsWithPlacement(contig);
    mWaiting.reserve(static_cast<std::size_t>(reads));
    for (int r = 0; r < reads; ++r) {
      const Placement placed = PlacementOf(r);
      if (placed.firstColumn <= placed.lastColumn) mWaiting.push_back({placed.firstColumn, r});
    }
    std::sort(mWaiting.begin(), mWaiting.end(),
              [](const Waiting& a, const Waiting& b) { return a.firstColumn < b.firstColumn; });
    mActive.reserve(mWaiting.size());
  }

  // Calls out(column, tally) for each column of the range, in column order.
  // Runs once.
  template <class Out>
  void Run(Out out) {
    const std::int64_t width = static_cast<std::int64_t>(mTallies.size());
    std::size_t admitted = 0;
    for (std::int64_t blockFirst = mFirst; blockFirst <= mLast; blockFirst += width) {
      const std::int64_t blockLast = std::min(blockFirst + width - 1, mLast);
      std::fill(mTallies.begin(), mTallies.end(), ColumnTally{});
      for (; admitted < mWaiting.size() && mWaiting[admitted].firstColumn <= blockLast; ++admitted)
        mActive.push_back(mWaiting[admitted].read);  // within the room reserved
      // Each read adds its bases on the block; the reads that reach past it
      // stay for the next one.
      std::size_t kept = 0;
      for (const int read : mActive) {
        if (AddOnBlock(read, blockFirst, blockLast)) mActive[kept++] = read;
      }
      mActive.resize(kept);
      for (std::int64_t c = blockFirst; c <= blockLast; ++c)
        out(c, mTallies[static_cast<std::size_t>(c - blockFirst)]);
    }
  }

 private:
  // The columns of the range that a read covers, and the column of its
  // offset 0.
  struct Placement {
    std::int64_t shift;
    std::int64_t firstColumn;
    std::int64_t lastColumn;
  };
  struct Waiting {
    std::int64_t firstColumn;
    int read;
  };

  Placement PlacementOf(int r) const {
    const std::int64_t start =
        SaturatedInt(static_cast<std::int64_t>(mContig.mAlignStart[r]) - mStartShift);
    const std::int64_t shift = start - 1;
    const std::int64_t length = static_cast<std::int64_t>(mContig.mReads[r].size());
    return {shift, std::max(shift, mFirst), std::min(shift + length - 1, mLast)};
  }

  // Adds the read's bases on the block; true when it reaches past the block.
  bool AddOnBlock(int read, std::int64_t blockFirst, std::int64_t blockLast) {
    const Placement placed = PlacementOf(read);
    const std::size_t r = static_cast<std::size_t>(read);
    const char* bases = mContig.mReads[r].data();
    // Offsets [kFirst, kEnd) lie on the block; those below `recorded` have a
    // quality value, the others take 0.
    const std::int64_t kFirst = std::max(placed.firstColumn, blockFirst) - placed.shift;
    const std::int64_t kEnd = std::min(placed.lastColumn, blockLast) + 1 - placed.shift;
    const std::int64_t recorded = readarrays::HasEntries(mContig, read, readarrays::kReadQuality)
                                      ? static_cast<std::int64_t>(mContig.mReadQuality[r].size())
                                      : 0;
    const std::int64_t kQualified = std::clamp(recorded, kFirst, kEnd);
    ColumnTally* tally = mTallies.data() + (kFirst + placed.shift - blockFirst);
    std::int64_t k = kFirst;
    if (kQualified > kFirst) {
      const int* values = mContig.mReadQuality[r].data();
      for (; k < kQualified; ++k, ++tally) tally->Add(bases[k], values[k]);
    }
    for (; k < kEnd; ++k, ++tally) tally->Add(bases[k], 0);
    return placed.lastColumn > blockLast;
  }

  const Contig& mContig;
  const std::int64_t mFirst;
  const std::int64_t mLast;
  const std::int64_t mStartShift;
  std::vector<ColumnTally> mTallies;  // one block
  std::vector<Waiting> mWaiting;      // reads on the range, by their first column there
  std::vector<int> mActive;           // reads on the current block
};

}  // namespace consensusvote
