// Read coverage, trimmed and quality-20 coverage, high-quality discrepancies and
// the WGS/BAC split, on hand-made contigs and on real assembler files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "AceFile.h"
#include "HandMadeContig.h"
#include "OutputCapture.h"
#include "RequireFixtures.h"

using std::vector;
using testsupport::MakeContig;
using testsupport::MakeQuality;

namespace {

// Consensus columns 0..9. r0 lies on columns 0..5; r1 starts at -2, so its
// first three characters hang off the left end and its last four lie on
// columns 0..3; r2 lies on columns 7..11, the last two past the right end.
Contig ThreeReadContig() {
  return MakeContig("ACGT*ACGTA",
                    {{"gnl|ti|1", 1, "ACGT*A"}, {"BAC1", -2, "TTTACGT"}, {"xgnlx", 8, "GTAAA"}});
}

std::int64_t Sum(const vector<int>& v) {
  return std::accumulate(v.begin(), v.end(), std::int64_t{0});
}

}  // namespace

TEST(ReadCoverage, ArrayAndColumnCountsFollowThePlacementRule) {
  const Contig contig = ThreeReadContig();
  vector<int> coverage{9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};  // every element is rewritten
  contig.GetCoverage(coverage);
  EXPECT_EQ(coverage, (vector<int>{2, 2, 2, 2, 1, 1, 0, 1, 1, 1}));
  for (int c = 0; c < contig.size(); ++c) EXPECT_EQ(contig.CalcCoverage(c), coverage[c]) << c;

  // The column count does not stop at the consensus ends.
  EXPECT_EQ(contig.CalcCoverage(-1), 1);  // r1 offset 2
  EXPECT_EQ(contig.CalcCoverage(-3), 1);  // r1 offset 0
  EXPECT_EQ(contig.CalcCoverage(-4), 0);
  EXPECT_EQ(contig.CalcCoverage(11), 1);  // r2 offset 4
  EXPECT_EQ(contig.CalcCoverage(12), 0);
  EXPECT_FLOAT_EQ(contig.CalcAverageCoverage(), 1.3f);
}

TEST(ReadCoverage, TrimmedCoverageCountsOnlyOffsetsInsideEachReadTrim) {
  Contig contig = ThreeReadContig();
  EXPECT_EQ(contig.CalcCoverageTrimmed(0), 0);  // no trims computed yet
  EXPECT_FLOAT_EQ(contig.CalcAverageTrimmedCoverage(), 0.0f);

  contig.mReadTrimStart = {1, -1, 0};
  contig.mReadTrimEnd = {4, -1, 1};
  const vector<int> expected{0, 1, 1, 1, 1, 0, 0, 1, 1, 0};
  for (int c = 0; c < contig.size(); ++c)
    EXPECT_EQ(contig.CalcCoverageTrimmed(c), expected[c]) << c;
  EXPECT_FLOAT_EQ(contig.CalcAverageTrimmedCoverage(), 0.6f);

  // A read without trim entries has no trimmed part.
  contig.mReadTrimStart.pop_back();
  EXPECT_EQ(contig.CalcCoverageTrimmed(7), 0);
  EXPECT_FLOAT_EQ(contig.CalcAverageTrimmedCoverage(), 0.4f);
}

TEST(ReadCoverage, QualityTwentyCoverageIsBoundedByTheQualityRecord) {
  Contig contig = ThreeReadContig();
  contig.mReadQuality.push_back(MakeQuality({30, 19, 20, 0, 40, 10}));
  contig.mReadQuality.push_back(MakeQuality({25, 25, 25, 25, 25, 25, 25}));
  contig.mReadQuality.push_back(MakeQuality({30, 30}));  // shorter than its read
  const vector<int> expected{2, 1, 2, 1, 1, 0, 0, 1, 1, 0};
  for (int c = 0; c < contig.size(); ++c) EXPECT_EQ(contig.CalcP20Coverage(c), expected[c]) << c;
  EXPECT_EQ(contig.CalcP20Coverage(-1), 1);  // r1's value at offset 2
  EXPECT_EQ(contig.CountP20Bases(), 9);      // values left of column 0 are not counted
  EXPECT_FLOAT_EQ(contig.CalcAverageP20Coverage(), 0.9f);

  // A record longer than its read counts beyond the read's last character.
  contig.mReadQuality[2] = MakeQuality({30, 30, 0, 0, 0, 30});
  EXPECT_EQ(contig.CalcP20Coverage(12), 1);
  EXPECT_EQ(contig.CountP20Bases(), 9);  // column 12 lies past the consensus

  // A read without a quality record counts nothing.
  contig.mReadQuality.pop_back();
  EXPECT_EQ(contig.CalcP20Coverage(7), 0);
  EXPECT_EQ(contig.CountP20Bases(), 7);
}

