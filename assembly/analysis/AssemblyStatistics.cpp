// Assembly statistics: total, largest and large-contig lengths, reads in the
// large contigs, N50s and average coverages, over the padded contigs and over
// their quality-trimmed parts.
//
// Sums are taken in 64 bits, since the read bases of a large assembly pass
// 2^31 easily; a figure beyond the int range is held at the int maximum.
//
// Every operation runs guarded. A pass works out all its figures before it
// stores any, and a sorted-size list gets its room before its first entry, so
// one that runs out of memory leaves the statistics, or the list, as they
// were.
#include "AssemblyStatistics.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "AbandonedOperation.h"
#include "AceFile.h"
#include "DepthSweep.h"
#include "LengthTotals.h"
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

// Coverage sum over length sum; not a number when no column was counted.
float Average(std::int64_t coverage, std::int64_t length) {
  if (length == 0) return std::numeric_limits<float>::quiet_NaN();
  return static_cast<float>(static_cast<double>(coverage) / static_cast<double>(length));
}

// The lengths of the contigs that reach `minimum` (by `lengthOf`), appended
// to `sizes` and sorted with them, longest first. Room comes first: the list
// either gets them all or stays as it was.
template <class LengthOf>
void AppendSortedSizes(const AceFile& ace, int minimum, LengthOf lengthOf,
                       std::vector<int>& sizes) {
  std::size_t count = 0;
  for (const Contig& contig : ace) count += lengthOf(contig) >= minimum ? 1 : 0;
  sizes.reserve(sizes.size() + count);
  for (const Contig& contig : ace) {
    const std::int64_t length = lengthOf(contig);
    if (length >= minimum) sizes.push_back(SaturatedInt(length));
  }
  std::sort(sizes.begin(), sizes.end(), Ace_lt_int);
}

std::int64_t PaddedLength(const Contig& contig) { return contig.size(); }

// The N50 of the contigs that reach the minimum length, against `total`, the
// total over every contig.
int N50Over(const AceFile& ace, std::int64_t total, std::int64_t (*lengthOf)(const Contig&)) {
  std::vector<int> sizes;
  AppendSortedSizes(ace, ace.mMinContigLength, lengthOf, sizes);
  return N50Of(sizes, total);
}

// Both averages count the reads whose trimmed part covers a column
// (CalcCoverageTrimmed), summed over the columns through the reads.
float AverageCoverage(const AceFile& ace) {
  std::int64_t coverage = 0, length = 0;
  for (const Contig& contig : ace) {
    if (contig.size() < ace.mMinContigLength) continue;
    length += contig.size();
    coverage += TrimmedDepthSum(contig, 0, contig.size());
  }
  return Average(coverage, length);
}

float AverageTrimmedCoverage(const AceFile& ace) {
  std::int64_t coverage = 0, length = 0;
  for (const Contig& contig : ace) {
    const std::int64_t trimmed = TrimmedLength(contig);
    if (trimmed < ace.mMinContigLength) continue;
    length += trimmed;
    coverage +=
        TrimmedDepthSum(contig, contig.mTrimStart, static_cast<std::int64_t>(contig.mTrimEnd) + 1);
  }
  return Average(coverage, length);
}

}  // namespace

bool Ace_lt_int(int a, int b) { return a > b; }

void assemblystatistics::ComputeAll(AceFile& ace) {
  std::int64_t total = 0, totalTrimmed = 0, largeLength = 0, largeTrimmedLength = 0;
  std::int64_t maxLength = 0, maxTrimmed = 0, readsInLarge = 0, wgsReadsInLarge = 0;
  int largeContigs = 0, largeTrimmedContigs = 0;
  for (const Contig& contig : ace) {
    const int length = contig.size();
    const std::int64_t trimmed = TrimmedLength(contig);
    maxLength = std::max<std::int64_t>(maxLength, length);
    maxTrimmed = std::max(maxTrimmed, trimmed);
    total += length;
    totalTrimmed += trimmed;
    if (length >= ace.mMinContigLength) {
      ++largeContigs;
      largeLength += length;
      readsInLarge += static_cast<std::int64_t>(contig.mReads.size());
      wgsReadsInLarge += WGSReads(contig);
    }
    if (trimmed >= ace.mMinContigLength) {
      ++largeTrimmedContigs;
      largeTrimmedLength += trimmed;
    }
  }
  // Measured against the exact totals: the stored ones may be held at the
  // int maximum.
  const int n50 = N50Over(ace, total, PaddedLength);
  const int n50Trimmed = N50Over(ace, totalTrimmed, TrimmedLength);

  // Nothing below allocates.
  ace.mTotalLength = SaturatedInt(total);
  ace.mTotalTrimmedLength = SaturatedInt(totalTrimmed);
  ace.mMaxContigLength = SaturatedInt(maxLength);
  ace.mMaxTrimmedLength = SaturatedInt(maxTrimmed);
  ace.mNumLargeContigs = largeContigs;
  ace.mLargeContigsLength = SaturatedInt(largeLength);
  ace.mReadsInLargeContigs = SaturatedInt(readsInLarge);
  ace.mWGSReadsInLargeContigs = SaturatedInt(wgsReadsInLarge);
  ace.mNumLargeTrimmedContigs = largeTrimmedContigs;
  ace.mLargeTrimmedLength = SaturatedInt(largeTrimmedLength);
  ace.mN50 = n50;
  ace.mN50Trimmed = n50Trimmed;
  ace.mAverageCoverage = AverageCoverage(ace);
  ace.mAverageTrimmedCoverage = AverageTrimmedCoverage(ace);
}

void AceFile::ComputeAllContigStats() {
  RunGuarded("ComputeAllContigStats", [this] { assemblystatistics::ComputeAll(*this); });
}

// Abandoned, the N50s are 0, as for an assembly without large contigs.
int AceFile::N50() const {
  return RunGuardedOr("N50", 0, [this] { return N50Over(*this, mTotalLength, PaddedLength); });
}

int AceFile::N50Trimmed() const {
  return RunGuardedOr("N50Trimmed", 0,
                      [this] { return N50Over(*this, mTotalTrimmedLength, TrimmedLength); });
}

void AceFile::GetSortedSizes(std::vector<int>& sizes) const {
  RunGuarded("GetSortedSizes",
             [&] { AppendSortedSizes(*this, mMinContigLength, PaddedLength, sizes); });
}

void AceFile::GetSortedSizesTrimmed(std::vector<int>& sizes) const {
  RunGuarded("GetSortedSizesTrimmed",
             [&] { AppendSortedSizes(*this, mMinContigLength, TrimmedLength, sizes); });
}

// Neither average allocates; the guards keep it so.
void AceFile::CalcAverageCoverage() {
  RunGuarded("CalcAverageCoverage", [this] { mAverageCoverage = AverageCoverage(*this); });
}

void AceFile::CalcAverageCoverageTrimmed() {
  RunGuarded("CalcAverageCoverageTrimmed",
             [this] { mAverageTrimmedCoverage = AverageTrimmedCoverage(*this); });
}
