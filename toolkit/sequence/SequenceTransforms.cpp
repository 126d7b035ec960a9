// In-place transforms of a Sequence's bases: case, complement, masking.
#include <algorithm>

#include "AsciiClasses.h"
#include "Sequence.h"

void Sequence::ToLowerCase() { std::transform(begin(), end(), begin(), ascii::ToLower); }

void Sequence::ToUpperCase() { std::transform(begin(), end(), begin(), ascii::ToUpper); }

void Sequence::Complement() { std::transform(begin(), end(), begin(), ComplementBase); }

void Sequence::Reverse() { std::reverse(begin(), end()); }

void Sequence::ReverseComplement() {
  Reverse();
  Complement();
}

void Sequence::Nify() {
  std::replace_if(
      begin(), end(), [](char c) { return !IsBase(c); }, 'n');
}

void Sequence::Trim(long left, long right) {
  const long count = static_cast<long>(size());
  if (left >= 0) {
    const long masked = std::min(left, count - 1) + 1;
    std::fill(begin(), begin() + masked, 'X');
  }
  if (right >= 0 && right < count) std::fill(begin() + right, end(), 'X');
}

void Sequence::ComputeGCStats(int& length, int& gc, int& cpg) {
  length = static_cast<int>(size());
  gc = 0;
  cpg = 0;
  ToLowerCase();
  for (size_t i = 0; i < size(); ++i) {
    const char c = (*this)[i];
    if (c == 'c' || c == 'g') ++gc;
    if (c == 'c' && i + 1 < size() && (*this)[i + 1] == 'g') ++cpg;
  }
}