TEST(ReadCoverage, WGSAndBACSplitByTheLettersGnlInTheReadName) {
  Contig contig = ThreeReadContig();
  testsupport::AddRead(contig, {"GNL_upper", 5, "AC"});  // upper case letters only: a BAC read
  vector<int> wgs;
  vector<int> bac{4, 4};
  contig.GetWGSBACCoverage(wgs, bac);
  EXPECT_EQ(wgs, (vector<int>{1, 1, 1, 1, 1, 1, 0, 1, 1, 1}));
  EXPECT_EQ(bac, (vector<int>{1, 1, 1, 1, 1, 1, 0, 0, 0, 0}));
}

TEST(ReadCoverage, EmptyContigGivesEmptyArraysAndNotANumber) {
  const Contig contig;
  vector<int> coverage{1, 2};
  vector<int> discrepancy{1, 2};
  vector<int> wgs{1};
  vector<int> bac{1};
  contig.GetCoverage(coverage);
  contig.GetHQDescrepency(discrepancy);  // no reads and no records: passes the check
  contig.GetWGSBACCoverage(wgs, bac);
  EXPECT_TRUE(coverage.empty());
  EXPECT_TRUE(discrepancy.empty());
  EXPECT_TRUE(wgs.empty());
  EXPECT_TRUE(bac.empty());
  EXPECT_TRUE(std::isnan(contig.CalcAverageCoverage()));
  EXPECT_TRUE(std::isnan(contig.CalcAverageTrimmedCoverage()));
  EXPECT_TRUE(std::isnan(contig.CalcAverageP20Coverage()));
  EXPECT_EQ(contig.CountP20Bases(), 0);
}

