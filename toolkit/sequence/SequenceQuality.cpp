// Per-base quality records: high-quality (phred 20) searches, masking, text.
#include <algorithm>
#include <iostream>

#include "SaturatedInt.h"
#include "Sequence.h"

namespace {

bool IsPhred20(int value) { return value > 19; }

// Values per line of quality text after the first line, which holds one more.
constexpr size_t kValuesPerLine = 50;

}  // namespace

void SequenceQuality::Concatenate(const SequenceQuality& other) {
  // Copy first: a record appended to itself doubles.
  const std::vector<int> values(other.begin(), other.end());
  insert(end(), values.begin(), values.end());
}

void SequenceQuality::Reverse() { std::reverse(begin(), end()); }

void SequenceQuality::Print(std::ostream& os) const {
  os << ">" << mName << " " << mDescription << "\n";
  for (size_t i = 0; i < size(); ++i) {
    os << (*this)[i] << ' ';
    if (i > 0 && i % kValuesPerLine == 0) os << '\n';
  }
  const bool lastEndedLine = size() > 1 && (size() - 1) % kValuesPerLine == 0;
  if (!lastEndedLine) os << '\n';
}

void SequenceQuality::Print() const { Print(std::cout); }

int SequenceQuality::CountPhred20() const {
  return SaturatedInt(std::count_if(begin(), end(), IsPhred20));
}

int SequenceQuality::FindPhred20(long start) const {
  const long count = static_cast<long>(size());
  if (start >= 0) {
    for (long i = start; i < count; ++i)
      if (IsPhred20((*this)[i])) return static_cast<int>(i);
  }
  // A miss, like a start outside the record, gives the last index.
  return static_cast<int>(count - 1);
}

int SequenceQuality::RFindPhred20(long start) const {
  if (start < 0) return 0;
  start = std::min(start, static_cast<long>(size()) - 1);
  for (long i = start; i >= 0; --i)
    if (IsPhred20((*this)[i])) return static_cast<int>(i);
  return 0;
}

int SequenceQuality::RFindPhred20() const { return RFindPhred20(static_cast<long>(size()) - 1); }

void SequenceQuality::Trim(long left, long right) {
  const long count = static_cast<long>(size());
  if (left >= 0) {
    const long masked = std::min(left, count - 1) + 1;
    std::fill(begin(), begin() + masked, 0);
  }
  if (right >= 0 && right < count) std::fill(begin() + right, end(), 0);
}
