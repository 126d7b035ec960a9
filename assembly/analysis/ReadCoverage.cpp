// Read depth of a contig: per column (all reads, trimmed parts, quality-20
// bases), as a whole array, and averaged over the contig.
#include <cstdint>
#include <limits>

#include "AbandonedOperation.h"
#include "AceFile.h"
#include "AnalysisSteps.h"
#include "BaseKinds.h"
#include "DepthSweep.h"
#include "ReadArrays.h"
#include "ReadOffsets.h"
#include "SaturatedInt.h"

using namespace readplacement;
using basekinds::IsHighQuality;

namespace {

// Quality-20 values of `read` whose offsets fall on a consensus column. The
// bound is the quality record, not the read.
std::int64_t P20BasesOnConsensus(const Contig& contig, int read) {
  const SequenceQuality& quality = contig.mReadQuality[read];
  const OffsetRange range =
      OnConsensus(contig, read, {0, static_cast<std::int64_t>(quality.size())});
  std::int64_t count = 0;
  for (std::int64_t k = range.first; k < range.last; ++k)
    count += IsHighQuality(quality[static_cast<std::size_t>(k)]) ? 1 : 0;
  return count;
}

int ReadsWithQuality(const Contig& contig) {
  return readarrays::ReadsWithEntries(contig, readarrays::kAlignStart | readarrays::kReadQuality);
}

// Quality-20 values of every read that fall on a consensus column.
std::int64_t P20BasesOfContig(const Contig& contig) {
  std::int64_t sum = 0;
  for (int r = 0, n = ReadsWithQuality(contig); r < n; ++r) sum += P20BasesOnConsensus(contig, r);
  return sum;
}

// The per-column averages divide in floating point; an empty contig has none.
float Average(std::int64_t sum, int columns) {
  if (columns == 0) return std::numeric_limits<float>::quiet_NaN();
  return static_cast<float>(sum) / static_cast<float>(columns);
}

}  // namespace

int Contig::CalcCoverage(int column) const {
  int count = 0;
  for (int r = 0, n = ReadsWithPlacement(*this); r < n; ++r) {
    const std::int64_t k = OffsetAt(*this, r, column);
    if (k >= 0 && k < static_cast<std::int64_t>(mReads[r].size())) ++count;
  }
  return count;
}

int Contig::CalcCoverageTrimmed(int column) const {
  int count = 0;
  for (int r = 0, n = ReadsWithPlacement(*this); r < n; ++r) {
    const OffsetRange trimmed = TrimmedOffsets(*this, r);
    const std::int64_t k = OffsetAt(*this, r, column);
    if (k >= trimmed.first && k < trimmed.last) ++count;
  }
  return count;
}

int Contig::CalcP20Coverage(int column) const {
  int count = 0;
  for (int r = 0, n = ReadsWithQuality(*this); r < n; ++r) {
    const SequenceQuality& quality = mReadQuality[r];
    const std::int64_t k = OffsetAt(*this, r, column);
    if (k >= 0 && k < static_cast<std::int64_t>(quality.size()) &&
        IsHighQuality(quality[static_cast<std::size_t>(k)]))
      ++count;
  }
  return count;
}

void analysis::GetCoverage(const Contig& contig, std::vector<int>& coverage) {
  DepthSweep depth(contig.size());
  for (int r = 0, n = ReadsWithPlacement(contig); r < n; ++r)
    depth.AddRead(contig, r, ReadOnConsensus(contig, r));
  depth.Fill(coverage);
}

void Contig::GetCoverage(std::vector<int>& coverage) const {
  if (!RunGuarded("GetCoverage", [&] { analysis::GetCoverage(*this, coverage); })) coverage.clear();
}

// The averages sum the column counts through the reads: each read adds the
// number of columns on which it counts, which equals summing the counts
// column by column.
float Contig::CalcAverageCoverage() const {
  std::int64_t sum = 0;
  for (int r = 0, n = ReadsWithPlacement(*this); r < n; ++r)
    sum += ReadOnConsensus(*this, r).length();
  return Average(sum, size());
}

float Contig::CalcAverageTrimmedCoverage() const {
  return Average(TrimmedDepthSum(*this, 0, size()), size());
}

float Contig::CalcAverageP20Coverage() const { return Average(P20BasesOfContig(*this), size()); }

int Contig::CountP20Bases() const { return SaturatedInt(P20BasesOfContig(*this)); }
