// Copying the reads of another contig into this one at a column offset.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <numeric>
#include <vector>

#include "AceFile.h"
#include "ReadColumns.h"
#include "ReadMoving.h"
#include "ReadOffsets.h"
#include "SaturatedInt.h"

// Every read of the other contig is copied, whatever its name; where names
// repeat, this contig's index and template maps are rebuilt from its reads.
void Contig::MergeContigRight(Contig& other, int offset) {
  if (&other == this) {
    std::cerr << "ERROR: MergeContigRight: " << mName << " cannot be merged into itself."
              << std::endl;
    return;
  }
  // The shift stays in the other contig.
  const int placed = readplacement::ReadsWithPlacement(other);
  for (int r = 0; r < placed; ++r)
    other.mAlignStart[r] = SaturatedInt(static_cast<std::int64_t>(other.mAlignStart[r]) + offset);
  std::vector<std::size_t> reads(other.mReads.size());
  std::iota(reads.begin(), reads.end(), std::size_t{0});
  editing::AppendCopies(other, reads, *this);
  const int end = editing::LastReadColumn(*this);
  editing::ResizeConsensus(*this, end + 1);
  ComputeConsensus(offset, end);
  mNumPaddedBases = size();
  mNumReads = static_cast<int>(mReads.size());
  ComputeSyntheticBS();
}
