// The consensus vote at one column, over a range and for copied reads, and
// its tracing form; the indexed range vote against the plain algorithm that
// visits every read at every column.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "AceFile.h"
#include "HandMadeContig.h"
#include "OutputCapture.h"
#include "PlainVote.h"
#include "RangeTally.h"
#include "ReadArrays.h"

using testsupport::MakeContig;
using testsupport::MakeQuality;
using testsupport::PlainVote;
using testsupport::Vote;

namespace {

SequenceQualityVector Qualities(std::initializer_list<SequenceQuality> records) {
  SequenceQualityVector out;
  out.assign(records.begin(), records.end());
  return out;
}

Vote VoteAt(const Contig& contig, int pos) {
  Vote v{'?', -1};
  contig.ComputeConsensus(pos, v.base, v.quality);
  return v;
}

// One single-base read per (base, quality) pair, all on column 0.
Contig ColumnOf(const std::vector<std::pair<char, int>>& bases) {
  Contig contig = MakeContig("A", {});
  for (std::size_t i = 0; i < bases.size(); ++i) {
    testsupport::AddRead(contig, {"r" + std::to_string(i), 1, std::string(1, bases[i].first)});
    contig.mReadQuality.push_back(MakeQuality({bases[i].second}));
  }
  return contig;
}

}  // namespace

TEST(ConsensusVote, RulesOfTheVote) {
  struct Case {
    const char* what;
    std::vector<std::pair<char, int>> bases;
    Vote expected;
  };
  const std::vector<Case> cases = {
      {"case-blind sums", {{'A', 30}, {'a', 25}, {'C', 40}}, {'A', 55}},
      {"a tie gives N", {{'A', 30}, {'C', 30}}, {'N', 0}},
      {"capped at 90", {{'A', 60}, {'A', 50}}, {'A', 90}},
      {"exactly half pads is not enough", {{'*', 0}, {'*', 0}, {'G', 20}, {'G', 20}}, {'G', 40}},
      {"more than half pads", {{'*', 0}, {'*', 0}, {'*', 0}, {'G', 20}}, {'*', 0}},
      {"one N read: all sums 0", {{'N', 30}}, {'N', 0}},
      {"X and - cover but add to no sum", {{'X', 30}, {'-', 30}, {'t', 5}}, {'T', 5}},
      {"only qualities of 0", {{'A', 0}, {'C', 0}}, {'N', 0}},
      {"a negative sum loses to the empty ones", {{'A', -5}}, {'N', 0}},
      {"no covering read", {}, {'*', 0}},
      // Sums in 64 bits: two values of 2^31 - 1 neither wrap nor tie wrongly.
      {"huge values", {{'A', INT_MAX}, {'A', INT_MAX}, {'C', INT_MAX}}, {'A', 90}},
      {"huge values tie", {{'A', INT_MAX}, {'C', INT_MAX}}, {'N', 0}},
  };
  for (const Case& c : cases) {
    const Contig contig = ColumnOf(c.bases);
    EXPECT_EQ(VoteAt(contig, 0), c.expected) << c.what;
  }
}

