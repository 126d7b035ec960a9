// Assembly statistics: lengths, large contigs, N50s, WGS reads and average
// coverages, on hand-made assemblies and on real assembler files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "AceFile.h"
#include "HandMadeContig.h"
#include "OutputCapture.h"
#include "ReadArrays.h"
#include "RequireFixtures.h"

using std::vector;
using testsupport::HandRead;
using testsupport::MakeContig;

namespace {

// A contig of `length` columns without reads; its trim stays -1/-1.
Contig ContigOfLength(int length) { return MakeContig(std::string(length, 'A'), {}); }

void Fill(AceFile& ace, const vector<int>& lengths) {
  for (const int length : lengths) ace.push_back(ContigOfLength(length));
}

// Trimmed read depth summed column by column, as the plain algorithm does.
std::int64_t PerColumnTrimmedDepth(const Contig& contig, int first, int last) {
  std::int64_t sum = 0;
  for (int p = first; p <= last; ++p) sum += contig.CalcCoverageTrimmed(p);
  return sum;
}

float ExpectedAverage(std::int64_t coverage, std::int64_t length) {
  if (length == 0) return std::numeric_limits<float>::quiet_NaN();
  return static_cast<float>(static_cast<double>(coverage) / static_cast<double>(length));
}

// NaN equals NaN here; other values must be the same float.
void ExpectSameFloat(float actual, float expected, const std::string& where) {
  if (std::isnan(expected)) {
    EXPECT_TRUE(std::isnan(actual)) << where << ": " << actual;
  } else {
    EXPECT_EQ(actual, expected) << where;
  }
}

}  // namespace

TEST(AssemblyStatistics, LengthsLargeContigsAndN50OfTheWorkedExamples) {
  const struct {
    vector<int> lengths;
    int minimum;
    int total, max, large, largeLength, n50;
  } cases[] = {
      {{100, 30, 30, 30}, 50, 190, 100, 1, 100, 100},  // half 95
      {{60, 40, 40, 40}, 50, 180, 60, 1, 60, 0},       // half 90: never reached
      {{10, 20, 30, 40}, 0, 100, 40, 4, 100, 30},      // half 50: 40, then 70
      {{7}, 1, 7, 7, 1, 7, 7},                         // half 3
      {{}, 0, 0, 0, 0, 0, 0},
      {{5, 0, 3}, -4, 8, 5, 3, 8, 5},  // a minimum of 0 or less makes every contig large
  };
  for (const auto& c : cases) {
    AceFile ace;
    Fill(ace, c.lengths);
    ace.mMinContigLength = c.minimum;
    ace.ComputeAllContigStats();
    const std::string where = "minimum " + std::to_string(c.minimum) + ", " +
                              std::to_string(c.lengths.size()) + " contigs";
    EXPECT_EQ(ace.mTotalLength, c.total) << where;
    EXPECT_EQ(ace.mMaxContigLength, c.max) << where;
    EXPECT_EQ(ace.mNumLargeContigs, c.large) << where;
    EXPECT_EQ(ace.mLargeContigsLength, c.largeLength) << where;
    EXPECT_EQ(ace.mN50, c.n50) << where;
    EXPECT_EQ(ace.N50(), c.n50) << where;
    // No contig has reads or a trim: each counts as trimmed length 1.
    EXPECT_EQ(ace.mTotalTrimmedLength, static_cast<int>(c.lengths.size())) << where;
  }
}