TEST(ReadCoverage, ReadsWithoutAnAlignStartAreLeftOut) {
  // More RD sections than AF lines: the unplaced read takes part in nothing.
  Contig contig = ThreeReadContig();
  contig.mAlignStart.pop_back();
  vector<int> coverage;
  contig.GetCoverage(coverage);
  EXPECT_EQ(coverage, (vector<int>{2, 2, 2, 2, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(contig.CalcCoverage(8), 0);
  vector<int> wgs, bac;
  contig.GetWGSBACCoverage(wgs, bac);
  EXPECT_EQ(Sum(wgs) + Sum(bac), 10);
}

TEST(HQDiscrepancy, CountsHighQualityBasesThatDifferFromTheConsensus) {
  struct Case {
    const char* what;
    std::string consensus;
    std::string read;
    int start;
    vector<int> quality;
    vector<int> expected;
  };
  const vector<Case> cases{
      {"letter case is ignored", "ACGT", "acgt", 1, {30, 30, 30, 30}, {0, 0, 0, 0}},
      {"quality 20 counts", "AAAA", "ATAA", 1, {30, 20, 30, 30}, {0, 1, 0, 0}},
      {"quality 19 does not", "AAAA", "ATAA", 1, {30, 19, 30, 30}, {0, 0, 0, 0}},
      {"a base against a pad column", "A*AA", "AAAA", 1, {30, 30, 30, 30}, {0, 1, 0, 0}},
      {"a read pad of quality 30", "AAAA", "A*AA", 1, {30, 30, 30, 30}, {0, 1, 0, 0}},
      {"a read pad of quality 0", "AAAA", "A*AA", 1, {30, 0, 30, 30}, {0, 0, 0, 0}},
      {"bases off both ends are skipped",
       "AAAA",
       "TTTTTT",
       0,
       {30, 30, 30, 30, 30, 30},
       {1, 1, 1, 1}},
      {"offsets beyond the record are skipped", "AAAA", "TTTT", 1, {30, 30}, {1, 1, 0, 0}},
  };
  for (const Case& c : cases) {
    Contig contig = MakeContig(c.consensus, {{"r", c.start, c.read}});
    contig.mReadQuality.push_back(MakeQuality(c.quality));
    vector<int> discrepancy{7};
    contig.GetHQDescrepency(discrepancy);
    EXPECT_EQ(discrepancy, c.expected) << c.what;
  }
}

TEST(HQDiscrepancy, SumsOverReadsAndLeavesTheVectorAloneWhenQualitiesAreMissing) {
  Contig contig = MakeContig("ACGT", {{"a", 1, "TCGT"}, {"b", 2, "GGG"}});
  vector<int> discrepancy{7, 7};
  testsupport::CaptureStderr();
  contig.GetHQDescrepency(discrepancy);
  EXPECT_EQ(testsupport::GetCapturedStderr(), "ReadQuality doesn't match number of reads.\n");
  EXPECT_EQ(discrepancy, (vector<int>{7, 7}));

  contig.mReadQuality.push_back(MakeQuality({40, 40, 40, 40}));
  contig.mReadQuality.push_back(MakeQuality({40, 40, 40}));
  contig.GetHQDescrepency(discrepancy);
  EXPECT_EQ(discrepancy, (vector<int>{1, 1, 0, 1}));
}

// Real assembler files: every contig of every file.
class CoverageOnFixtures : public testsupport::TestWithFixtures<std::string> {};

TEST_P(CoverageOnFixtures, ArraysAgreeWithTheColumnCountsAndTheReads) {
  AceFile ace;
  testsupport::CaptureStderr();  // the damaged files may report
  testsupport::LoadAce(ace, testsupport::Fixture(GetParam()));
  testsupport::GetCapturedStderr();
  ASSERT_GT(ace.size(), 0);
  for (const Contig& contig : ace) {
    vector<int> coverage, wgs, bac;
    contig.GetCoverage(coverage);
    contig.GetWGSBACCoverage(wgs, bac);
    ASSERT_EQ(coverage.size(), static_cast<std::size_t>(contig.size()));
    ASSERT_EQ(wgs.size(), coverage.size());
    ASSERT_EQ(bac.size(), coverage.size());
    for (std::size_t c = 0; c < coverage.size(); ++c) {
      ASSERT_EQ(wgs[c] + bac[c], coverage[c]) << contig.mName << " column " << c;
      ASSERT_EQ(contig.CalcCoverage(static_cast<int>(c)), coverage[c])
          << contig.mName << " column " << c;
    }
    // Read characters that fall inside the consensus, counted from the reads.
    std::int64_t inside = 0;
    const std::size_t placed = std::min(contig.mReads.size(), contig.mAlignStart.size());
    for (std::size_t r = 0; r < placed; ++r)
      for (std::size_t k = 0; k < contig.mReads[r].size(); ++k) {
        const std::int64_t column = contig.mAlignStart[r] - 1 + static_cast<std::int64_t>(k);
        if (column >= 0 && column < contig.size()) ++inside;
      }
    EXPECT_EQ(Sum(coverage), inside) << contig.mName;
  }
}

INSTANTIATE_TEST_SUITE_P(AllFiles, CoverageOnFixtures,
                         testing::ValuesIn(testsupport::FixtureFiles()));

TEST(CoverageOnRealFiles, ConsedSampleDepthsFromItsAFAndRDLines) {
  if (testsupport::SkipWithoutFixtures()) return;
  AceFile ace;
  testsupport::LoadAce(ace, testsupport::Fixture("biopython/consed_sample.ace"));
  ASSERT_EQ(ace.size(), 1);
  vector<int> coverage;
  ace[0].GetCoverage(coverage);
  ASSERT_EQ(coverage.size(), 1475u);
  // K26-572c (start 1) alone at the left end; K26-766c joins at 408 and
  // K26-217c at 498; K26-822c (start 883, 593 bases) alone at the right end.
  EXPECT_EQ(coverage[0], 1);
  EXPECT_EQ(coverage[406], 1);
  EXPECT_EQ(coverage[407], 2);
  EXPECT_EQ(coverage[497], 3);
  EXPECT_EQ(coverage[1474], 1);
  // All eight reads lie inside the consensus: the sum of their RD lengths.
  EXPECT_EQ(Sum(coverage), 563 + 687 + 517 + 628 + 556 + 593 + 594 + 603);
  EXPECT_FLOAT_EQ(ace[0].CalcAverageCoverage(), 4741.0f / 1475.0f);
}

TEST(CoverageOnRealFiles, QualityArraysWithTheProjectQualityFile) {
  if (testsupport::SkipWithoutFixtures()) return;
  AceFile ace;
  testsupport::LoadAce(
      ace, testsupport::Fixture("bioperl/consed_project/test_project.fasta.screen.ace.1"));
  ASSERT_EQ(ace.size(), 1);
  testsupport::CaptureStderr();
  ace.BuildReadHash();
  std::ifstream qual(testsupport::Fixture("bioperl/consed_project/test_project.fasta.screen.qual"));
  ace.GetReadsQuality(qual);
  ace.CopyBQToQuality();
  ace.AddFakeQualityValues();
  ace.CalculateReadTrims(1);
  testsupport::GetCapturedStderr();
  const Contig& contig = ace[0];

  // ML4924F (start -5, 734 bases) and ML4924R (start 1, 763 bases) both
  // run over the whole 708 columns.
  vector<int> coverage;
  contig.GetCoverage(coverage);
  EXPECT_EQ(coverage, vector<int>(708, 2));

  vector<int> discrepancy;
  contig.GetHQDescrepency(discrepancy);
  ASSERT_EQ(discrepancy.size(), 708u);
  std::int64_t p20 = 0;
  std::int64_t trimmed = 0;
  for (int c = 0; c < contig.size(); ++c) {
    const int highQuality = contig.CalcP20Coverage(c);
    EXPECT_LE(discrepancy[c], highQuality) << c;
    p20 += highQuality;
    trimmed += contig.CalcCoverageTrimmed(c);
  }
  EXPECT_GT(p20, 0);
  EXPECT_EQ(contig.CountP20Bases(), p20);
  EXPECT_FLOAT_EQ(contig.CalcAverageP20Coverage(), static_cast<float>(p20) / 708.0f);
  EXPECT_FLOAT_EQ(contig.CalcAverageTrimmedCoverage(), static_cast<float>(trimmed) / 708.0f);
}

TEST(ReadCoverage, ExtremeAlignStartsStayWithinTheArrays) {
  const int kMax = std::numeric_limits<int>::max();
  const int kMin = std::numeric_limits<int>::min();
  Contig contig = MakeContig(
      "ACGT", {{"gnl|far right", kMax, "ACGT"}, {"far left", kMin, "ACGT"}, {"near", 2, "CG"}});
  for (int r = 0; r < 3; ++r) contig.mReadQuality.push_back(MakeQuality({30, 30, 30, 30}));
  contig.mReadTrimStart = {0, 0, 0};
  contig.mReadTrimEnd = {3, 3, 3};
  contig.mTrimStart = kMin;
  contig.mTrimEnd = kMax;
  vector<int> coverage, discrepancy, wgs, bac;
  contig.GetCoverage(coverage);
  contig.GetHQDescrepency(discrepancy);
  contig.GetWGSBACCoverage(wgs, bac);
  EXPECT_EQ(coverage, (vector<int>{0, 1, 1, 0}));
  EXPECT_EQ(discrepancy, (vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(wgs, (vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(contig.CalcCoverage(kMax), 1);
  EXPECT_EQ(contig.CalcCoverage(kMin), 1);
  EXPECT_EQ(contig.CalcCoverageTrimmed(kMax), 1);
  EXPECT_EQ(contig.CalcP20Coverage(kMin), 1);
  EXPECT_EQ(contig.CountP20Bases(), 3);  // near's record runs one value past the read
  EXPECT_FLOAT_EQ(contig.CalcAverageTrimmedCoverage(), 0.5f);
  for (int r = 0; r < 3; ++r) EXPECT_GE(contig.GetMatchingBasesTrimmed(r), 0);
  EXPECT_EQ(contig.GetNumReadsInWindow(kMin, kMax), 2);  // far right begins at column kMax
  EXPECT_EQ(contig.GetAlignedCharacters(kMin, kMax, kMax), "  ");
  EXPECT_EQ(contig.GetAlignedCharacter(1, kMin), 'C');
}
