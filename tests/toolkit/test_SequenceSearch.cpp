// Pattern and tag searches in a Sequence, forward and reverse-complemented.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Sequence.h"
#include "SequenceBuilders.h"

using testsupport::Bases;
using testsupport::MakeSequence;

TEST(SequenceSearch, FindIsCaseSensitiveAndLeftmost) {
  const Sequence s = MakeSequence("ACGTACgt");
  struct Case {
    std::string pattern;
    int expected;
  };
  // Find answers the leftmost start of an exact, case-sensitive match, so GT matches at 2 but the
  // lowercase gt at 6 does not. An empty pattern matches at 0 in a non-empty sequence. The
  // pointer-range overload must agree with the Sequence one.
  const std::vector<Case> cases = {{"AC", 0},   {"TAC", 3},        {"gt", 6}, {"GT", 2},
                                   {"acg", -1}, {"ACGTACgtA", -1}, {"", 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(s.Find(MakeSequence(c.pattern)), c.expected) << c.pattern;
    EXPECT_EQ(s.Find(c.pattern.data(), c.pattern.data() + c.pattern.size()), c.expected);
  }
  // In an empty sequence not even the empty pattern is found.
  EXPECT_EQ(Sequence().Find(MakeSequence("")), -1);
  EXPECT_EQ(Sequence().Find(MakeSequence("A")), -1);
}

TEST(SequenceSearch, FindEndOfReportsTheLastBaseOfTheMatch) {
  struct Case {
    std::string bases, tag;
    long expected;
    bool reverse;  // as left by the call, starting from the opposite of a hit's value
  };
  // FindEndOf ignores case and also tries the tag's reverse complement: AAC's complement GTT ends
  // at 4 in ccgtt, and the flag reports which strand matched. Each case starts reverse at the
  // opposite value, so the call has to set it.
  const std::vector<Case> cases = {
      {"aacgtt", "CGT", 4, false},
      {"ccgtt", "AAC", 4, true},
      {"CCGTT", "aac", 4, true},
  };
  for (const Case& c : cases) {
    Sequence s = MakeSequence(c.bases);
    const Sequence tag = MakeSequence(c.tag);
    bool reverse = !c.reverse;
    EXPECT_EQ(s.FindEndOf(tag, reverse), c.expected) << c.tag << " in " << c.bases;
    EXPECT_EQ(reverse, c.reverse);
    // The tag keeps its case.
    EXPECT_EQ(Bases(tag), c.tag);
  }

  Sequence s = MakeSequence("CCgTT");
  for (bool before : {false, true}) {
    bool reverse = before;
    // A miss answers -1 and leaves reverse as the caller set it.
    EXPECT_EQ(s.FindEndOf(MakeSequence("GGG"), reverse), -1);
    EXPECT_EQ(reverse, before);
  }
  // The searches left the sequence's bases in lower case.
  EXPECT_EQ(Bases(s), "ccgtt");
  bool reverse = true;
  EXPECT_EQ(s.FindEndOf(Sequence(), reverse), -1);
}

TEST(SequenceSearch, FindEndOfTagSearchesAStretchOfTheTag) {
  struct Case {
    std::string bases;
    long pos;
    bool reverse;
  };
  // The stretch 3..6 of GGGTTT is TTT. A forward hit reports the position just past it, 2 + 3 = 5,
  // while a reverse-complement hit on AAA reports its start, 0. The tag comes back in lower case.
  const std::vector<Case> cases = {
      {"ccttt", 5, false},  // 'ttt' forward at 2: the position after it
      {"aaacc", 0, true},   // its reverse complement 'aaa' at 0
      {"ccccc", -1, true},
      {"CCTTT", 5, false},
  };
  for (const Case& c : cases) {
    Sequence s = MakeSequence(c.bases);
    Sequence tag = MakeSequence("GGGTTT");
    long pos = 99;
    bool reverse = !c.reverse;
    s.FindEndOfTag(tag, 3, 6, pos, reverse);
    EXPECT_EQ(pos, c.pos) << c.bases;
    EXPECT_EQ(reverse, c.reverse) << c.bases;
    EXPECT_EQ(Bases(tag), "gggttt");
  }

  // A stretch past the tag's end searches nothing.
  Sequence s = MakeSequence("CCTTT");
  Sequence tag = MakeSequence("GGGTTT");
  long pos = 99;
  bool reverse = true;
  // The stretch 3..7 runs past the six-base tag. pos keeps 99, reverse becomes false, and neither
  // the tag nor the sequence changes case.
  s.FindEndOfTag(tag, 3, 7, pos, reverse);
  EXPECT_EQ(pos, 99);
  EXPECT_FALSE(reverse);
  EXPECT_EQ(Bases(tag), "GGGTTT");
  EXPECT_EQ(Bases(s), "CCTTT");
}

TEST(SequenceSearch, FindEndOfTagClipsAnOutOfOrderStretch) {
  Sequence s = MakeSequence("acgt");
  Sequence tag = MakeSequence("CGTA");
  long pos = 99;
  bool reverse = true;
  // -2 is raised to 0, so the stretch is CG, found at 1 in acgt, and pos is 1 + 2 = 3.
  s.FindEndOfTag(tag, -2, 2, pos, reverse);  // stretch 'cg'
  EXPECT_EQ(pos, 3);
  EXPECT_FALSE(reverse);

  s.FindEndOfTag(tag, 3, 1, pos, reverse);  // empty stretch, found at once
  EXPECT_EQ(pos, 0);
  EXPECT_FALSE(reverse);

  Sequence empty;
  // An empty sequence holds no stretch, not even an empty one, so pos is -1 and reverse true.
  empty.FindEndOfTag(tag, 2, 1, pos, reverse);
  EXPECT_EQ(pos, -1);
  EXPECT_TRUE(reverse);
}