TEST(AssemblyStatistics, TrimmedLengthsAndTheirN50) {
  AceFile ace;
  Fill(ace, {100, 100, 100, 100});
  const int trims[][2] = {{10, 69}, {0, 99}, {-1, -1}, {50, 54}};  // 60, 100, 1, 5 columns
  for (int i = 0; i < 4; ++i) {
    ace[i].mTrimStart = trims[i][0];
    ace[i].mTrimEnd = trims[i][1];
  }
  const struct {
    int minimum;
    int largeTrimmed, largeTrimmedLength, n50Trimmed;
  } cases[] = {
      {0, 4, 166, 100},  // half 83: 100 reaches it at once
      {1, 4, 166, 100},  // an untrimmed contig (length 1) is trimmed-large down to 1
      {2, 3, 165, 100}, {61, 1, 100, 100}, {101, 0, 0, 0},
  };
  for (const auto& c : cases) {
    ace.mMinContigLength = c.minimum;
    ace.ComputeAllContigStats();
    EXPECT_EQ(ace.mTotalTrimmedLength, 166) << c.minimum;
    EXPECT_EQ(ace.mMaxTrimmedLength, 100) << c.minimum;
    EXPECT_EQ(ace.mNumLargeTrimmedContigs, c.largeTrimmed) << c.minimum;
    EXPECT_EQ(ace.mLargeTrimmedLength, c.largeTrimmedLength) << c.minimum;
    EXPECT_EQ(ace.mN50Trimmed, c.n50Trimmed) << c.minimum;
    EXPECT_EQ(ace.N50Trimmed(), c.n50Trimmed) << c.minimum;
  }
  // Only contigs trimmed-large count, but half is taken of all of them.
  ace[1].mTrimEnd = 9;  // 10 columns: 60 + 10 + 1 + 5 = 76, half 38
  ace.mMinContigLength = 10;
  ace.ComputeAllContigStats();
  EXPECT_EQ(ace.mN50Trimmed, 60);
  ace.mMinContigLength = 61;
  ace.ComputeAllContigStats();
  EXPECT_EQ(ace.mN50Trimmed, 0);
}

TEST(AssemblyStatistics, ReadsAndWGSReadsOfLargeContigs) {
  const vector<HandRead> reads = {
      {"gnl|ti|123", 1, "ACGT"}, {"x.gnl|ti|9", 2, "CGT"}, {"abc", 1, "AC"}, {"gnl|TI|7", 1, "A"}};
  AceFile ace;
  ace.push_back(MakeContig("ACGTACGTAC", reads));  // 10 columns: large
  ace.push_back(MakeContig("ACGT", reads));        // 4 columns: not large
  ace.mMinContigLength = 5;
  ace.ComputeAllContigStats();
  EXPECT_EQ(ace.mReadsInLargeContigs, 4);
  EXPECT_EQ(ace.mWGSReadsInLargeContigs, 2);  // "gnl|ti|" anywhere, case-sensitive
  ace.mMinContigLength = 0;
  ace.ComputeAllContigStats();
  EXPECT_EQ(ace.mReadsInLargeContigs, 8);
  EXPECT_EQ(ace.mWGSReadsInLargeContigs, 4);
}

TEST(AssemblyStatistics, AveragesCountTheTrimmedPartsOfReads) {
  // Columns 0..9. r0 (start 1) is trimmed to offsets 1..4: columns 1..4.
  // r1 (start -2) is trimmed to offsets 1..6: columns -2..3. r2 has no trim.
  Contig contig =
      MakeContig("ACGTACGTAC", {{"r0", 1, "ACGTAC"}, {"r1", -2, "TTTACGT"}, {"r2", 4, "ACGTACG"}});
  contig.mReadTrimStart = {1, 1, -1};
  contig.mReadTrimEnd = {4, 6, -1};
  contig.mTrimStart = 2;
  contig.mTrimEnd = 5;
  AceFile ace;
  ace.push_back(contig);
  ace.ComputeAllContigStats();
  // Columns 0..9: r0 adds 4 (1..4), r1 adds 4 (0..3).
  EXPECT_FLOAT_EQ(ace.mAverageCoverage, 8.0f / 10.0f);
  // Columns 2..5: r0 adds 3 (2..4), r1 adds 2 (2..3).
  EXPECT_FLOAT_EQ(ace.mAverageTrimmedCoverage, 5.0f / 4.0f);

  // A contig without a trim is measured at column -1 alone, where r1 counts.
  ace[0].mTrimStart = ace[0].mTrimEnd = -1;
  ace.ComputeAllContigStats();
  EXPECT_FLOAT_EQ(ace.mAverageTrimmedCoverage, 1.0f);
}

