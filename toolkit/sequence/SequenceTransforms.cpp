// In-place transforms of a Sequence's bases: case, complement, masking.
#include <algorithm>
#include <cstdint>

#include "AsciiClasses.h"
#include "SaturatedInt.h"
#include "Sequence.h"

void Sequence::ToLowerCase() { std::transform(begin(), end(), begin(), ascii::ToLower); }

void Sequence::ToUpperCase() { std::transform(begin(), end(), begin(), ascii::ToUpper); }

void Sequence::Complement() { std::transform(begin(), end(), begin(), ComplementBase); }

void Sequence::Reverse() { std::reverse(begin(), end()); }

void Sequence::ReverseComplement() {
  Reverse();
  Complement();
}

// Every character other than A, C, G or T in either case, N, X and pads included, becomes
// lower-case 'n'.
void Sequence::Nify() {
  std::replace_if(
      begin(), end(), [](char c) { return !IsBase(c); }, 'n');
}

// Masks positions 0..left (clipped to the last) and right..end; for size 10, left 3 and right 7
// mask 0..3 and 7..9. An empty sequence masks nothing, and a right past the end is ignored.
void Sequence::Trim(long left, long right) {
  const long count = static_cast<long>(size());
  if (left >= 0) {
    const long masked = std::min(left, count - 1) + 1;
    std::fill(begin(), begin() + masked, 'X');
  }
  if (right >= 0 && right < count) std::fill(begin() + right, end(), 'X');
}

// Counted in 64 bits and held at the int maximum, as the lengths are.
void Sequence::ComputeGCStats(int& length, int& gc, int& cpg) {
  // Lowers the sequence itself, so both cases count and the caller's bases stay lower case
  // afterwards; "acgcg" gives gc 4 and cpg 2.
  ToLowerCase();
  std::int64_t gcCount = 0, cpgCount = 0;
  for (size_t i = 0; i < size(); ++i) {
    const char c = (*this)[i];
    if (c == 'c' || c == 'g') ++gcCount;
    if (c == 'c' && i + 1 < size() && (*this)[i + 1] == 'g') ++cpgCount;
  }
  length = SaturatedInt(static_cast<std::int64_t>(size()));
  gc = SaturatedInt(gcCount);
  cpg = SaturatedInt(cpgCount);
}
