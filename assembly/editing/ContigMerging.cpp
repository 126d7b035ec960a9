// Copying the reads of another contig into this one at a column offset.
#include <iostream>

#include "AceFile.h"
#include "ReadColumns.h"
#include "SaturatedInt.h"

void Contig::MergeContigRight(Contig& other, int offset) {
  if (&other == this) {
    std::cerr << "ERROR: MergeContigRight: " << mName << " cannot be merged into itself."
              << std::endl;
    return;
  }
  // Each read is shifted in the other contig, then copied by name.
  for (std::size_t r = 0; r < other.mReads.size(); ++r) {
    if (r < other.mAlignStart.size())
      other.mAlignStart[r] = SaturatedInt(static_cast<std::int64_t>(other.mAlignStart[r]) + offset);
    other.CopyRead(*this, other.mReads[r].mName);
  }
  const int end = editing::LastReadColumn(*this);
  editing::ResizeConsensus(*this, end + 1);
  ComputeConsensus(offset, end);
  mNumPaddedBases = size();
  mNumReads = static_cast<int>(mReads.size());
  ComputeSyntheticBS();
}
