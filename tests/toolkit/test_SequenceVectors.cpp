// Lists of sequences and quality records: adding, size statistics, tag search.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "LengthTotals.h"
#include "Sequence.h"
#include "SequenceBuilders.h"

namespace {

using testsupport::Bases;
using testsupport::MakeQuality;
using testsupport::MakeSequence;

// Builds one all-A sequence per length, for the size statistics.
SequenceVector OfLengths(const std::vector<int>& lengths) {
  SequenceVector v;
  for (int length : lengths) v.AddSequence(MakeSequence(std::string(length, 'A')));
  return v;
}

}  // namespace

TEST(SequenceVector, GrowAndAddSequences) {
  SequenceVector v;
  // GrowVec appends an empty sequence whose description is Empty.
  v.GrowVec();
  ASSERT_EQ(v.size(), 1u);
  EXPECT_TRUE(v[0].empty());
  EXPECT_EQ(v[0].mName, "");
  EXPECT_EQ(v[0].mDescription, "Empty");

  Sequence source = MakeSequence("AC*T", "r", "d");
  source.ComputeDepadded2Padded();
  // AddSequence copies the bases, name and description, but not the position maps the source had
  // built.
  v.AddSequence(source);
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(Bases(v[1]), "AC*T");
  EXPECT_EQ(v[1].mName, "r");
  EXPECT_EQ(v[1].mDescription, "d");
  EXPECT_TRUE(v[1].mPadded2Depadded.empty());
  EXPECT_TRUE(v[1].mDepadded2Padded.empty());

  // Adding an element of the vector itself, across reallocations.
  for (int i = 0; i < 20; ++i) v.AddSequence(v[1]);
  // The last of the twenty copies still carries v[1]'s bases and name, although the vector
  // reallocated while v[1] was the argument.
  EXPECT_EQ(Bases(v.back()), "AC*T");
  EXPECT_EQ(v.back().mName, "r");
}

TEST(SequenceVector, AddSubSequenceKeepsTheRangeAsAsked) {
  const Sequence source = MakeSequence("ACGTAC", "r", "d");
  struct Case {
    long start, end;
    std::string bases, description;
  };
  // The range is inclusive, so [2,3] is GT, and it is clipped to the bases, while the description
  // records it as asked. So [-5,100] keeps all six bases, and [4,2] and [0,-1] keep none.
  const std::vector<Case> cases = {
      {2, 3, "GT", "d[2,3]"},
      {4, 2, "", "d[4,2]"},
      {-5, 100, "ACGTAC", "d[-5,100]"},
      {0, -1, "", "d[0,-1]"},
  };
  SequenceVector v;
  for (const Case& c : cases) {
    v.AddSubSequence(source, c.start, c.end);
    EXPECT_EQ(Bases(v.back()), c.bases);
    EXPECT_EQ(v.back().mDescription, c.description);
    EXPECT_EQ(v.back().mName, "r");
  }
  // Taking a sub-sequence of a sub-sequence chains the ranges: [1,1] of GT is T, with description
  // d[2,3][1,1].
  for (int i = 0; i < 20; ++i) v.AddSubSequence(v[0], 1, 1);
  EXPECT_EQ(Bases(v.back()), "T");
  EXPECT_EQ(v.back().mDescription, "d[2,3][1,1]");
}