TEST(AssemblyStatistics, NothingToCountGivesZerosAndNaN) {
  AceFile empty;
  empty.ComputeAllContigStats();
  EXPECT_EQ(empty.mTotalLength, 0);
  EXPECT_EQ(empty.mMaxContigLength, 0);
  EXPECT_EQ(empty.mMaxTrimmedLength, 0);
  EXPECT_EQ(empty.mN50, 0);
  EXPECT_EQ(empty.mN50Trimmed, 0);
  EXPECT_TRUE(std::isnan(empty.mAverageCoverage));
  EXPECT_TRUE(std::isnan(empty.mAverageTrimmedCoverage));

  AceFile small;
  Fill(small, {10, 20});
  small.mMinContigLength = 50;
  small.ComputeAllContigStats();
  EXPECT_EQ(small.mN50, 0);
  EXPECT_TRUE(std::isnan(small.mAverageCoverage));
  EXPECT_TRUE(std::isnan(small.mAverageTrimmedCoverage));
}

TEST(AssemblyStatistics, APassStartsFromZeroAndTheSortKeepsEarlierSizes) {
  AceFile ace;
  Fill(ace, {30, 10, 20});
  ace.push_back(MakeContig("ACGT", {{"gnl|ti|1", 1, "ACGT"}}));
  ace.ComputeAllContigStats();
  const int total = ace.mTotalLength, large = ace.mNumLargeContigs, n50 = ace.mN50;
  const int reads = ace.mReadsInLargeContigs, wgs = ace.mWGSReadsInLargeContigs;
  ace.ComputeAllContigStats();
  EXPECT_EQ(ace.mTotalLength, total);
  EXPECT_EQ(ace.mNumLargeContigs, large);
  EXPECT_EQ(ace.mN50, n50);
  EXPECT_EQ(ace.mReadsInLargeContigs, reads);
  EXPECT_EQ(ace.mWGSReadsInLargeContigs, wgs);

  vector<int> sizes = {25, 5};
  ace.GetSortedSizes(sizes);
  EXPECT_EQ(sizes, (vector<int>{30, 25, 20, 10, 5, 4}));
  vector<int> trimmed = {3};
  ace.GetSortedSizesTrimmed(trimmed);
  EXPECT_EQ(trimmed, (vector<int>{3, 1, 1, 1, 1}));
  EXPECT_TRUE(Ace_lt_int(2, 1));
  EXPECT_FALSE(Ace_lt_int(1, 1));
  EXPECT_FALSE(Ace_lt_int(1, 2));

  // N50 on its own measures against the total of the last pass.
  ace.pop_back();            // lengths 30, 20, 10 left
  EXPECT_EQ(ace.N50(), 20);  // half of the stored 64 is 32: 30, then 50
  ace.ComputeAllContigStats();
  EXPECT_EQ(ace.mN50, 30);  // half of 60
}

TEST(AssemblyStatistics, SumsBeyondTheIntRangeAreHeldAtItsMaximum) {
  // Two contigs whose trims span two billion columns each: the trimmed
  // lengths add up to more than an int holds.
  AceFile ace;
  ace.push_back(MakeContig("ACGTACGTAC", {{"r0", 3, "ACGTAC"}}));
  ace.push_back(ContigOfLength(4));
  for (Contig& contig : ace) {
    contig.mTrimStart = 0;
    contig.mTrimEnd = 2000000000;
  }
  ace[0].mReadTrimStart = {0};
  ace[0].mReadTrimEnd = {5};
  ace.ComputeAllContigStats();
  const std::int64_t length = 2000000001;
  EXPECT_EQ(ace.mTotalTrimmedLength, std::numeric_limits<int>::max());
  EXPECT_EQ(ace.mLargeTrimmedLength, std::numeric_limits<int>::max());
  EXPECT_EQ(ace.mMaxTrimmedLength, length);
  EXPECT_EQ(ace.mN50Trimmed, length);  // half of the exact total is one length
  EXPECT_FLOAT_EQ(ace.mAverageTrimmedCoverage, static_cast<float>(6.0 / (2.0 * length)));
}