TEST(ConsensusVote, PlacementAndMissingQualities) {
  // r0 starts at 1 and covers columns 0..3; r1 starts at 0, so its first
  // base lies before column 0 and it covers 0..2.
  Contig contig = MakeContig("AAAAA", {{"r0", 1, "ACGT"}, {"r1", 0, "GACG"}});
  contig.mReadQuality = Qualities({MakeQuality({10, 10, 10, 10}), MakeQuality({40, 40, 40, 40})});
  EXPECT_EQ(VoteAt(contig, 0), (Vote{'A', 50}));  // r0 'A', r1 'A' (offset 1)
  EXPECT_EQ(VoteAt(contig, 2), (Vote{'G', 50}));
  EXPECT_EQ(VoteAt(contig, 3), (Vote{'T', 10}));  // r1 has ended
  EXPECT_EQ(VoteAt(contig, 4), (Vote{'*', 0}));
  EXPECT_EQ(VoteAt(contig, -1), (Vote{'G', 40}));  // left of the consensus: r1's first base

  // A short record gives 0 where it stops; a missing one 0 everywhere.
  contig.mReadQuality[0] = MakeQuality({10});
  EXPECT_EQ(VoteAt(contig, 1), (Vote{'C', 40}));
  contig.mReadQuality.pop_back();
  EXPECT_EQ(VoteAt(contig, 0), (Vote{'A', 10}));
  EXPECT_EQ(VoteAt(contig, 2), (Vote{'N', 0}));  // two G bases of quality 0: all four sums 0
  // A read without an align start covers nothing.
  contig.mAlignStart.pop_back();
  EXPECT_EQ(VoteAt(contig, 0), (Vote{'A', 10}));
}