TEST(SequenceVector, SizesTotalsAndN50) {
  struct Case {
    std::vector<int> lengths;
    int total, max, n50;
  };
  // N50 takes the lengths from longest down and answers the one at which the running sum first
  // reaches half the total. For example 4,3,3 sums to 4 and then 7 against a half of 5, which
  // gives 3. An exact half counts, so {5,3,2} gives 5, and an empty list gives 0.
  const std::vector<Case> cases = {
      {{5, 3, 2}, 10, 5, 5}, {{3, 4, 3}, 10, 4, 3}, {{7}, 7, 7, 7},
      {{1, 0}, 1, 1, 1},     {{}, 0, 0, 0},         {{2, 2, 2, 2}, 8, 2, 2},
  };
  for (const Case& c : cases) {
    const SequenceVector v = OfLengths(c.lengths);
    EXPECT_EQ(v.TotalBases(), c.total) << c.lengths.size();
    EXPECT_EQ(v.MaxSize(), c.max);
    EXPECT_EQ(v.N50(), c.n50);
  }

  std::vector<int> sizes = {9};
  // GetSortedSizes adds the lengths to what sizes already holds and sorts the lot longest first,
  // so the 9 ends up in the middle.
  OfLengths({2, 12}).GetSortedSizes(sizes);
  EXPECT_EQ(sizes, (std::vector<int>{12, 9, 2}));
  // lt_myint puts larger values first, strictly: 3 comes before 2, and equal values do not come
  // before one another.
  EXPECT_TRUE(lt_myint(3, 2));
  EXPECT_FALSE(lt_myint(2, 2));
}

// Sequences of a gigabyte and more, without the gigabytes: the totals are
// taken over size(), which a stand-in reports.
struct OfSize {
  // The length returned by size(); no bases are held.
  std::size_t bases;
  std::size_t size() const { return bases; }
};

