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
#include "ReadArrays.h"
#include "SequenceBuilders.h"

using handmade::MakeContig;
using std::string;
using std::vector;
using testsupport::StreamCapture;

namespace {

vector<int> Values(const SequenceQuality& q) { return vector<int>(q.begin(), q.end()); }

Contig WithQuality(const string& consensus, const vector<int>& quality) {
  Contig c = MakeContig(consensus, {});
  c.mConsensusQuality = handmade::MakeQuality(quality);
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
      // Shifts that would leave the int range stop at its ends.
      {{INT_MIN, 10}, 0, {0, INT_MAX}, INT_MIN, 10},
  };
  for (const auto& k : cases) {
    Contig c = MakeContig("ACGT", {});
    for (const int s : k.starts) handmade::AddRead(c, {"r", s, "AC"});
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
    EXPECT_EQ(testseq::Bases(c), k.after) << k.pos << " " << k.from << " " << k.to;
    EXPECT_EQ(Values(c.mConsensusQuality), k.quality) << k.pos << " " << k.from << " " << k.to;
  }
}

TEST(CopyConsensus, ANegativePosOrFromPastToChangesNothing) {
  Contig src = WithQuality("ACGT", {1, 2, 3, 4});
  for (const auto& [pos, from, to] : vector<std::tuple<int, int, int>>{{-1, 0, 3}, {0, 5, 1}}) {
    Contig c = WithQuality("TT", {7, 7});
    c.CopyConsensus(pos, src, from, to);
    EXPECT_EQ(testseq::Bases(c), "TT");
    EXPECT_EQ(Values(c.mConsensusQuality), (vector<int>{7, 7}));
  }
}

TEST(CopyConsensus, FromItselfCopiesFromASnapshot) {
  Contig c = WithQuality("ACGTACGT", {0, 1, 2, 3, 4, 5, 6, 7});
  c.CopyConsensus(0, c, 4, 7);  // cut to 4 columns, then filled from the old 4..7
  EXPECT_EQ(testseq::Bases(c), "ACGT");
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
    EXPECT_EQ(testseq::Bases(c), k.after) << k.consensus;
    EXPECT_EQ(Values(c.mConsensusQuality), k.afterQuality) << k.consensus;
    EXPECT_EQ(c.mNumPaddedBases, k.paddedBases) << k.consensus;
  }
}