// The sweep over the reads gives the plain per-column sums, on random contigs
// with reads hanging over both ends, missing and -1/-1 read trims, trims past
// a read's end and contig trims reaching beyond the consensus.
TEST(AssemblyStatistics, AveragesEqualThePerColumnSums) {
  std::mt19937 random(15);
  auto between = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  for (int round = 0; round < 200; ++round) {
    AceFile ace;
    ace.mMinContigLength = between(0, 40);
    std::int64_t coverage = 0, length = 0, trimmedCoverage = 0, trimmedLength = 0;
    for (int c = between(0, 4); c > 0; --c) {
      const int columns = between(0, 60);
      Contig contig = MakeContig(std::string(columns, 'A'), {});
      for (int r = between(0, 12); r > 0; --r) {
        const int readLength = between(0, 30);
        readarrays::ReadEntries entries(
            testsupport::MakeSequence(std::string(readLength, 'C'), "r"), between(-20, columns + 5),
            'U');
        const bool trimmed = between(0, 5) > 0;  // the last read may keep no trim entries
        if (trimmed || r > 1) {
          const int start = between(-2, readLength + 2);
          const int trimStart = between(0, 6) == 0 ? -1 : start;
          const int trimEnd = between(0, 6) == 0 ? -1 : between(start - 2, readLength + 2);
          entries.trim = readarrays::ReadTrim{trimStart, trimEnd};
        }
        readarrays::AppendRead(contig, std::move(entries));
      }
      if (between(0, 3) == 0) {
        contig.mTrimStart = contig.mTrimEnd = -1;
      } else {
        contig.mTrimStart = between(-5, columns);
        contig.mTrimEnd = between(contig.mTrimStart - 1, columns + 5);
      }
      if (contig.size() >= ace.mMinContigLength) {
        length += contig.size();
        coverage += PerColumnTrimmedDepth(contig, 0, contig.size() - 1);
      }
      const int trimmedColumns = contig.mTrimEnd - contig.mTrimStart + 1;
      if (trimmedColumns >= ace.mMinContigLength) {
        trimmedLength += trimmedColumns;
        trimmedCoverage += PerColumnTrimmedDepth(contig, contig.mTrimStart, contig.mTrimEnd);
      }
      ace.push_back(contig);
    }
    ace.ComputeAllContigStats();
    const std::string where = "round " + std::to_string(round);
    ExpectSameFloat(ace.mAverageCoverage, ExpectedAverage(coverage, length), where);
    ExpectSameFloat(ace.mAverageTrimmedCoverage, ExpectedAverage(trimmedCoverage, trimmedLength),
                    where + " trimmed");
  }
}