TEST(SequenceVector, TotalsAndN50PastTheIntRange) {
  const std::vector<OfSize> sequences = {{1'000'000'000}, {700'000'000}, {600'000'000}};
  // TotalLength sums in 64 bits, so 2.3 G does not wrap.
  const std::int64_t total = TotalLength(sequences);
  EXPECT_EQ(total, 2'300'000'000);
  // Half of 2.3 G is reached at the second length, not the first.
  EXPECT_EQ(N50Of({1'000'000'000, 700'000'000, 600'000'000}, total), 700'000'000);
  // Lengths as large as an int holds, summed past it.
  const std::vector<OfSize> largest(3, OfSize{INT_MAX});
  EXPECT_EQ(TotalLength(largest), 3 * std::int64_t{INT_MAX});
  EXPECT_EQ(N50Of({INT_MAX, INT_MAX, INT_MAX}, TotalLength(largest)), INT_MAX);
  // Lengths left out of the list still count toward the half.
  EXPECT_EQ(N50Of({5, 3}, 100), 0);
  EXPECT_EQ(N50Of({}, 0), 0);
}

TEST(SequenceVector, SizeStatsUseTheSampleVariance) {
  float mean = 0, variance = 0;
  // The sample variance divides by n - 1. For {2,4} the mean is 3 and the variance (1 + 1) / 1 =
  // 2. For {1,2,6} the squared deviations are 4 + 1 + 9 = 14, and 14 over 2 gives 7.
  OfLengths({2, 4}).SizeStats(mean, variance);
  EXPECT_FLOAT_EQ(mean, 3.0f);
  EXPECT_FLOAT_EQ(variance, 2.0f);

  OfLengths({1, 2, 6}).SizeStats(mean, variance);
  EXPECT_FLOAT_EQ(mean, 3.0f);
  EXPECT_FLOAT_EQ(variance, 7.0f);

  // A single length makes the variance 0 / 0, which is NaN.
  OfLengths({5}).SizeStats(mean, variance);
  EXPECT_FLOAT_EQ(mean, 5.0f);
  EXPECT_TRUE(std::isnan(variance));

  // With no lengths the mean is 0 / 0, while the variance stays 0.
  OfLengths({}).SizeStats(mean, variance);
  EXPECT_TRUE(std::isnan(mean));
  EXPECT_EQ(variance, 0.0f);
}

TEST(SequenceVector, FindEndOfStopsAtTheFirstHoldingElement) {
  SequenceVector v;
  v.AddSequence(MakeSequence("AAAA"));
  v.AddSequence(MakeSequence("CCGTT"));
  v.AddSequence(MakeSequence("AACGTT"));
  const Sequence tag = MakeSequence("AAC");
  int index = -7;
  long pos = -7;
  bool reverse = false;
  // The vector search stops at the first element that holds the tag. AAAA fails, and CCGTT holds
  // AAC's reverse complement GTT, ending at 4.
  v.FindEndOf(tag, index, pos, reverse);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(pos, 4);
  EXPECT_TRUE(reverse);
  EXPECT_EQ(Bases(tag), "AAC");
  // The failed search of v[0] lowered its case.
  EXPECT_EQ(Bases(v[0]), "aaaa");
  EXPECT_EQ(Bases(v[2]), "AACGTT");  // never searched

  reverse = true;
  v.FindEndOf(MakeSequence("GGGG"), index, pos, reverse);
  // A miss in every element leaves index at the last element, pos at -1 and reverse at true.
  EXPECT_EQ(index, 2);
  EXPECT_EQ(pos, -1);
  EXPECT_TRUE(reverse);

  SequenceVector empty;
  // With no elements both index and pos come back -1.
  empty.FindEndOf(tag, index, pos, reverse);
  EXPECT_EQ(pos, -1);
  EXPECT_EQ(index, -1);
}

TEST(SequenceVector, PrintsEveryElement) {
  SequenceVector v;
  v.AddSequence(MakeSequence("AC", "a", "b"));
  std::ostringstream once;
  v.Print(once);
  EXPECT_EQ(once.str(), "a b\nAC\n");
  v.GrowVec();
  std::ostringstream twice;
  v.Print(twice);
  // An element appended by GrowVec prints its empty name, a space and Empty, then an empty line
  // for its bases.
  EXPECT_EQ(twice.str(), "a b\nAC\n Empty\n\n");
}

TEST(SequenceQualityVector, AddsRecordsAndCountsHighQuality) {
  SequenceQualityVector v;
  // Unlike SequenceVector's, the empty record added here has an empty description.
  v.GrowVec();
  ASSERT_EQ(v.size(), 1u);
  EXPECT_TRUE(v[0].empty());
  EXPECT_EQ(v[0].mName, "");
  EXPECT_EQ(v[0].mDescription, "");

  v.AddQuality(MakeQuality({30, 10}, "r", "d"));
  EXPECT_EQ(v[1].mName, "r");
  EXPECT_EQ(v[1].mDescription, "d");
  // Adding the vector's own element stays correct across reallocation, as it does for
  // SequenceVector.
  for (int i = 0; i < 20; ++i) v.AddQuality(v[1]);
  EXPECT_EQ(std::vector<int>(v.back().begin(), v.back().end()), (std::vector<int>{30, 10}));
  // v[1] and its 20 copies each hold one value of 20 or more, and the empty v[0] holds none, which
  // gives 21.
  EXPECT_EQ(v.Phred20Total(), 21);
  EXPECT_EQ(SequenceQualityVector().Phred20Total(), 0);
}

TEST(SequenceQualityVector, Phred20StatsUseTheSampleVariance) {
  SequenceQualityVector v;
  v.AddQuality(MakeQuality({20, 5}));
  v.AddQuality(MakeQuality({40, 21, 30, 19}));
  float mean = 0, variance = 0;
  // The per-record Phred20 counts are 1 and 3, so the mean is 2 and the sample variance (1 + 1) /
  // 1 = 2.
  v.Phred20Stats(mean, variance);
  EXPECT_FLOAT_EQ(mean, 2.0f);
  EXPECT_FLOAT_EQ(variance, 2.0f);

  SequenceQualityVector one;
  one.AddQuality(MakeQuality({20}));
  one.Phred20Stats(mean, variance);
  EXPECT_FLOAT_EQ(mean, 1.0f);
  EXPECT_TRUE(std::isnan(variance));

  SequenceQualityVector().Phred20Stats(mean, variance);
  EXPECT_TRUE(std::isnan(mean));
  EXPECT_EQ(variance, 0.0f);
}

TEST(SequenceRecords, OpenReadingFramesOrderLongestFirst) {
  // The frame built with 90 sorts before the one built with 30, whatever its first value.
  const OpenReadingFrame shortFrame{100, 30};
  const OpenReadingFrame longFrame{5, 90};
  EXPECT_TRUE(longFrame < shortFrame);
  EXPECT_FALSE(shortFrame < longFrame);
  GenBankComment comment{"KEY", "text"};
  const GenBankComment copy = comment;
  EXPECT_EQ(copy.mText, "text");
}
