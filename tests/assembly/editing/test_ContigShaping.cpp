// Shifting align starts, copying consensus columns, trimming the pad tail,
// reverse-complementing and merging contigs.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "AceFile.h"
#include "ContigComparison.h"
#include "HandMadeContig.h"
#include "OutputCapture.h"
#include "ReadArrayChecks.h"
#include "SequenceBuilders.h"

using std::string;
using std::vector;
using testsupport::MakeContig;
using testsupport::StreamCapture;

namespace {

vector<int> Values(const SequenceQuality& q) { return vector<int>(q.begin(), q.end()); }

Contig WithQuality(const string& consensus, const vector<int>& quality) {
  Contig c = MakeContig(consensus, {});
  c.mConsensusQuality = testsupport::MakeQuality(quality);
  return c;
}

}  // namespace

// ---- Align-start shift -----------------------------------------------------------

TEST(FixupAlignStarts, TheSmallestStartTakesNewMin) {
  struct Case {
    vector<int> starts;
    int newMin;
    vector<int> shifted;
    int minStart, maxStart;
  };
  const vector<Case> cases = {
      {{5, 3, 9}, 0, {2, 0, 6}, 3, 9},
      {{5, 3, 9}, 1, {3, 1, 7}, 3, 9},
      {{-4, -7}, 0, {3, 0}, -7, 0},  // the largest never reports below 0
      {{}, 0, {}, 99999999, 0},
      // Reads beyond 99,999,999 shift too: the smallest is the reads' own.
      {{150000005, 150000000}, 0, {5, 0}, 150000000, 150000005},
      {{100000000}, 1, {1}, 100000000, 100000000},
      // Shifts that would leave the int range stop at its ends.
      {{INT_MIN, 10}, 0, {0, INT_MAX}, INT_MIN, 10},
  };
  for (const auto& k : cases) {
    Contig c = MakeContig("ACGT", {});
    for (const int s : k.starts) testsupport::AddRead(c, {"r", s, "AC"});
    int minStart = 1, maxStart = 1;
    c.FixupAlignStarts(k.newMin, minStart, maxStart);
    EXPECT_EQ(c.mAlignStart, k.shifted);
    EXPECT_EQ(minStart, k.minStart);
    EXPECT_EQ(maxStart, k.maxStart);
    EXPECT_EQ(c.mMinAlignStart, k.minStart);
    EXPECT_EQ(c.mMaxAlignStart, k.maxStart);
  }
}

// ---- Consensus copy ----------------------------------------------------------------

