// Assembly statistics: total, largest and large-contig lengths, reads in the
// large contigs, N50s and average coverages, over the padded contigs and over
// their quality-trimmed parts.
//
// Sums are taken in 64 bits, since the read bases of a large assembly pass
// 2^31 easily; a figure beyond the int range is held at the int maximum.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "AceFile.h"
#include "DepthSweep.h"
#include "SaturatedInt.h"

using namespace readplacement;

namespace {

// Names of whole-genome-shotgun reads hold this text.
const char* const kWGSNameMark = "gnl|ti|";

// End - start + 1 of the contig trim: 1 for a contig without one (-1, -1).
std::int64_t TrimmedLength(const Contig& contig) {
  return static_cast<std::int64_t>(contig.mTrimEnd) - contig.mTrimStart + 1;
}

int WGSReads(const Contig& contig) {
  int count = 0;
  for (const Sequence& read : contig.mReads)
    count += read.mName.find(kWGSNameMark) != std::string::npos ? 1 : 0;
  return count;
}

// The first of `sizes` (longest first) at which their running sum reaches
// half of `total`, the total over every contig; 0 when it never does.
int N50Of(const std::vector<int>& sizes, std::int64_t total) {
  const std::int64_t half = total / 2;  // truncated toward zero
  std::int64_t sum = 0;
  for (const int size : sizes) {
    sum += size;
    if (sum >= half) return size;
  }
  return 0;
}

// Coverage sum over length sum; not a number when no column was counted.
float Average(std::int64_t coverage, std::int64_t length) {
  if (length == 0) return std::numeric_limits<float>::quiet_NaN();
  return static_cast<float>(static_cast<double>(coverage) / static_cast<double>(length));
}

void SortLongestFirst(std::vector<int>& sizes) {
  std::sort(sizes.begin(), sizes.end(), Ace_lt_int);
}

}  // namespace

bool Ace_lt_int(int a, int b) { return a > b; }

void AceFile::ComputeAllContigStats() {
  std::int64_t total = 0, totalTrimmed = 0, largeLength = 0, largeTrimmedLength = 0;
  std::int64_t maxLength = 0, maxTrimmed = 0, readsInLarge = 0, wgsReadsInLarge = 0;
  int largeContigs = 0, largeTrimmedContigs = 0;
  for (const Contig& contig : *this) {
    const int length = contig.size();
    const std::int64_t trimmed = TrimmedLength(contig);
    maxLength = std::max<std::int64_t>(maxLength, length);
    maxTrimmed = std::max(maxTrimmed, trimmed);
    total += length;
    totalTrimmed += trimmed;
    if (length >= mMinContigLength) {
      ++largeContigs;
      largeLength += length;
      readsInLarge += static_cast<std::int64_t>(contig.mReads.size());
      wgsReadsInLarge += WGSReads(contig);
    }
    if (trimmed >= mMinContigLength) {
      ++largeTrimmedContigs;
      largeTrimmedLength += trimmed;
    }
  }
  mTotalLength = SaturatedInt(total);
  mTotalTrimmedLength = SaturatedInt(totalTrimmed);
  mMaxContigLength = SaturatedInt(maxLength);
  mMaxTrimmedLength = SaturatedInt(maxTrimmed);
  mNumLargeContigs = largeContigs;
  mLargeContigsLength = SaturatedInt(largeLength);
  mReadsInLargeContigs = SaturatedInt(readsInLarge);
  mWGSReadsInLargeContigs = SaturatedInt(wgsReadsInLarge);
  mNumLargeTrimmedContigs = largeTrimmedContigs;
  mLargeTrimmedLength = SaturatedInt(largeTrimmedLength);

  // Measured against the exact totals: the stored ones may be held at the
  // int maximum.
  std::vector<int> sizes;
  GetSortedSizes(sizes);
  mN50 = N50Of(sizes, total);
  sizes.clear();
  GetSortedSizesTrimmed(sizes);
  mN50Trimmed = N50Of(sizes, totalTrimmed);
  CalcAverageCoverage();
  CalcAverageCoverageTrimmed();
}

int AceFile::N50() const {
  std::vector<int> sizes;
  GetSortedSizes(sizes);
  return N50Of(sizes, mTotalLength);
}

int AceFile::N50Trimmed() const {
  std::vector<int> sizes;
  GetSortedSizesTrimmed(sizes);
  return N50Of(sizes, mTotalTrimmedLength);
}

void AceFile::GetSortedSizes(std::vector<int>& sizes) const {
  for (const Contig& contig : *this)
    if (contig.size() >= mMinContigLength) sizes.push_back(contig.size());
  SortLongestFirst(sizes);
}

void AceFile::GetSortedSizesTrimmed(std::vector<int>& sizes) const {
  for (const Contig& contig : *this) {
    const std::int64_t trimmed = TrimmedLength(contig);
    if (trimmed >= mMinContigLength) sizes.push_back(SaturatedInt(trimmed));
  }
  SortLongestFirst(sizes);
}

// Both averages count the reads whose trimmed part covers a column
// (CalcCoverageTrimmed), summed over the columns through the reads.
void AceFile::CalcAverageCoverage() {
  std::int64_t coverage = 0, length = 0;
  for (const Contig& contig : *this) {
    if (contig.size() < mMinContigLength) continue;
    length += contig.size();
    coverage += TrimmedDepthSum(contig, 0, contig.size());
  }
  mAverageCoverage = Average(coverage, length);
}

void AceFile::CalcAverageCoverageTrimmed() {
  std::int64_t coverage = 0, length = 0;
  for (const Contig& contig : *this) {
    const std::int64_t trimmed = TrimmedLength(contig);
    if (trimmed < mMinContigLength) continue;
    length += trimmed;
    coverage +=
        TrimmedDepthSum(contig, contig.mTrimStart, static_cast<std::int64_t>(contig.mTrimEnd) + 1);
  }
  mAverageTrimmedCoverage = Average(coverage, length);
}
