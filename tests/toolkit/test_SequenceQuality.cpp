// Quality records: phred-20 counts and searches, masking and quality text.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Sequence.h"
#include "SequenceBuilders.h"

namespace {

using testsupport::MakeQuality;

// Copies the record's values so whole records can be compared with EXPECT_EQ.
std::vector<int> Values(const SequenceQuality& q) { return std::vector<int>(q.begin(), q.end()); }

// Returns Print's text for comparison.
std::string Printed(const SequenceQuality& q) {
  std::ostringstream os;
  q.Print(os);
  return os.str();
}

// "first last " for every value of first..last, as one line of quality text.
std::string ValueLine(int first, int last) {
  std::string text;
  for (int v = first; v <= last; ++v) text += std::to_string(v) + " ";
  return text;
}

// Gives first..last inclusive, the same values the matching ValueLine prints.
std::vector<int> Iota(int first, int last) {
  std::vector<int> values;
  for (int v = first; v <= last; ++v) values.push_back(v);
  return values;
}

}  // namespace

TEST(SequenceQuality, CountsAndFindsHighQualityValues) {
  // Values of 20 and above count, so 19 and 0 do not; that leaves two here.
  EXPECT_EQ(MakeQuality({19, 20, 40, 0}).CountPhred20(), 2);
  EXPECT_EQ(MakeQuality({}).CountPhred20(), 0);

  struct Case {
    std::vector<int> values;
    long start;
    int expected;
  };
  // FindPhred20 returns the first index from start that holds 20 or more. When nothing qualifies,
  // or start lies outside the record on either side, the answer is size - 1, which is -1 for an
  // empty record; so {30,30,30} from -1 gives 2, not 0.
  const std::vector<Case> forward = {
      {{10, 10, 25}, 0, 2}, {{25, 10, 30}, 1, 2},  {{10, 10, 10}, 0, 2},
      {{30, 30, 30}, 5, 2}, {{30, 30, 30}, -1, 2}, {{}, 0, -1},
  };
  for (const Case& c : forward)
    EXPECT_EQ(MakeQuality(c.values).FindPhred20(c.start), c.expected) << "start " << c.start;

  // RFindPhred20 looks back from start for a value of 20 or more. It answers 0 when nothing
  // qualifies or start is negative. A start past the end looks back from the last index, so
  // {10,30,10} from 100 finds 1.
  const std::vector<Case> backward = {
      {{25, 10, 10}, 2, 0}, {{10, 10, 10}, 2, 0},   {{10, 30, 25}, 1, 1}, {{10, 30, 25}, -1, 0},
      {{10, 30, 25}, 3, 2}, {{10, 30, 10}, 100, 1}, {{}, 0, 0},
  };
  for (const Case& c : backward)
    EXPECT_EQ(MakeQuality(c.values).RFindPhred20(c.start), c.expected) << "start " << c.start;

  // Without a start the search runs back from the last value.
  EXPECT_EQ(MakeQuality({25, 10, 10}).RFindPhred20(), 0);
  EXPECT_EQ(MakeQuality({10, 10, 10}).RFindPhred20(), 0);
  EXPECT_EQ(MakeQuality({10, 20, 10}).RFindPhred20(), 1);
  EXPECT_EQ(MakeQuality({}).RFindPhred20(), 0);
}

TEST(SequenceQuality, TrimZeroesOnlyInsideTheRecord) {
  struct Case {
    long left, right;
    std::vector<int> expected;
  };
  // Trim zeroes every value at or before left and at or after right, keeping only the open range
  // between them. So (0,3) keeps 1 and 2, (1,4) keeps 2 and 3, and (-4,0) keeps nothing.
  const std::vector<Case> cases = {
      {0, 3, {0, 30, 30, 0, 0}}, {-1, 5, {30, 30, 30, 30, 30}}, {9, -1, {0, 0, 0, 0, 0}},
      {1, 4, {0, 0, 30, 30, 0}}, {-4, 0, {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SequenceQuality q = MakeQuality({30, 30, 30, 30, 30});
    q.Trim(c.left, c.right);
    EXPECT_EQ(Values(q), c.expected) << c.left << "," << c.right;
  }
  // Trimming an empty record neither grows it nor fills it.
  SequenceQuality empty;
  empty.Trim(3, 0);
  EXPECT_TRUE(empty.empty());
}

TEST(SequenceQuality, ConcatenateAndReverse) {
  SequenceQuality q = MakeQuality({1, 2, 3});
  // Appending a record to itself gives two full copies; it does not loop over values that keep
  // growing.
  q.Concatenate(q);
  EXPECT_EQ(Values(q), (std::vector<int>{1, 2, 3, 1, 2, 3}));
  q.Concatenate(MakeQuality({9}));
  q.Reverse();
  EXPECT_EQ(Values(q), (std::vector<int>{9, 3, 2, 1, 3, 2, 1}));
}

TEST(SequenceQuality, PrintsFiftyOneValuesThenFiftyPerLine) {
  const std::string header = ">r1 x\n";
  struct Case {
    int count;
    std::string body;
  };
  const std::vector<Case> cases = {
      {0, "\n"},
      {1, ValueLine(1, 1) + "\n"},
      {50, ValueLine(1, 50) + "\n"},
      {51, ValueLine(1, 51) + "\n"},
      {52, ValueLine(1, 51) + "\n" + ValueLine(52, 52) + "\n"},
      {101, ValueLine(1, 51) + "\n" + ValueLine(52, 101) + "\n"},
      {102, ValueLine(1, 51) + "\n" + ValueLine(52, 101) + "\n" + ValueLine(102, 102) + "\n"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Printed(MakeQuality(Iota(1, c.count), "r1", "x")), header + c.body) << c.count;

  EXPECT_EQ(Printed(MakeQuality({40}, "r1", "x")), ">r1 x\n40 \n");
  // Negative values print as they are, and an empty description still leaves the space after the
  // name.
  EXPECT_EQ(Printed(MakeQuality({-1, 0}, "r", "")), ">r \n-1 0 \n");
}

TEST(SequenceQualityVector, PrintsRecordsBackToBack) {
  SequenceQualityVector v;
  v.AddQuality(MakeQuality({1}, "a", "x"));
  v.GrowVec();
  std::ostringstream os;
  v.Print(os);
  // GrowVec's empty record has an empty name and description, which gives a header of "> " and one
  // empty value line.
  EXPECT_EQ(os.str(), ">a x\n1 \n> \n\n");
}
