// Lists of sequences and of quality records, with their size statistics.
#include <algorithm>
#include <limits>

#include "LengthTotals.h"
#include "SaturatedInt.h"
#include "Sequence.h"

namespace {

// Mean and sample variance (divisor n - 1) of `values`, the deviations taken
// from the mean as stored in a float. Fewer than two values leave NaN where
// the division has nothing to divide by.
void MeanAndVariance(const std::vector<int>& values, float& mean, float& variance) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const size_t n = values.size();
  double sum = 0.0;
  for (const int v : values) sum += v;
  mean = static_cast<float>(n == 0 ? nan : sum / static_cast<double>(n));
  if (n == 0) {
    variance = 0.0f;
    return;
  }
  double squares = 0.0;
  for (const int v : values) {
    const double deviation = v - static_cast<double>(mean);
    squares += deviation * deviation;
  }
  variance = static_cast<float>(n == 1 ? nan : squares / static_cast<double>(n - 1));
}

// A length past the int range is held at the int maximum.
int Length(const Sequence& s) { return SaturatedInt(static_cast<std::int64_t>(s.size())); }

}  // namespace

void SequenceVector::GrowVec() {
  emplace_back();
  back().mDescription = "Empty";
}

void SequenceVector::AddSequence(const Sequence& s) {
  // Built aside: `s` may be an element that growing the vector would move.
  Sequence element;
  element.assign(s.begin(), s.end());
  element.mDescription = s.mDescription;
  element.mName = s.mName;
  push_back(std::move(element));
}

void SequenceVector::AddSubSequence(const Sequence& s, long start, long end) {
  Sequence element;
  s.GetSubSequence(element, start, end);
  // The description records the range as asked for, not as clamped.
  element.mDescription =
      s.mDescription + "[" + std::to_string(start) + "," + std::to_string(end) + "]";
  element.mName = s.mName;
  push_back(std::move(element));
}

int SequenceVector::TotalBases() const { return SaturatedInt(TotalLength(*this)); }

int SequenceVector::MaxSize() const {
  int largest = 0;
  for (const Sequence& s : *this) largest = std::max(largest, Length(s));
  return largest;
}

void SequenceVector::GetSortedSizes(std::vector<int>& sizes) const {
  for (const Sequence& s : *this) sizes.push_back(Length(s));
  std::sort(sizes.begin(), sizes.end(), lt_myint);
}

int SequenceVector::N50() const {
  std::vector<int> sizes;
  GetSortedSizes(sizes);
  // Against the exact total: TotalBases may be held at the int maximum.
  return N50Of(sizes, TotalLength(*this));
}

void SequenceVector::SizeStats(float& mean, float& variance) const {
  std::vector<int> lengths;
  lengths.reserve(size());
  for (const Sequence& s : *this) lengths.push_back(Length(s));
  MeanAndVariance(lengths, mean, variance);
}

void SequenceVector::FindEndOf(const Sequence& tag, int& index, long& pos, bool& reverse) {
  pos = -1;
  index = -1;
  for (size_t i = 0; i < size(); ++i) {
    index = static_cast<int>(i);
    pos = (*this)[i].FindEndOf(tag, reverse);
    if (pos >= 0) return;
  }
}

void SequenceVector::Print(std::ostream& os) const {
  for (const Sequence& s : *this) s.Print(os);
}

void SequenceQualityVector::GrowVec() { emplace_back(); }

void SequenceQualityVector::AddQuality(const SequenceQuality& q) {
  // Copied before growing: `q` may be one of this vector's records.
  SequenceQuality record(q);
  push_back(std::move(record));
}

void SequenceQualityVector::Print(std::ostream& os) const {
  for (const SequenceQuality& q : *this) q.Print(os);
}

int SequenceQualityVector::Phred20Total() const {
  std::int64_t total = 0;
  for (const SequenceQuality& q : *this) total += q.CountPhred20();
  return SaturatedInt(total);
}

void SequenceQualityVector::Phred20Stats(float& mean, float& variance) const {
  std::vector<int> counts;
  counts.reserve(size());
  for (const SequenceQuality& q : *this) counts.push_back(q.CountPhred20());
  MeanAndVariance(counts, mean, variance);
}
