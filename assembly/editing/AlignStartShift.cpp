// Shifting all align starts so that the smallest takes a given value.
#include <cstdint>

#include "AceFile.h"
#include "ReadOffsets.h"
#include "SaturatedInt.h"

void Contig::FixupAlignStarts(int newMin, int& minStart, int& maxStart) {
  minStart = 99999999;
  maxStart = 0;
  const int reads = readplacement::ReadsWithPlacement(*this);
  for (int r = 0; r < reads; ++r) {
    if (mAlignStart[r] < minStart) minStart = mAlignStart[r];
    if (mAlignStart[r] > maxStart) maxStart = mAlignStart[r];
  }
  mMinAlignStart = minStart;
  mMaxAlignStart = maxStart;
  const std::int64_t shift = static_cast<std::int64_t>(newMin) - minStart;
  for (int r = 0; r < reads; ++r) mAlignStart[r] = SaturatedInt(mAlignStart[r] + shift);
}
