// Quality trims: per contig the span of consensus columns whose quality
// reaches a threshold, per read the span of its bases that do, moved inward
// past 'X'-masked read ends, and per contig the span of its BAC reads.
#include <algorithm>
#include <iostream>
#include <string>

#include "AbandonedOperation.h"
#include "AceFile.h"
#include "AsciiClasses.h"
#include "BaseKinds.h"
#include "QualitySteps.h"
#include "ReadArrays.h"

namespace {

// Masked ends are looked for in the first 50 and the last 49 positions of a
// read, and only in reads longer than 50 positions.
constexpr int kMaskedEndMinLength = 51;
constexpr int kLeftMaskScan = 50;
constexpr int kRightMaskScan = 49;
constexpr int kEmptyReadQuality = 20;

using basekinds::IsMasked;

// A value missing from the record counts as below the threshold.
bool Reaches(const std::vector<int>& values, int index, int threshold) {
  return static_cast<std::size_t>(index) < values.size() && values[index] >= threshold;
}

// First and last of the positions 0..length-1 whose value reaches the
// threshold; -1 and -1 when none does.
void TrimAtThreshold(const std::vector<int>& values, int length, int threshold, int& start,
                     int& end) {
  start = -1;
  end = -1;
  for (int p = 0; p < length; ++p)
    if (Reaches(values, p, threshold)) {
      start = p;
      break;
    }
  for (int p = length - 1; p >= 0; --p)
    if (Reaches(values, p, threshold)) {
      end = p;
      break;
    }
}

// Moves a read trim inward to the first unmasked base behind a masked run
// near either end. A trim that already lies inside the unmasked part stays;
// an end of -1 stays -1.
void SkipMaskedEnds(const Sequence& read, int& start, int& end) {
  const int length = static_cast<int>(read.size());
  if (length < kMaskedEndMinLength) return;

  int left = -1;
  for (int p = 0; p < kLeftMaskScan; ++p)
    if (IsMasked(read[p])) {
      left = p;
      break;
    }
  int right = -1;
  for (int p = length - 1; p >= length - kRightMaskScan; --p)
    if (IsMasked(read[p])) {
      right = p;
      break;
    }

  if (left >= 0) {
    int p = left + 1;
    while (p < length && IsMasked(read[p])) ++p;
    if (p < length && p > start) start = p;
  }
  if (right >= 0) {
    int p = right - 1;
    while (p >= 0 && IsMasked(read[p])) --p;
    if (p >= 0 && p < end) end = p;
  }
}

// Trim of one read: -1 and -1 for a record of another length, except that
// an empty record is first filled with 20s.
void TrimRead(const Sequence& read, SequenceQuality& quality, int threshold, int& start, int& end) {
  start = -1;
  end = -1;
  if (quality.size() != read.size()) {
    std::cerr << "ERROR: read " << read.mName << " reads.size=" << read.size()
              << " qualsize=" << quality.size() << '\n';
    if (!quality.empty()) return;
    quality.assign(read.size(), kEmptyReadQuality);
  }
  TrimAtThreshold(quality, static_cast<int>(read.size()), threshold, start, end);
  SkipMaskedEnds(read, start, end);
}

// Five letters, a digit, a letter and four digits; anything may follow.
// Tested in place, so that the BAC trims copy no name and allocate nothing.
bool HasBACNameForm(const std::string& name) {
  static constexpr char kPattern[] = "LLLLLDLDDDD";
  constexpr std::size_t kPatternLength = sizeof(kPattern) - 1;
  if (name.size() < kPatternLength) return false;
  for (std::size_t i = 0; i < kPatternLength; ++i) {
    const bool fits = kPattern[i] == 'L' ? ascii::IsLetter(name[i]) : ascii::IsDigit(name[i]);
    if (!fits) return false;
  }
  return true;
}

// Smallest start and largest end, in consensus columns, of the trimmed BAC
// reads of a contig of `length` columns: `length` and -1 when there is none.
// Reads without an align start or trims are left out.
void FindBACSpan(const Contig& contig, int length, int& start, int& end) {
  // The sums may leave the int range for extreme align starts.
  long long first = length;
  long long last = -1;
  const int reads =
      readarrays::ReadsWithEntries(contig, readarrays::kAlignStart | readarrays::kTrims);
  for (int j = 0; j < reads; ++j) {
    if (!HasBACNameForm(contig.mReads[j].mName)) continue;
    const long long align = contig.mAlignStart[j];
    const long long a = align + contig.mReadTrimStart[j];
    if (a >= 0 && a < first) first = a;
    const long long b = align + contig.mReadTrimEnd[j];
    if (b <= length - 1 && b > last) last = b;
  }
  start = static_cast<int>(first);
  end = static_cast<int>(last);
}

}  // namespace

void Contig::CalculateTrim(int threshold) {
  TrimAtThreshold(mConsensusQuality, size(), threshold, mTrimStart, mTrimEnd);
}

void AceFile::CalculateContigTrims(int threshold) {
  for (Contig& contig : *this) contig.CalculateTrim(threshold);
}

void qualities::CalculateReadTrims(AceFile& ace, int threshold, int first, int end) {
  end = std::clamp(end, 0, ace.size());
  for (int c = std::clamp(first, 0, end); c < end; ++c) {
    Contig& contig = ace[c];
    const std::size_t reads = contig.mReads.size();
    if (contig.mReadQuality.size() != reads) {
      std::cerr << contig.mName << "\tERROR: reads.size=" << reads
                << " qualsize=" << contig.mReadQuality.size() << '\n';
      continue;
    }
    readarrays::SizeToReads(contig, readarrays::kTrims);
    for (std::size_t j = 0; j < reads; ++j)
      TrimRead(contig.mReads[j], contig.mReadQuality[j], threshold, contig.mReadTrimStart[j],
               contig.mReadTrimEnd[j]);
  }
}

// Abandoned, the contigs it reached have their trims and the others keep
// theirs.
void AceFile::CalculateReadTrims(int threshold) { CalculateReadTrims(threshold, 0, size()); }

void AceFile::CalculateReadTrims(int threshold, int first, int end) {
  RunGuarded("CalculateReadTrims",
             [&] { qualities::CalculateReadTrims(*this, threshold, first, end); });
}

bool AceFile::IsBACName(std::string name) { return HasBACNameForm(name); }

void AceFile::CalculateBACContigTrims(int threshold) {
  const SequenceQuality noValues;
  for (int i = 0; i < size(); ++i) {
    Contig& contig = (*this)[i];
    const int length = contig.size();
    const SequenceQuality& quality =
        static_cast<std::size_t>(i) < mContigQualities.size() ? mContigQualities[i] : noValues;

    TrimAtThreshold(quality, length, threshold, contig.mTrimStart, contig.mTrimEnd);
    if (contig.mTrimStart == -1 && contig.mTrimEnd == -1) {
      contig.mBACStart = -1;
      contig.mBACEnd = -1;
    } else {
      FindBACSpan(contig, length, contig.mBACStart, contig.mBACEnd);
    }

    if (contig.mBACStart == -1 || contig.mBACEnd >= length) {
      contig.mBACTrimStart = -1;
      contig.mBACTrimEnd = -1;
    } else {
      contig.mBACTrimStart = std::max(contig.mTrimStart, contig.mBACStart);
      contig.mBACTrimEnd = std::min(contig.mTrimEnd, contig.mBACEnd);
    }
  }
}