TEST(ConsensusVote, RangeIsClampedRewritesColumnsAndEmptiesSegments) {
  Contig contig = MakeContig("NNNNNNNNNN", {{"r0", 1, "ACGTACGT*A"}, {"r1", 3, "GTAC"}});
  contig.mReadQuality =
      Qualities({MakeQuality(std::vector<int>(10, 30)), MakeQuality({5, 5, 5, 5})});
  contig.mConsensusQuality = MakeQuality({1, 2, 3});  // shorter than the consensus
  contig.mBaseSegments = {{1, 10, "r0"}};
  contig.mNumBaseSeqs = 1;

  contig.ComputeConsensus(2, 3);
  EXPECT_EQ(std::string(contig.begin(), contig.end()), "NNGTNNNNNN");
  EXPECT_EQ(contig.mConsensusQuality, MakeQuality({1, 2, 35, 35, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(contig.mBaseSegments.empty());
  EXPECT_EQ(contig.mNumBaseSeqs, 1);  // the count is left for the caller

  contig.ComputeConsensus(-5, 1000);
  EXPECT_EQ(std::string(contig.begin(), contig.end()), "ACGTACGT*A");
  EXPECT_EQ(contig.mConsensusQuality, MakeQuality({30, 30, 35, 35, 35, 35, 30, 30, 0, 30}));

  contig.mBaseSegments = {{1, 10, "r0"}};
  contig.ComputeConsensus(7, 3);  // no column
  EXPECT_EQ(std::string(contig.begin(), contig.end()), "ACGTACGT*A");
  EXPECT_TRUE(contig.mBaseSegments.empty());

  Contig empty;
  empty.mBaseSegments = {{1, 1, "r"}};
  empty.ComputeConsensus(0, 5);
  EXPECT_EQ(empty.size(), 0);
  EXPECT_TRUE(empty.mBaseSegments.empty());
}

TEST(ConsensusVote, ConsensusForCopiedReadsShiftsStartsToZero) {
  // Starts 11 and 15, lengths 10 and 8: starts 0 and 4, 11 columns, and
  // column 0 holds the vote over the first read's second base.
  Contig contig = MakeContig("", {{"r0", 11, "TGCATGCATG"}, {"r1", 15, "TGCATGAA"}});
  contig.mReadQuality =
      Qualities({MakeQuality(std::vector<int>(10, 20)), MakeQuality(std::vector<int>(8, 30))});
  contig.mBaseSegments = {{1, 2, "kept"}};
  contig.CreateConsensusForCopy();
  EXPECT_EQ(contig.mAlignStart, (std::vector<int>{0, 4}));
  EXPECT_EQ(std::string(contig.begin(), contig.end()), "GCATGCATGAA");
  EXPECT_EQ(contig.mConsensusQuality, MakeQuality({20, 20, 20, 50, 50, 50, 50, 50, 50, 30, 30}));
  EXPECT_EQ(contig.mNumPaddedBases, 11);
  EXPECT_EQ(contig.mNumReads, 2);
  EXPECT_EQ(contig.mNumBaseSeqs, 1);
  EXPECT_EQ(contig.mBaseSegments.size(), 1u);

  // Reads far right of column 99,999,999 are shifted to 0 just the same,
  // with no columns of pads before them.
  Contig far = MakeContig("", {{"r0", 150000011, "TGCATGCATG"}, {"r1", 150000015, "TGCATGAA"}});
  far.mReadQuality =
      Qualities({MakeQuality(std::vector<int>(10, 20)), MakeQuality(std::vector<int>(8, 30))});
  far.CreateConsensusForCopy();
  EXPECT_EQ(far.mAlignStart, (std::vector<int>{0, 4}));
  EXPECT_EQ(std::string(far.begin(), far.end()), "GCATGCATGAA");

  Contig none = MakeContig("ACGT", {});
  none.mConsensusQuality = MakeQuality({1, 2, 3, 4});
  none.CreateConsensusForCopy();
  EXPECT_EQ(none.size(), 0);
  EXPECT_TRUE(none.mConsensusQuality.empty());
  EXPECT_EQ(none.mNumPaddedBases, 0);
}

TEST(ConsensusVote, TracingVotePrintsWhatItDecidesBy) {
  struct Case {
    const char* what;
    std::vector<std::pair<char, int>> bases;
    char passedIn;
    Vote expected;
    const char* printed;
  };
  const std::vector<Case> cases = {
      {"no covering read", {}, 'Q', {'*', 0}, "bases.size()=0\n"},
      {"pads", {{'*', 0}, {'*', 0}, {'A', 9}}, 'Q', {'*', 0}, "bases.size()=3\ntotalQualit = 9\n"},
      {"a winner above 19",
       {{'A', 30}, {'a', 25}, {'C', 40}, {'N', 7}},
       'Q',
       {'A', 55},
       "bases.size()=4\ntotalQualit = 102\nmaxScore=55\nmatchCount = 1\tA\nquality=55\n"},
      {"capped after printing",
       {{'G', 60}, {'G', 50}},
       'Q',
       {'G', 90},
       "bases.size()=2\ntotalQualit = 110\nmaxScore=110\nmatchCount = 1\tG\nquality=110\n"},
      {"a tie",
       {{'A', 30}, {'C', 30}},
       'Q',
       {'N', 0},
       "bases.size()=2\ntotalQualit = 60\nmaxScore=30\nmatchCount = 2\tC\n"},
      // At 19 or less the base keeps the caller's value, and the quality is
      // summed against it.
      {"low winner, caller's base matches nothing",
       {{'A', 15}, {'C', 5}},
       'Q',
       {'Q', 0},
       "bases.size()=2\ntotalQualit = 20\nmaxScore=15\nmatchCount = 1\tQ\nquality=0\n"},
      {"low winner, caller's base is a read letter",
       {{'A', 15}, {'C', 5}},
       'C',
       {'C', 5},
       "bases.size()=2\ntotalQualit = 20\nmaxScore=15\nmatchCount = 1\tC\nquality=5\n"},
  };
  for (const Case& c : cases) {
    const Contig contig = ColumnOf(c.bases);
    Vote v{c.passedIn, -1};
    testsupport::StreamCapture out(std::cout);
    contig.ComputeConsensus2(0, v.base, v.quality);
    EXPECT_EQ(v, c.expected) << c.what;
    EXPECT_EQ(out.Text(), c.printed) << c.what;
  }
}

// Random contigs with everything the vote meets in real files: both cases,
// pads, N, X and '-', starts left of the consensus, reads past its end,
// short, missing and huge quality records, reads without align starts.
Contig RandomContig(std::mt19937& random, int columns, int reads) {
  const std::string alphabet = "ACGTacgt****NX-";
  Contig contig = MakeContig(std::string(static_cast<std::size_t>(columns), 'N'), {});
  for (int r = 0; r < reads; ++r) {
    const int length = 1 + static_cast<int>(random() % 40);
    std::string bases;
    for (int k = 0; k < length; ++k) bases += alphabet[random() % alphabet.size()];
    const int start = static_cast<int>(random() % (columns + 40)) - 25;
    testsupport::AddRead(contig, {"r" + std::to_string(r), start, bases});
    SequenceQuality quality;
    const int recorded = random() % 5 == 0 ? static_cast<int>(random() % length) : length;
    for (int k = 0; k < recorded; ++k)
      quality.push_back(random() % 50 == 0 ? INT_MAX : static_cast<int>(random() % 45));
    contig.mReadQuality.push_back(quality);
  }
  if (reads > 3) {
    // The last read has no record, nor an align start.
    readarrays::Resize(contig, readarrays::kReadQuality, contig.mReadQuality.size() - 1);
    readarrays::Resize(contig, readarrays::kAlignStart, contig.mAlignStart.size() - 1);
  }
  return contig;
}

TEST(ConsensusVote, IndexedRangeEqualsThePlainVoteOnRandomContigs) {
  std::mt19937 random(20240611);
  for (int trial = 0; trial < 200; ++trial) {
    const int columns = 1 + static_cast<int>(random() % 120);
    Contig contig = RandomContig(random, columns, static_cast<int>(random() % 60));
    std::vector<Vote> expected;
    for (int c = 0; c < columns; ++c) expected.push_back(PlainVote(contig, c));
    for (int c = -30; c < columns + 30; c += 7) ASSERT_EQ(VoteAt(contig, c), PlainVote(contig, c));

    const int from = static_cast<int>(random() % (columns + 10)) - 5;
    const int to = static_cast<int>(random() % (columns + 10)) - 5;
    const Contig before = contig;
    contig.ComputeConsensus(from, to);
    for (int c = 0; c < columns; ++c) {
      const bool inRange = c >= from && c <= to;
      const Vote got{contig[c], contig.mConsensusQuality[c]};
      const Vote kept{before[c], 0};
      ASSERT_EQ(got, inRange ? expected[c] : kept) << "trial " << trial << " column " << c;
    }
  }
}

// The range vote tallies a block of columns at a time: with blocks of a few
// columns, reads cross many block boundaries, start and end on them and
// reach past both ends of the range; every column still gets the plain vote.
// The copy form's shift of the align starts is checked the same way, against
// the plain vote of a contig whose starts were shifted by hand.
TEST(ConsensusVote, BlockedTalliesEqualThePlainVote) {
  std::mt19937 random(777);
  for (int trial = 0; trial < 150; ++trial) {
    const int columns = 1 + static_cast<int>(random() % 150);
    const Contig contig = RandomContig(random, columns, static_cast<int>(random() % 40));
    const std::int64_t first = static_cast<int>(random() % (columns + 20)) - 10;
    const std::int64_t last = first + static_cast<int>(random() % (columns + 20));
    const int shift = static_cast<int>(random() % 21) - 10;
    Contig shifted = contig;
    for (int& start : shifted.mAlignStart) start -= shift;
    for (const std::int64_t block : {1, 2, 3, 7, 64, 1 << 16}) {
      SCOPED_TRACE("trial " + std::to_string(trial) + " block " + std::to_string(block));
      std::int64_t expectedColumn = first;
      consensusvote::RangeTally tallies(contig, first, last, shift, block);
      tallies.Run([&](std::int64_t c, const consensusvote::ColumnTally& tally) {
        ASSERT_EQ(c, expectedColumn++);
        Vote got{};
        consensusvote::Decide(tally, got.base, got.quality);
        ASSERT_EQ(got, PlainVote(shifted, static_cast<int>(c))) << "column " << c;
      });
      EXPECT_EQ(expectedColumn, last + 1);
    }
  }
}
