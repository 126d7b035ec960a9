// Padded <-> depadded maps of Sequence: contents, extrapolation and caching.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RequireFixtures.h"
#include "Sequence.h"
#include "SequenceBuilders.h"

using testsupport::MakeSequence;

// Each padded position maps to the 1-based count of real bases up to and including it, so
// A,C,*,G,-,T give 1,2,2,3,3,4. The depadded map holds 0 in slot 0 and then each base's padded
// index: A at 0, C at 1, G at 3, T at 5.
TEST(SequencePositionMaps, BuildsBothMapsCountingStarAndDashAsPads) {
  Sequence s = MakeSequence("AC*G-T");
  s.ComputeDepadded2Padded();
  EXPECT_EQ(s.mPadded2Depadded, (std::vector<int>{1, 2, 2, 3, 3, 4}));
  EXPECT_EQ(s.mDepadded2Padded, (std::vector<int>{0, 0, 1, 3, 5}));

  // With a leading pad the first base sits at padded 1, so the depadded map reads 0, 1, 2.
  Sequence leadingPad = MakeSequence("*AC");
  leadingPad.ComputeDepadded2Padded();
  EXPECT_EQ(leadingPad.mPadded2Depadded, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(leadingPad.mDepadded2Padded, (std::vector<int>{0, 1, 2}));
}

// Below the maps both directions shift by one, as if every position were a base: padded -5 gives
// -4, and depadded 0 gives -1 rather than slot 0. Past the end they carry on from the last entry:
// padded 8 is 4 + (8 - 5) = 7, and depadded 6 is 5 + (6 - 4) = 7.
TEST(SequencePositionMaps, ConversionsExtrapolateBeyondBothEnds) {
  Sequence s = MakeSequence("AC*G-T");
  const std::vector<std::pair<int, int>> padded = {{2, 2}, {-1, 0}, {-5, -4}, {5, 4}, {8, 7}};
  for (const auto& [p, d] : padded) EXPECT_EQ(s.Padded2Depadded(p), d) << "p=" << p;
  const std::vector<std::pair<int, int>> depadded = {{3, 3}, {0, -1}, {1, 0}, {4, 5}, {6, 7}};
  for (const auto& [d, p] : depadded) EXPECT_EQ(s.Depadded2Padded(d), p) << "d=" << d;
}

// For ACGT, padded INT_MAX would be 4 + (INT_MAX - 3) and depadded INT_MIN would be INT_MIN - 1,
// so both are held at the int limit. The other two stay in range as INT_MIN + 1 and 3 + (INT_MAX -
// 4).
TEST(SequencePositionMaps, ExtremeArgumentsSaturateInsteadOfOverflowing) {
  Sequence s = MakeSequence("ACGT");
  EXPECT_EQ(s.Padded2Depadded(INT_MIN), INT_MIN + 1);
  EXPECT_EQ(s.Padded2Depadded(INT_MAX), INT_MAX);
  EXPECT_EQ(s.Depadded2Padded(INT_MIN), INT_MIN);
  EXPECT_EQ(s.Depadded2Padded(INT_MAX), INT_MAX - 1);
}

// With no bases every conversion uses the one-for-one shift, p + 1 and d - 1, and building the
// depadded map leaves it without even slot 0.
TEST(SequencePositionMaps, EmptySequenceMapsOneForOne) {
  Sequence s;
  for (int p : {-3, -1, 0, 4}) EXPECT_EQ(s.Padded2Depadded(p), p + 1);
  for (int d : {-3, 0, 1, 4}) EXPECT_EQ(s.Depadded2Padded(d), d - 1);
  s.ComputeDepadded2Padded();
  EXPECT_TRUE(s.mDepadded2Padded.empty());

  // Bases added later get a real map on the next conversion.
  s.ConcatenateCString("*AC");
  // The empty map is built for *AC on this call, which places base 1 at padded 1.
  EXPECT_EQ(s.Depadded2Padded(1), 1);
  EXPECT_EQ(s.Padded2Depadded(0), 0);
}

// With only pads every padded position counts 0 bases, so padded 3 extrapolates to 0 + 1, and
// depadded 0 takes the below-range rule, 0 - 1.
TEST(SequencePositionMaps, AllPadsMapToDepaddedZero) {
  Sequence s = MakeSequence("**-");
  EXPECT_EQ(s.Padded2Depadded(2), 0);
  EXPECT_EQ(s.Padded2Depadded(3), 1);
  EXPECT_EQ(s.Depadded2Padded(0), -1);
  EXPECT_EQ(s.Depadded2Padded(1), 1);
}

// The first conversions build the maps, which are then kept. After G overwrites the pad, fresh
// maps would give padded 2 as 3 and depadded 2 as 1, yet both calls still answer 2.
TEST(SequencePositionMaps, CachesFollowTheirRebuildRules) {
  Sequence s = MakeSequence("A*C");
  EXPECT_EQ(s.Depadded2Padded(2), 2);
  EXPECT_EQ(s.Padded2Depadded(2), 2);

  // Same length, different pads: neither map notices.
  s[1] = 'G';
  EXPECT_EQ(s.Padded2Depadded(2), 2);
  EXPECT_EQ(s.Depadded2Padded(2), 2);

  // A length change rebuilds only the padded-to-depadded map.
  s.ConcatenateCString("**T");
  // The bases are now AGC**T, so the padded map counts 1,2,3,3,3,4; depadded 2 still gives the old
  // answer, 2.
  EXPECT_EQ(s.Padded2Depadded(2), 3);
  EXPECT_EQ(s.Padded2Depadded(5), 4);
  EXPECT_EQ(s.Depadded2Padded(2), 2);

  // An explicit rebuild brings the depadded map up to date.
  s.ComputePadded2Depadded();
  // After both rebuilds G is base 2 at padded 1, and T is base 4 at padded 5.
  s.ComputeDepadded2Padded();
  EXPECT_EQ(s.Depadded2Padded(2), 1);
  EXPECT_EQ(s.Depadded2Padded(4), 5);
}

// The copy is taken after the bases changed but without a rebuild, so its padded map is A*C's
// 1,1,2 rather than 1,2,3.
TEST(SequencePositionMaps, CopiesCarryTheMapsAsTheyStand) {
  Sequence s = MakeSequence("A*C");
  s.ComputeDepadded2Padded();
  s[1] = 'G';
  const Sequence copy = s;
  EXPECT_EQ(copy.mDepadded2Padded, s.mDepadded2Padded);
  EXPECT_EQ(copy.mPadded2Depadded, (std::vector<int>{1, 1, 2}));
}

// The BQ record of an ACE contig holds one value per non-pad consensus base,
// so the depadded length of the real consensus must match its BQ count.
TEST(SequencePositionMaps, RealConsensusMatchesItsQualityCount) {
  if (testsupport::SkipWithoutFixtures()) return;
  std::ifstream in(testsupport::Fixture("biopython/consed_sample.ace"));
  ASSERT_TRUE(in);
  std::string line;
  Sequence consensus;
  int paddedLength = 0;
  // rfind from position 0 tests for a prefix, so this skips ahead to the contig line that begins
  // with CO.
  while (std::getline(in, line) && line.rfind("CO ", 0) != 0) {
  }
  // The contig line holds the name, read into line and dropped, and then the padded consensus
  // length; the consensus lines after it run up to the first blank line.
  std::istringstream(line.substr(3)) >> line >> paddedLength;
  while (std::getline(in, line) && !line.empty()) consensus.ConcatenateString(line);
  while (std::getline(in, line) && line.rfind("BQ", 0) != 0) {
  }
  int qualities = 0;
  // The quality values after BQ, spread over lines up to a blank one, are counted one per integer.
  while (std::getline(in, line) && !line.empty()) {
    std::istringstream values(line);
    for (int q; values >> q;) ++qualities;
  }
  ASSERT_EQ(static_cast<int>(consensus.size()), paddedLength);

  const int last = paddedLength - 1;
  // Counting real bases through the last padded position counts all of them, which is the BQ
  // count. The reverse lookup gives back that last position only when the consensus does not end
  // in a pad.
  EXPECT_EQ(consensus.Padded2Depadded(last), qualities);
  EXPECT_EQ(consensus.Depadded2Padded(qualities), last);
  // Every non-pad position must come back to itself through the two conversions.
  for (int p = 0; p < paddedLength; ++p) {
    if (consensus[p] == '*') continue;
    ASSERT_EQ(consensus.Depadded2Padded(consensus.Padded2Depadded(p)), p);
  }
}
