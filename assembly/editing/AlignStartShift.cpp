// Shifting all align starts so that the smallest takes a given value.
#include <algorithm>
#include <cstdint>

#include "AbandonedOperation.h"
#include "AceFile.h"
#include "EditingSteps.h"
#include "ReadOffsets.h"
#include "SaturatedInt.h"

namespace {

// What a contig without reads reports as its smallest start.
constexpr int kNoReadsMinStart = 99999999;

}  // namespace

// The smallest start is the smallest of the reads, however far from column 0
// they lie: a fixed ceiling would leave a read beyond it unshifted, and the
// consensus sized from it millions of columns long. The largest is counted
// from 0, so it never reports below 0.
void editing::ShiftAlignStarts(Contig& contig, int newMin, int& minStart, int& maxStart) {
  const int reads = readplacement::ReadsWithPlacement(contig);
  minStart = reads > 0 ? contig.mAlignStart[0] : kNoReadsMinStart;
  maxStart = 0;
  for (int r = 0; r < reads; ++r) {
    minStart = std::min(minStart, contig.mAlignStart[r]);
    maxStart = std::max(maxStart, contig.mAlignStart[r]);
  }
  contig.mMinAlignStart = minStart;
  contig.mMaxAlignStart = maxStart;
  const std::int64_t shift = static_cast<std::int64_t>(newMin) - minStart;
  for (int r = 0; r < reads; ++r)
    contig.mAlignStart[r] = SaturatedInt(contig.mAlignStart[r] + shift);
}

void Contig::FixupAlignStarts(int newMin, int& minStart, int& maxStart) {
  RunGuarded("FixupAlignStarts",
             [&] { editing::ShiftAlignStarts(*this, newMin, minStart, maxStart); });
}
