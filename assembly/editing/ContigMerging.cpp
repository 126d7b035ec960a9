// Copying the reads of another contig into this one at a column offset.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "AbandonedOperation.h"
#include "AceFile.h"
#include "ConsensusBound.h"
#include "ConsensusCalling.h"
#include "ReadColumns.h"
#include "ReadMoving.h"
#include "ReadOffsets.h"
#include "SaturatedInt.h"

namespace {

// The last column the contig's reads will reach once the other contig's
// reads are copied in at `offset`, as the copies place them: a read without
// an align start takes the fill start 0.
std::int64_t LastColumnAfterMerge(const Contig& contig, const Contig& other, int offset) {
  std::int64_t end = 0;
  const auto reach = [&end](std::int64_t start, std::size_t length) {
    end = std::max(end, start + static_cast<std::int64_t>(length) - 2);
  };
  for (std::size_t r = 0; r < contig.mReads.size(); ++r)
    reach(r < contig.mAlignStart.size() ? contig.mAlignStart[r] : 0, contig.mReads[r].size());
  const int placed = readplacement::ReadsWithPlacement(other);
  for (int r = 0; r < static_cast<int>(other.mReads.size()); ++r)
    reach(r < placed ? SaturatedInt(std::int64_t{other.mAlignStart[r]} + offset) : 0,
          other.mReads[r].size());
  return std::min<std::int64_t>(end, std::numeric_limits<int>::max() - 1);
}

// What the merge is given: both contigs, and the columns a positive offset
// moves the other one's reads to the right.
std::int64_t HeldByMerge(const Contig& contig, const Contig& other, int offset) {
  return consensusbound::HeldBy(contig) + consensusbound::HeldBy(other) +
         std::max<std::int64_t>(offset, 0);
}

// Every read of the other contig is copied, whatever its name; where names
// repeat, this contig's index and template maps are rebuilt from its reads.
// The room for the longer consensus is taken first, so that a merge too long
// for memory changes neither contig.
void Merge(Contig& contig, Contig& other, int offset) {
  constexpr char kOperation[] = "MergeContigRight";
  if (&other == &contig) {
    std::cerr << "ERROR: " << kOperation << ": " << contig.mName << " cannot be merged into itself."
              << std::endl;
    return;
  }
  const std::int64_t columns = LastColumnAfterMerge(contig, other, offset) + 1;
  if (!consensusbound::Fits(kOperation, "the merge of " + other.mName + " into " + contig.mName,
                            columns, HeldByMerge(contig, other, offset)))
    return;
  contig.reserve(static_cast<std::size_t>(columns));
  contig.mConsensusQuality.reserve(static_cast<std::size_t>(columns));

  std::vector<std::size_t> reads(other.mReads.size());
  std::iota(reads.begin(), reads.end(), std::size_t{0});
  editing::AppendCopies(other, reads, contig, offset);
  // The shift stays in the other contig too.
  const int placed = readplacement::ReadsWithPlacement(other);
  for (int r = 0; r < placed; ++r)
    other.mAlignStart[r] = SaturatedInt(static_cast<std::int64_t>(other.mAlignStart[r]) + offset);

  const int end = editing::LastReadColumn(contig);
  editing::ResizeConsensus(contig, end + 1);
  consensuscalling::RecomputeRange(contig, offset, end);
  contig.mNumPaddedBases = contig.size();
  contig.mNumReads = static_cast<int>(contig.mReads.size());
  consensuscalling::RebuildBaseSegments(contig);
}

}  // namespace

void Contig::MergeContigRight(Contig& other, int offset) {
  RunGuarded("MergeContigRight", [&] { Merge(*this, other, offset); });
}
