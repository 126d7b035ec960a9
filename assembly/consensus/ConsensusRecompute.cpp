// The consensus vote over a range of columns, and a whole consensus for a
// contig whose reads were copied into it. Each read's bases are walked once
// into per-column tallies, so a range costs its reads plus its columns times
// the depth, instead of every read at every column.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "AceFile.h"
#include "ColumnTally.h"
#include "ReadArrays.h"
#include "ReadOffsets.h"
#include "SaturatedInt.h"

using namespace consensusvote;
using namespace readplacement;

namespace {

// The tallies of columns first..last (inclusive, first <= last), whatever
// the consensus length: the copy form votes before a consensus exists.
std::vector<ColumnTally> TallyColumns(const Contig& contig, std::int64_t first, std::int64_t last) {
  std::vector<ColumnTally> tallies(static_cast<std::size_t>(last - first + 1));
  for (int r = 0, n = ReadsWithPlacement(contig); r < n; ++r) {
    const Sequence& read = contig.mReads[static_cast<std::size_t>(r)];
    const OffsetRange onRange =
        OnColumns(contig, r, {0, static_cast<std::int64_t>(read.size())}, first, last + 1);
    if (onRange.empty()) continue;
    const std::int64_t kFirst = onRange.first;
    const std::int64_t kLast = onRange.last;
    const std::int64_t shift = static_cast<std::int64_t>(contig.mAlignStart[r]) - 1;
    // The offsets that have a quality value, then those that take 0.
    const std::int64_t recorded =
        readarrays::HasEntries(contig, r, readarrays::kReadQuality)
            ? static_cast<std::int64_t>(contig.mReadQuality[static_cast<std::size_t>(r)].size())
            : 0;
    const std::int64_t kQualified = std::clamp(recorded, kFirst, kLast);
    const char* bases = read.data() + kFirst;
    ColumnTally* out = tallies.data() + (kFirst + shift - first);
    const std::int64_t withValues = kQualified - kFirst;
    const std::int64_t count = kLast - kFirst;
    if (withValues > 0) {
      const int* values = contig.mReadQuality[r].data() + kFirst;
      for (std::int64_t i = 0; i < withValues; ++i) out[i].Add(bases[i], values[i]);
    }
    for (std::int64_t i = withValues; i < count; ++i) out[i].Add(bases[i], 0);
  }
  return tallies;
}

}  // namespace

void Contig::ComputeConsensus(int from, int to) {
  const int first = std::max(from, 0);
  const int last = std::min(to, size() - 1);
  // A consensus that ends in pads has fewer quality values than columns.
  if (mConsensusQuality.size() < Sequence::size()) mConsensusQuality.resize(Sequence::size(), 0);
  if (first <= last) {
    const std::vector<ColumnTally> tallies = TallyColumns(*this, first, last);
    for (int i = first; i <= last; ++i) {
      const std::size_t column = static_cast<std::size_t>(i);
      Decide(tallies[column - static_cast<std::size_t>(first)], (*this)[column],
             mConsensusQuality[column]);
    }
  }
  mBaseSegments.clear();
}

void Contig::CreateConsensusForCopy() {
  clear();
  mConsensusQuality.clear();
  const int reads = ReadsWithPlacement(*this);
  int smallest = 99999999;
  for (int r = 0; r < reads; ++r) smallest = std::min(smallest, mAlignStart[r]);
  for (int& start : mAlignStart) start = SaturatedInt(static_cast<std::int64_t>(start) - smallest);
  std::int64_t columns = 0;
  for (int r = 0; r < reads; ++r) {
    columns = std::max(columns, static_cast<std::int64_t>(mAlignStart[r]) +
                                    static_cast<std::int64_t>(mReads[r].size()) - 1);
  }
  columns = std::min<std::int64_t>(columns, std::numeric_limits<int>::max());
  if (columns > 0) {
    const std::vector<ColumnTally> tallies = TallyColumns(*this, 0, columns - 1);
    resize(static_cast<std::size_t>(columns));
    mConsensusQuality.resize(static_cast<std::size_t>(columns));
    for (std::size_t i = 0; i < tallies.size(); ++i)
      Decide(tallies[i], (*this)[i], mConsensusQuality[i]);
  }
  mNumPaddedBases = size();
  mNumReads = static_cast<int>(mReads.size());
  mNumBaseSeqs = static_cast<int>(mBaseSegments.size());
}