TEST(CopyConsensus, ColumnsFromToLandAtPos) {
  const Contig src = WithQuality("ACGTACGTAC", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  struct Case {
    string before;
    int pos, from, to;
    string after;
    vector<int> quality;
  };
  const vector<Case> cases = {
      // Columns 0 and 1 keep theirs; a longer consensus is cut.
      {"TTTTTTT", 2, 5, 7, "TTCGT", {50, 50, 5, 6, 7}},
      // Columns that the resize adds and nothing writes are pads of quality 0.
      {"", 2, 5, 7, "**CGT", {0, 0, 5, 6, 7}},
      // Only the source columns that exist are copied.
      {"", 0, 8, 12, "AC***", {8, 9, 0, 0, 0}},
      {"", 1, -2, 1, "***AC", {0, 0, 0, 0, 1}},
      {"GG", 0, 3, 2, "", {}},  // an empty range: the consensus becomes pos columns long
  };
  for (const auto& k : cases) {
    Contig c = WithQuality(k.before, vector<int>(k.before.size(), 50));
    Contig source = src;
    c.CopyConsensus(k.pos, source, k.from, k.to);
    EXPECT_EQ(testsupport::Bases(c), k.after) << k.pos << " " << k.from << " " << k.to;
    EXPECT_EQ(Values(c.mConsensusQuality), k.quality) << k.pos << " " << k.from << " " << k.to;
  }
}

TEST(CopyConsensus, ANegativePosOrFromPastToChangesNothing) {
  Contig src = WithQuality("ACGT", {1, 2, 3, 4});
  for (const auto& [pos, from, to] : vector<std::tuple<int, int, int>>{{-1, 0, 3}, {0, 5, 1}}) {
    Contig c = WithQuality("TT", {7, 7});
    c.CopyConsensus(pos, src, from, to);
    EXPECT_EQ(testsupport::Bases(c), "TT");
    EXPECT_EQ(Values(c.mConsensusQuality), (vector<int>{7, 7}));
  }
}

TEST(CopyConsensus, FromItselfCopiesFromASnapshot) {
  Contig c = WithQuality("ACGTACGT", {0, 1, 2, 3, 4, 5, 6, 7});
  c.CopyConsensus(0, c, 4, 7);  // cut to 4 columns, then filled from the old 4..7
  EXPECT_EQ(testsupport::Bases(c), "ACGT");
  EXPECT_EQ(Values(c.mConsensusQuality), (vector<int>{4, 5, 6, 7}));
}

// ---- Pad tail ----------------------------------------------------------------------

TEST(TrimPadTail, DropsTheTrailingPads) {
  struct Case {
    string consensus;
    vector<int> quality;
    string after;
    vector<int> afterQuality;
    int paddedBases;  // 9 when unchanged
  };
  const vector<Case> cases = {
      {"AC**", {30, 31, 0, 0}, "AC", {30, 31}, 2},
      {"AC**", {30, 31}, "AC", {30, 31}, 2},
      {"A*C**", {30}, "A*C", {30, 0, 0}, 3},  // a short record is extended with 0
      {"***", {0, 0, 0}, "", {}, 0},
      {"AC*G", {1, 2, 0, 3}, "AC*G", {1, 2, 0, 3}, 9},
      {"", {}, "", {}, 9},
  };
  for (const auto& k : cases) {
    Contig c = WithQuality(k.consensus, k.quality);
    c.mNumPaddedBases = 9;
    c.TrimPadTail();
    EXPECT_EQ(testsupport::Bases(c), k.after) << k.consensus;
    EXPECT_EQ(Values(c.mConsensusQuality), k.afterQuality) << k.consensus;
    EXPECT_EQ(c.mNumPaddedBases, k.paddedBases) << k.consensus;
  }
}

// ---- Reverse complement ----------------------------------------------------------

namespace {

// Ten columns; r1 on columns 0..3, r2 on columns 5..9 with a pad.
Contig TenColumns() {
  Contig c = MakeContig("ACGTTGCA*C", {{"r1", 1, "ACGT", 'U'}, {"r2", 6, "GCA*C", 'C'}});
  c.mConsensusQuality = testsupport::MakeQuality({1, 2, 3, 4, 5, 6, 7, 8, 0, 10});
  c.mReadQuality.push_back(testsupport::MakeQuality({10, 11, 12, 13}));
  c.mReadQuality.push_back(testsupport::MakeQuality({20, 21, 22, 0, 24}));
  return c;
}

}  // namespace

TEST(ReverseComplementContig, MirrorsConsensusReadsStartsAndFlags) {
  Contig c = TenColumns();
  StreamCapture err(std::cerr);
  c.ReverseComplementContig();
  EXPECT_EQ(err.Text(), "");
  EXPECT_EQ(testsupport::Bases(c), "G*TGCAACGT");
  EXPECT_EQ(Values(c.mConsensusQuality), (vector<int>{10, 0, 8, 7, 6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(testsupport::Bases(c.mReads[0]), "ACGT");
  EXPECT_EQ(testsupport::Bases(c.mReads[1]), "G*TGC");
  EXPECT_EQ(c.mAlignStart, (vector<int>{7, 1}));  // 10 - 1 - 4 + 2 and 10 - 6 - 5 + 2
  EXPECT_EQ(c.mComplement, (vector<char>{'C', 'U'}));
  EXPECT_EQ(Values(c.mReadQuality[1]), (vector<int>{24, 0, 22, 21, 20}));
  // The segments are rebuilt for the new orientation.
  ASSERT_FALSE(c.mBaseSegments.empty());
  EXPECT_EQ(c.mBaseSegments[0].mStart, 1);
  EXPECT_EQ(c.mBaseSegments[0].mReadName, "r2");
  EXPECT_EQ(c.mNumBaseSeqs, static_cast<int>(c.mBaseSegments.size()));

  c.ReverseComplementContig();
  const Contig original = TenColumns();
  EXPECT_EQ(testsupport::Bases(c), testsupport::Bases(original));
  EXPECT_EQ(c.mAlignStart, original.mAlignStart);
  EXPECT_EQ(c.mComplement, original.mComplement);
  EXPECT_EQ(Values(c.mReadQuality[1]), Values(original.mReadQuality[1]));
}

TEST(ReverseComplementContig, ReadsWithoutQualityAreReported) {
  Contig c = TenColumns();
  c.mReadQuality[0].clear();
  c.mReadQuality.pop_back();
  StreamCapture err(std::cerr);
  c.ReverseComplementContig();
  EXPECT_EQ(err.Text(),
            "WARNING: r1 has no quality in RCContig().\n"
            "WARNING: There are 1 read qualities and 2 reads.\n");
  EXPECT_EQ(c.mAlignStart, (vector<int>{7, 1}));
}

// ---- Merging -----------------------------------------------------------------------

namespace {

SequenceQuality Flat(int length, int value) {
  return testsupport::MakeQuality(vector<int>(static_cast<std::size_t>(length), value));
}

Contig Placed(const string& consensus, const vector<testsupport::HandRead>& reads, int quality) {
  Contig c = MakeContig(consensus, reads);
  c.mConsensusQuality = Flat(static_cast<int>(consensus.size()), 7);
  for (const auto& read : reads)
    c.mReadQuality.push_back(Flat(static_cast<int>(read.bases.size()), quality));
  c.RebuildTemplateInfo();
  return c;
}

}  // namespace

TEST(MergeContigRight, TheOtherReadsLandAtTheOffsetAndOnlyColumnsFromThereAreRecomputed) {
  Contig c = Placed(string(100, 'G'), {{"own", 1, string(100, 'C')}}, 30);
  Contig other = Placed("TTTTTTTTTT", {{"o1", 1, "TTTTTTTTTT"}, {"o2", 5, "TTTTTT"}}, 20);
  StreamCapture out(std::cout);
  c.MergeContigRight(other, 100);
  EXPECT_EQ(out.Text(), "");
  EXPECT_EQ(other.mAlignStart, (vector<int>{101, 105}));  // raised in the other contig
  EXPECT_EQ(c.mAlignStart, (vector<int>{1, 101, 105}));
  ASSERT_EQ(c.size(), 110);
  // Columns left of the offset keep their bases and qualities.
  EXPECT_EQ(string(c.begin(), c.begin() + 100), string(100, 'G'));
  EXPECT_EQ(c.mConsensusQuality[99], 7);
  EXPECT_EQ(string(c.begin() + 100, c.end()), "TTTTTTTTTT");
  EXPECT_EQ(c.mConsensusQuality[100], 20);
  EXPECT_EQ(c.mConsensusQuality[105], 40);
  EXPECT_EQ(c.mNumPaddedBases, 110);
  EXPECT_EQ(c.mNumReads, 3);
  EXPECT_EQ(c.mNumBaseSeqs, static_cast<int>(c.mBaseSegments.size()));
  // Neither contig had QA lines, and the copied reads get none either.
  EXPECT_TRUE(c.mQALines.empty());
  EXPECT_EQ(readarrays::FirstDisagreement(c, readarrays::Stage::kAsRead), "");
  EXPECT_EQ(other.mReads.size(), 2u);  // the other contig keeps its reads
}

// Columns that the resize adds and no recomputation reaches hold pads of
// quality 0, never characters of code 0.
TEST(MergeContigRight, ColumnsBetweenTheEndAndTheOffsetArePads) {
  Contig c = Placed("GGGG", {{"own", 1, "GGGG"}}, 30);
  Contig other = Placed("AA", {{"o", 1, "AA"}}, 30);
  c.MergeContigRight(other, 8);
  EXPECT_EQ(testsupport::Bases(c), "GGGG****AA");
  EXPECT_EQ(Values(c.mConsensusQuality), (vector<int>{7, 7, 7, 7, 0, 0, 0, 0, 30, 30}));
}

TEST(MergeContigRight, WithItselfChangesNothing) {
  Contig c = Placed("GGGG", {{"own", 1, "GGGG"}}, 30);
  const Contig before = c;
  StreamCapture err(std::cerr);
  c.MergeContigRight(c, 2);
  EXPECT_EQ(err.Text(), "ERROR: MergeContigRight: Contig1 cannot be merged into itself.\n");
  EXPECT_EQ(testsupport::FirstDifference(c, before), "");
}

// Every read of the other contig is copied, whatever its name: two reads of
// one name, and a read the index never held. Where names repeat, the index
// and template maps are those a rebuild from the merged reads gives.
TEST(MergeContigRight, EveryReadOfTheOtherIsCopiedWhateverItsName) {
  Contig c = Placed("GGGG", {{"own", 1, "GGGG", 'U', "TEMPLATE: t0 "}}, 30);
  Contig other = Placed(
      "ACGTAC",
      {{"d", 1, "ACG", 'U', "TEMPLATE: ta "}, {"d", 4, "TAC", 'C', "TEMPLATE: tb DIRECTION: rev"}},
      30);
  SequenceVector appended;
  appended.push_back(testsupport::MakeSequence("AC", "new"));
  vector<int> starts{5};
  other.AddReadsNoBS(appended, starts);
  StreamCapture out(std::cout);
  StreamCapture err(std::cerr);
  c.MergeContigRight(other, 10);
  EXPECT_EQ(out.Text().find("Can't move"), string::npos);
  EXPECT_EQ(testsupport::ReadNames(c), (vector<string>{"own", "d", "d", "new"}));
  EXPECT_EQ(c.mAlignStart, (vector<int>{1, 11, 14, 15}));
  EXPECT_EQ(testsupport::Bases(c.mReads[1]), "ACG");
  EXPECT_EQ(testsupport::Bases(c.mReads[2]), "TAC");
  Contig rebuilt = c;
  rebuilt.RebuildTemplateInfo();
  EXPECT_EQ(testsupport::FirstDifference(c, rebuilt), "");
  const auto [first, last] = c.mTemplateReads.equal_range("ta");
  ASSERT_NE(first, last);
  EXPECT_EQ(first->second, 1);
  EXPECT_EQ(c.mReadDirection[2], 1);
}
