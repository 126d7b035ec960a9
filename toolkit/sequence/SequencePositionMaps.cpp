// Padded <-> depadded position maps of a Sequence and their lazy caching.
#include <cstdint>

#include "SaturatedInt.h"
#include "Sequence.h"

namespace {

bool IsPad(char c) { return c == '*' || c == '-'; }

}  // namespace

// Maps extrapolate one-for-one past the ends, and a sequence may hold more
// bases than an int counts: positions saturate instead of overflowing.
void Sequence::ComputePadded2Depadded() {
  mPadded2Depadded.resize(size());
  std::int64_t count = 0;
  for (size_t i = 0; i < size(); ++i) {
    if (!IsPad((*this)[i])) ++count;
    mPadded2Depadded[i] = SaturatedInt(count);
  }
}

void Sequence::ComputeDepadded2Padded() {
  if (mPadded2Depadded.size() != size()) ComputePadded2Depadded();
  // An empty sequence has no last entry to size the map from; leaving it
  // empty lets the next Depadded2Padded build it once bases exist.
  if (mPadded2Depadded.empty()) {
    mDepadded2Padded.clear();
    return;
  }
  mDepadded2Padded.assign(static_cast<size_t>(mPadded2Depadded.back()) + 1, 0);
  int previous = -1;
  for (size_t i = 0; i < mPadded2Depadded.size(); ++i) {
    const int value = mPadded2Depadded[i];
    if (value != previous) mDepadded2Padded[value] = SaturatedInt(static_cast<long long>(i));
    previous = value;
  }
}

int Sequence::Padded2Depadded(int p) {
  if (mPadded2Depadded.size() != size()) ComputePadded2Depadded();
  const long long count = static_cast<long long>(mPadded2Depadded.size());
  if (p < 0 || count == 0) return SaturatedInt(static_cast<long long>(p) + 1);
  if (p < count) return mPadded2Depadded[p];
  return SaturatedInt(mPadded2Depadded.back() + (p - (count - 1)));
}

int Sequence::Depadded2Padded(int d) {
  if (mDepadded2Padded.empty()) ComputeDepadded2Padded();
  if (d <= 0 || mDepadded2Padded.empty()) return SaturatedInt(static_cast<long long>(d) - 1);
  const long long last = static_cast<long long>(mDepadded2Padded.size()) - 1;
  if (d < last) return mDepadded2Padded[d];
  return SaturatedInt(mDepadded2Padded[last] + (d - last));
}
