// Copying the reads of another contig into this one at a column offset.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <limits>
#include <numeric>
#include <string>
#include <utility>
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

// Every read of the other contig is copied, whatever its name; where names
// repeat, this contig's index and template maps are rebuilt from its reads.
// The merged contig is built aside and takes this one's place by a swap, so
// that a merge that runs out of memory changes neither contig.
void Merge(Contig& contig, Contig& other, int offset) {
  constexpr char kOperation[] = "MergeContigRight";
  if (&other == &contig) {
    std::cerr << "ERROR: " << kOperation << ": " << contig.mName << " cannot be merged into itself."
              << std::endl;
    return;
  }
  std::vector<std::size_t> reads(other.mReads.size());
  std::iota(reads.begin(), reads.end(), std::size_t{0});
  using namespace consensusbound;
  const std::int64_t columns =
      Span(ReadsAfterCopies(contig, other, reads, offset), Layout::kInPlace).columns;
  // The offset is the caller's number, not input: it buys no columns.
  if (!Fits(kOperation, "the merge of " + other.mName + " into " + contig.mName, columns,
            HeldBy(contig) + HeldBy(other)))
    return;
  const int end =
      static_cast<int>(std::min<std::int64_t>(columns, std::numeric_limits<int>::max()) - 1);

  Contig merged = contig;
  editing::ResizeConsensus(merged, end + 1);
  editing::AppendCopies(other, reads, merged, offset);
  consensuscalling::RecomputeRange(merged, offset, end);
  merged.mNumPaddedBases = merged.size();
  merged.mNumReads = static_cast<int>(merged.mReads.size());
  consensuscalling::RebuildBaseSegments(merged);

  // Nothing below allocates. The shift stays in the other contig too.
  std::swap(contig, merged);
  const int placed = readplacement::ReadsWithPlacement(other);
  for (int r = 0; r < placed; ++r)
    other.mAlignStart[r] = SaturatedInt(static_cast<std::int64_t>(other.mAlignStart[r]) + offset);
}

}  // namespace

void Contig::MergeContigRight(Contig& other, int offset) {
  RunGuarded("MergeContigRight", [&] { Merge(*this, other, offset); });
}