// Figures worked from the files by a short script: contig trims at quality
// 20 from the BQ values, read trims at threshold 0 over all-zero records (the
// whole read, moved past 'X'-masked ends), coverage summed per column.
TEST(AssemblyStatistics, RealAssemblerFiles) {
  if (testsupport::SkipWithoutFixtures()) return;
  const struct {
    const char* path;
    int minimum;
    int total, trimmedTotal, max, maxTrimmed;
    int large, largeLength, readsInLarge, largeTrimmed, largeTrimmedLength;
    int n50, n50Trimmed;
    std::int64_t coverage, length, trimmedCoverage, trimmedLength;
  } cases[] = {
      {"biopython/consed_sample.ace", 1000, 1475, 966, 1475, 966, 1, 1475, 8, 0, 0, 1475, 0, 4741,
       1475, 0, 0},
      {"biopython/contig1.ace", 1000, 4152, 4054, 3296, 3207, 1, 3296, 14, 1, 3207, 3296, 3207,
       12036, 3296, 11939, 3207},
      {"biopython/contig1.ace", 0, 4152, 4054, 3296, 3207, 2, 4152, 16, 2, 4054, 3296, 3207, 13745,
       4152, 13633, 4054},
      {"biopython/seq.cap.ace", 1000, 1222, 1222, 1222, 1222, 1, 1222, 6, 1, 1222, 1222, 1222, 5098,
       1222, 5098, 1222},
      {"bioperl/27-contig_Newbler.ace", 1000, 203, 202, 203, 202, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"bioperl/acefile.ace.1", 1000, 44340, 39674, 1431, 1368, 14, 16867, 28, 7, 8648, 0, 0, 21254,
       16867, 10070, 8648},
      {"bioperl/acefile.ace.1", 500, 44340, 39674, 1431, 1368, 49, 42752, 106, 46, 37106, 894, 789,
       71410, 42752, 65044, 37106},
      {"bioperl/acefile.ace.1", 0, 44340, 39674, 1431, 1368, 53, 44340, 114, 53, 39674, 894, 789,
       74418, 44340, 69516, 39674},
      {"bioperl/assembly_with_singlets.ace", 0, 3701, 328, 178, 104, 36, 3701, 39, 36, 328, 111,
       101, 4015, 3701, 590, 328},
      {"bioperl/singlet_w_CT.ace", 1000, 934, 696, 934, 696, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"bioperl/consed_project/test_project.fasta.screen.ace.1", 0, 708, 702, 708, 702, 1, 708, 2,
       1, 702, 708, 702, 1416, 708, 1404, 702},
      {"jillion/fluSample.ace", 1000, 13690, 13690, 2378, 2378, 7, 12757, 461, 7, 12757, 2206, 2206,
       140039, 12757, 140039, 12757},
      {"jillion/fluSample.ace", 0, 13690, 13690, 2378, 2378, 8, 13690, 543, 8, 13690, 2206, 2206,
       163407, 13690, 163407, 13690},
      {"jillion/sample.ace", 1000, 1475, 966, 1475, 966, 1, 1475, 8, 0, 0, 1475, 0, 4741, 1475, 0,
       0},
      {"jillion/invalidAceFileWithDash.ace", 1000, 1475, 966, 1475, 966, 1, 1475, 8, 0, 0, 1475, 0,
       4741, 1475, 0, 0},
  };
  for (const auto& c : cases) {
    AceFile ace;
    testsupport::LoadAce(ace, testsupport::Fixture(c.path));
    {
      testsupport::StreamCapture quiet(std::cerr);  // forcing messages
      ace.BuildReadHash();
      ace.CopyBQToQuality();
      ace.AddFakeQualityValues();
      ace.CalculateContigTrims(20);
      ace.CalculateReadTrims(0);
    }
    ace.mMinContigLength = c.minimum;
    ace.ComputeAllContigStats();
    const std::string where = std::string(c.path) + " minimum " + std::to_string(c.minimum);
    EXPECT_EQ(ace.mTotalLength, c.total) << where;
    EXPECT_EQ(ace.mTotalTrimmedLength, c.trimmedTotal) << where;
    EXPECT_EQ(ace.mMaxContigLength, c.max) << where;
    EXPECT_EQ(ace.mMaxTrimmedLength, c.maxTrimmed) << where;
    EXPECT_EQ(ace.mNumLargeContigs, c.large) << where;
    EXPECT_EQ(ace.mLargeContigsLength, c.largeLength) << where;
    EXPECT_EQ(ace.mReadsInLargeContigs, c.readsInLarge) << where;
    EXPECT_EQ(ace.mWGSReadsInLargeContigs, 0) << where;
    EXPECT_EQ(ace.mNumLargeTrimmedContigs, c.largeTrimmed) << where;
    EXPECT_EQ(ace.mLargeTrimmedLength, c.largeTrimmedLength) << where;
    EXPECT_EQ(ace.mN50, c.n50) << where;
    EXPECT_EQ(ace.mN50Trimmed, c.n50Trimmed) << where;
    ExpectSameFloat(ace.mAverageCoverage, ExpectedAverage(c.coverage, c.length), where);
    ExpectSameFloat(ace.mAverageTrimmedCoverage,
                    ExpectedAverage(c.trimmedCoverage, c.trimmedLength), where + " trimmed");
  }
}
