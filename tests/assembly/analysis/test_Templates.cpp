// Template records, pair choice, template order, the three template arrays,
// mate tests, rebuilding the maps and the printout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "AceFile.h"
#include "HandMadeContig.h"
#include "OutputCapture.h"
#include "RequireFixtures.h"

using std::string;
using std::vector;
using testsupport::MakeContig;

namespace {

// Builds a read description naming the template, with any further keys (a direction or an insert
// size) after it; with no extra text the string ends in a space.
string Template(const string& name, const string& extra = "") {
  return "TEMPLATE: " + name + " " + extra;
}

// A consensus of n columns.
string Consensus(int n) { return string(static_cast<std::size_t>(n), 'A'); }

// A read of n characters.
string Bases(int n) { return string(static_cast<std::size_t>(n), 'C'); }

// 1 on columns first..last (inclusive), value elsewhere 0, over n columns.
vector<int> Ones(int n, int first, int last, int value = 1) {
  // The columns first..last must lie in 0..n-1, since the loop writes through an unchecked index.
  vector<int> v(static_cast<std::size_t>(n), 0);
  for (int c = first; c <= last; ++c) v[static_cast<std::size_t>(c)] = value;
  return v;
}

// A 'U' read at 1 and a 'C' read at 500, 100 characters each, on 700 columns.
Contig ProperPairContig(char flag1 = 'U', char flag2 = 'C') {
  // r1 covers keys 1..100 and r2 keys 500..599, so the pair spans most of the 700 columns and
  // leaves a gap of 399 keys between the mates; the flags can be changed to try the other
  // orientations.
  return MakeContig(Consensus(700),
                    {{"r1", 1, Bases(100), flag1, Template("t1")},
                     {"r2", 500, Bases(100), flag2, Template("t1", "DIRECTION: rev")}});
}

// Holds the three per-column template arrays of one contig, so a test can compare all of them
// after a single call.
struct Arrays {
  vector<int> coverage, bad, span;
};

// The order of calls matters: the template coverage builds its own list, while the bad coverage
// and the span both refill the contig's cached records, so the cache afterwards reflects the span
// call.
Arrays ComputeArrays(Contig& contig) {
  Arrays a;
  contig.GetTemplateCoverage(a.coverage);
  contig.GetBadTemplateCoverage(a.bad);
  contig.GetTemplateSpan(a.span);
  return a;
}

// Collects the template names in record order, for the tests that check the order of the records.
vector<string> RecordNames(const vector<TemplateInfo>& records) {
  vector<string> names;
  for (const TemplateInfo& t : records) names.push_back(t.mName);
  return names;
}

}  // namespace

TEST(TemplateRecords, ProperlyOrientedPair) {
  Contig contig = ProperPairContig();
  // The stale default record checks that the call empties the list before it fills it.
  vector<TemplateInfo> records{TemplateInfo{}};  // emptied first
  contig.GetTemplateInfo(records);
  ASSERT_EQ(records.size(), 1u);
  const TemplateInfo& t = records[0];
  EXPECT_EQ(t.mName, "t1");
  // The span is read 2's start plus its length minus read 1's start: 500 + 100 - 1 = 599.
  EXPECT_EQ(t.mSpan, 599);
  EXPECT_TRUE(t.mPaired);
  EXPECT_TRUE(t.mProperPair);
  EXPECT_EQ(t.mRead1Name, "r1");
  EXPECT_EQ(t.mRead1Direction, "fwd");
  EXPECT_EQ(t.mRead1Complement, 'U');
  EXPECT_EQ(t.mRead1Start, 1);
  EXPECT_EQ(t.mRead1Length, 100);
  EXPECT_EQ(t.mRead2Name, "r2");
  EXPECT_EQ(t.mRead2Direction, "rev");
  EXPECT_EQ(t.mRead2Complement, 'C');
  EXPECT_EQ(t.mRead2Start, 500);
  EXPECT_EQ(t.mRead2Length, 100);
  // No INSERT_SIZE key in either description, so the insert size stays 0.
  EXPECT_EQ(t.mInsertSize, 0);

  const Arrays a = ComputeArrays(contig);
  EXPECT_EQ(a.coverage, Ones(700, 1, 600));  // the 1-based starts serve as columns
  // The span array runs from read 1's end key, 1 + 100 = 101, up to one before read 2's start, 500
  // - 1 = 499.
  EXPECT_EQ(a.span, Ones(700, 101, 499));
  EXPECT_EQ(a.bad, vector<int>(700, 0));
  EXPECT_FALSE(contig.TemplateCoverIsZero());

  // A read without a recorded direction counts as "fwd" and is entered as 0.
  contig.mReadDirection.erase(contig.mReadDirection.find(1));
  // Read 2's direction entry is gone, so the record falls back to "fwd" and writes 0 into the
  // direction map for that read.
  contig.GetTemplateInfo(records);
  EXPECT_EQ(records.at(0).mRead2Direction, "fwd");
  ASSERT_EQ(contig.mReadDirection.count(1), 1u);
  EXPECT_EQ(contig.mReadDirection[1], 0);
}

// A pair counts as proper only when read 1 is 'U' and read 2 is 'C'; each of these three
// orientations is paired but improper.
TEST(TemplateRecords, WronglyOrientedPairsCountAsBadTemplates) {
  for (const auto& [flag1, flag2] :
       vector<std::pair<char, char>>{{'C', 'U'}, {'U', 'U'}, {'C', 'C'}}) {
    Contig contig = ProperPairContig(flag1, flag2);
    const Arrays a = ComputeArrays(contig);
    ASSERT_EQ(contig.mTemplateInfo.size(), 1u);
    EXPECT_TRUE(contig.mTemplateInfo[0].mPaired);
    EXPECT_FALSE(contig.mTemplateInfo[0].mProperPair);
    // An improper pair fills the bad array over the same keys a proper pair would fill in the
    // coverage, and it adds nothing to the coverage or the span.
    EXPECT_EQ(a.bad, Ones(700, 1, 600)) << flag1 << flag2;
    EXPECT_EQ(a.coverage, vector<int>(700, 0));
    EXPECT_EQ(a.span, vector<int>(700, 0));
    // The zero test follows the proper-pair coverage alone, so a contig whose only pair is
    // improper counts as zero.
    EXPECT_TRUE(contig.TemplateCoverIsZero());
  }
}

// Read 1 is chosen by start and not by list order, and the orientation test then uses that order:
// left 'U' then right 'C' makes a proper pair.
TEST(TemplateRecords, ReadOneIsTheReadWithTheSmallerStart) {
  // Listed right read first: the record still starts with the left read.
  Contig swapped = MakeContig(Consensus(700), {{"right", 500, Bases(100), 'C', Template("t")},
                                               {"left", 1, Bases(100), 'U', Template("t")}});
  vector<TemplateInfo> records;
  swapped.GetTemplateInfo(records);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].mRead1Name, "left");
  EXPECT_TRUE(records[0].mProperPair);

  // Equal starts keep the first entry of the template's range as read 1.
  Contig equal = MakeContig(Consensus(300), {{"c", 10, Bases(50), 'C', Template("t")},
                                             {"u", 10, Bases(50), 'U', Template("t")}});
  equal.GetTemplateInfo(records);
  ASSERT_EQ(records.size(), 1u);
  // Both reads start at 10, so "c", the first entry, stays read 1, and because read 1 is then 'C'
  // the pair is not proper.
  EXPECT_EQ(records[0].mRead1Name, "c");
  EXPECT_FALSE(records[0].mProperPair);
}

// Read a covers keys 1..100 and b covers 51..150, so the mates overlap on 51..100.
TEST(TemplateRecords, OverlappingMatesGiveANegativeSpan) {
  Contig contig = MakeContig(Consensus(300), {{"a", 1, Bases(100), 'U', Template("t")},
                                              {"b", 51, Bases(100), 'C', Template("t")}});
  const Arrays a = ComputeArrays(contig);
  // 51 + 100 - 1 = 150, the same span rule as for a pair with a gap between its mates.
  EXPECT_EQ(contig.mTemplateInfo.at(0).mSpan, 150);
  // When read 2 starts before read 1's end key, the span runs backwards and marks the overlap with
  // -1 instead of 1.
  EXPECT_EQ(a.span, Ones(300, 51, 100, -1));
  EXPECT_EQ(a.coverage, Ones(300, 1, 151));

  // Read 2 directly behind read 1's last character: nothing.
  Contig adjacent = MakeContig(Consensus(300), {{"a", 1, Bases(100), 'U', Template("t")},
                                                {"b", 101, Bases(100), 'C', Template("t")}});
  // b starts at key 101, exactly read 1's end key, so the span range is empty and no column
  // changes.
  EXPECT_EQ(ComputeArrays(adjacent).span, vector<int>(300, 0));
}

// Template "left" runs from a clamped key 0 to b's end key 70, past the last column; "off" begins
// at key 50, equal to the consensus length, so it adds nothing.
TEST(TemplateRecords, KeysAreClampedAtZeroAndCutAtTheConsensusEnd) {
  Contig contig = MakeContig(Consensus(50), {{"a", -5, Bases(20), 'U', Template("left")},
                                             {"b", 40, Bases(30), 'C', Template("left")},
                                             {"c", 50, Bases(5), 'U', Template("off")},
                                             {"d", 60, Bases(5), 'C', Template("off")}});
  vector<int> coverage;
  contig.GetTemplateCoverage(coverage);
  // "left" starts at key 0 and ends past column 49; "off" starts at key 50.
  EXPECT_EQ(coverage, vector<int>(50, 1));
}

// A template with only one read becomes an unpaired record, and "other" has no template and gets
// no record at all.
TEST(TemplateRecords, LoneReadGivesAnUnpairedRecordThatCountsNowhere) {
  Contig contig =
      MakeContig(Consensus(100), {{"solo", 5, Bases(40), 'U', Template("t9", "INSERT_SIZE: 2000")},
                                  {"other", 1, Bases(10), 'U'}});
  const Arrays a = ComputeArrays(contig);
  ASSERT_EQ(contig.mTemplateInfo.size(), 1u);
  const TemplateInfo& t = contig.mTemplateInfo[0];
  EXPECT_FALSE(t.mPaired);
  EXPECT_FALSE(t.mProperPair);
  // For a lone read the span is simply its length, 40.
  EXPECT_EQ(t.mSpan, 40);
  EXPECT_EQ(t.mRead1Name, "solo");
  EXPECT_TRUE(t.mRead2Name.empty());
  EXPECT_TRUE(t.mRead2Direction.empty());
  // The insert size is taken from the description even for an unpaired record.
  EXPECT_EQ(t.mInsertSize, 2000);
  EXPECT_EQ(a.coverage, vector<int>(100, 0));
  EXPECT_EQ(a.bad, vector<int>(100, 0));
  EXPECT_EQ(a.span, vector<int>(100, 0));
  EXPECT_FALSE(contig.HasMateInContig("solo"));
  EXPECT_FALSE(contig.HasGoodMateInContig("solo"));
}

// Each case sets a different text after the template name; only a number directly behind
// "INSERT_SIZE:", with or without a space, sets the size, and it may be negative.
TEST(TemplateRecords, InsertSizeIsTheNumberBehindTheKey) {
  const vector<std::pair<string, int>> cases{{"INSERT_SIZE: 2000", 2000},
                                             {"INSERT_SIZE:2500", 2500},
                                             {"INSERT_SIZE:-40", -40},
                                             {"no size here", 0},
                                             {"INSERT_SIZE:", 0}};
  for (const auto& [text, expected] : cases) {
    Contig contig = MakeContig(Consensus(10), {{"r", 1, "AC", 'U', Template("t", text)}});
    vector<TemplateInfo> records;
    contig.GetTemplateInfo(records);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].mInsertSize, expected) << text;
  }
}

// The gap of a U read u and a C read c is c's start - 1 - (u's start + u's length); U1 with C1
// gives 400 - 1 - 101 = 298, U2 gives 400 - 1 - 150 = 249, and "far" gives -19701.
TEST(TemplatePairChoice, WidestOutwardGapWins) {
  Contig contig = MakeContig(Consensus(600), {{"U1", 1, Bases(100), 'U'},
                                              {"U2", 50, Bases(100), 'U'},
                                              {"C1", 400, Bases(100), 'C'},
                                              {"C2", 400, Bases(100), 'C'},
                                              {"far", 20000, Bases(100), 'U'}});
  struct Case {
    const char* what;
    vector<int> reads;
    vector<int> chosen;
    int gap;
  };
  // Each case lists read indexes as a template would pass them; the chosen list holds the U read
  // first and then its partner, and the gap is 0 when no pair is found.
  const vector<Case> cases{
      {"g 298 for U1 beats 249 for U2", {0, 1, 2}, {0, 2}, 298},
      {"U-list order does not matter when one is wider", {1, 2, 0}, {0, 2}, 298},
      {"the first of two equal partners", {0, 3, 2}, {0, 3}, 298},
      {"no C read", {0, 1}, {}, 0},
      {"no U read", {2, 3}, {}, 0},
      {"a gap of -9999 or less is never chosen", {4, 2}, {}, 0},
      {"indexes of no read are dropped", {-1, 0, 99, 2}, {0, 2}, 298},
  };
  for (const Case& c : cases) {
    vector<int> reads = c.reads;
    int gap = -1;
    contig.ChooseBestTemplatePair(reads, gap);
    EXPECT_EQ(reads, c.chosen) << c.what;
    EXPECT_EQ(gap, c.gap) << c.what;
  }
}

// The pair choice as written: every U read against every C read, the best
// gap of each U read first, then the U read with the widest one.
void QuadraticBestPair(const Contig& contig, vector<int>& reads, int& gap) {
  // Reference version for the random test below; it puts any flag other than 'U' in the C list and
  // skips indexes that name no read.
  const int usable = static_cast<int>(contig.mReads.size());
  vector<int> us, cs;
  for (const int r : reads) {
    if (r < 0 || r >= usable) continue;
    (contig.mComplement[r] == 'U' ? us : cs).push_back(r);
  }
  reads.clear();
  gap = 0;
  // Both the best gap of each U read and the chosen gap begin at -9999 and move only on a strictly
  // larger gap, so a gap of -9999 or less is never taken and ties keep the earlier read.
  std::int64_t chosenGap = -9999;
  for (const int u : us) {
    std::int64_t best = -9999;
    int partner = -1;
    for (const int c : cs) {
      // The sum is done in 64 bits so that starts near the int limits do not overflow; for example
      // INT_MAX - 1 - (INT_MIN + 1) does not fit in an int.
      const std::int64_t g = std::int64_t{contig.mAlignStart[c]} - 1 -
                             (std::int64_t{contig.mAlignStart[u]} +
                              static_cast<std::int64_t>(contig.mReads[u].size()));
      if (g > best) {
        best = g;
        partner = c;
      }
    }
    if (partner >= 0 && best > chosenGap) {
      chosenGap = best;
      reads = {u, partner};
    }
  }
  // The 64-bit gap is clamped to the int range only when a pair was found; otherwise the gap stays
  // 0 and the list stays empty.
  if (!reads.empty())
    gap = static_cast<int>(std::clamp<std::int64_t>(chosenGap, std::numeric_limits<int>::min(),
                                                    std::numeric_limits<int>::max()));
}

TEST(TemplatePairChoice, AgreesWithComparingEveryPairOnRandomTemplates) {
  // A fixed seed makes every run draw the same 3000 layouts, so a failing round number can be
  // replayed.
  std::mt19937 random(20);
  const vector<char> flags{'U', 'U', 'C', 'C', 'x', '\0'};
  const vector<int> extremeStarts{std::numeric_limits<int>::min(), -20000, 0,
                                  std::numeric_limits<int>::max()};
  for (int round = 0; round < 3000; ++round) {
    // Few distinct starts and lengths, so equal gaps and equal partners are common.
    const int readCount = 1 + static_cast<int>(random() % 12);
    vector<testsupport::HandRead> layout;
    for (int r = 0; r < readCount; ++r) {
      // One read in eight takes an extreme start; the rest start on multiples of 10 from -100 to
      // 290, with lengths 1, 31, 61 or 91, so equal gaps are frequent.
      const int start = random() % 8 == 0 ? extremeStarts[random() % extremeStarts.size()]
                                          : static_cast<int>(random() % 40) * 10 - 100;
      layout.push_back({"r" + std::to_string(r), start,
                        Bases(1 + static_cast<int>(random() % 4) * 30),
                        flags[random() % flags.size()]});
    }
    Contig contig = MakeContig(Consensus(10), layout);
    vector<int> reads;
    // The indexes range from -1 to readCount, so the lists contain indexes that name no read,
    // repeated indexes and flags that are neither 'U' nor 'C'.
    const int entries = static_cast<int>(random() % 10);
    for (int e = 0; e < entries; ++e)
      reads.push_back(static_cast<int>(random() % (readCount + 2)) - 1);

    vector<int> expected = reads, actual = reads;
    int expectedGap = -1, actualGap = -1;
    QuadraticBestPair(contig, expected, expectedGap);
    contig.ChooseBestTemplatePair(actual, actualGap);
    ASSERT_EQ(actual, expected) << "round " << round;
    ASSERT_EQ(actualGap, expectedGap) << "round " << round;
  }
}

// With three reads GetTemplateInfo reduces the template to one pair; U1's gap of 298 beats U2's
// 249, giving a proper U1/C record.
TEST(TemplatePairChoice, TemplatesOfThreeReadsAreReducedToOnePair) {
  Contig contig = MakeContig(Consensus(600), {{"U1", 1, Bases(100), 'U', Template("t")},
                                              {"U2", 50, Bases(100), 'U', Template("t")},
                                              {"C", 400, Bases(100), 'C', Template("t")}});
  vector<TemplateInfo> records;
  contig.GetTemplateInfo(records);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].mRead1Name, "U1");
  EXPECT_EQ(records[0].mRead2Name, "C");
  EXPECT_TRUE(records[0].mProperPair);

  // Three 'U' reads: no pair, a message, no record; the other templates stay.
  Contig noPair = MakeContig(Consensus(600), {{"U1", 1, Bases(100), 'U', Template("t")},
                                              {"U2", 50, Bases(100), 'U', Template("t")},
                                              {"U3", 400, Bases(100), 'U', Template("t")},
                                              {"x", 1, Bases(10), 'U', Template("other")}});
  // The message goes to standard output, not standard error.
  testsupport::CaptureStdout();
  noPair.GetTemplateInfo(records);
  EXPECT_EQ(testsupport::GetCapturedStdout(),
            "ERROR: After ChooseBestTemplatePair, there are not 2 reads.\n");
  EXPECT_EQ(RecordNames(records), vector<string>{"other"});
}

// Ca and Cb give U the same gap of 298, so the entry order decides which C read is kept.
TEST(TemplatePairChoice, TiesAndInsertSizeFollowTheTemplateEntryOrder) {
  // A template's entries come as first recorded, then each later one directly
  // behind the first: reads 0, 2, 1. Of two equal partners the first of
  // that order wins.
  Contig tie = MakeContig(Consensus(600), {{"U", 1, Bases(100), 'U', Template("t")},
                                           {"Ca", 400, Bases(100), 'C', Template("t")},
                                           {"Cb", 400, Bases(100), 'C', Template("t")}});
  vector<TemplateInfo> records;
  tie.GetTemplateInfo(records);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].mRead2Name, "Cb");

  // The insert size comes from the first read of the chosen pair (the U read),
  // not from the first entry nor from read 1.
  Contig chosen = MakeContig(Consensus(600),
                             {{"C0", 400, Bases(100), 'C', Template("t", "INSERT_SIZE: 1000")},
                              {"U", 1, Bases(100), 'U', Template("t", "INSERT_SIZE: 3000")},
                              {"C2", 400, Bases(100), 'C', Template("t", "INSERT_SIZE: 2000")}});
  chosen.GetTemplateInfo(records);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].mRead2Name, "C0");
  // The entry order here is C0, C2, U; C0 and C2 tie, so C0 is the partner, and the size 3000
  // comes from U, the first of the chosen pair.
  EXPECT_EQ(records[0].mInsertSize, 3000);

  Contig pair = MakeContig(Consensus(700),
                           {{"right", 500, Bases(100), 'C', Template("t", "INSERT_SIZE: 1500")},
                            {"left", 1, Bases(100), 'U', Template("t", "INSERT_SIZE: 900")}});
  pair.GetTemplateInfo(records);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].mRead1Name, "left");
  // A two-read template keeps its entry order as the pair, so "right", the first entry, gives 1500
  // even though "left" is read 1.
  EXPECT_EQ(records[0].mInsertSize, 1500);
}

// The records follow the hash buckets of the template names, not the order the reads were recorded
// in and not the name order.
TEST(TemplateOrder, RecordsFollowTheHashOrderOfTheTemplateNames) {
  // BasicStringHashF modulo 193: t1 50, t2 51, A 65, abc 119, zz 153.
  Contig contig = MakeContig(Consensus(100), {{"r1", 1, "A", 'U', Template("zz")},
                                              {"r2", 1, "A", 'U', Template("t2")},
                                              {"r3", 1, "A", 'U', Template("A")},
                                              {"r4", 1, "A", 'U', Template("abc")},
                                              {"r5", 1, "A", 'U', Template("t1")}});
  vector<TemplateInfo> records;
  contig.GetTemplateInfo(records);
  EXPECT_EQ(RecordNames(records), (vector<string>{"t1", "t2", "A", "abc", "zz"}));

  // "a" and "2(" share bucket 97: the name recorded first comes first.
  for (const auto& names : vector<vector<string>>{{"a", "2("}, {"2(", "a"}}) {
    Contig shared = MakeContig(Consensus(10), {{"p", 1, "A", 'U', Template(names[0])},
                                               {"q", 1, "A", 'U', Template(names[1])}});
    shared.GetTemplateInfo(records);
    EXPECT_EQ(RecordNames(records), names);
  }
}

TEST(TemplateCache, RefilledOnlyBySpanAndBadCoverage) {
  Contig contig = ProperPairContig();
  vector<int> coverage;
  // The template coverage works on a list of its own and leaves the cached records empty.
  contig.GetTemplateCoverage(coverage);
  EXPECT_TRUE(contig.mTemplateInfo.empty());
  EXPECT_TRUE(contig.HasMateInContig("r1"));
  // HasMateInContig looks at the template maps, while HasGoodMateInContig reads the cached
  // records, so the two can disagree until the cache is filled.
  EXPECT_FALSE(contig.HasGoodMateInContig("r1"));  // the cache is still empty

  vector<int> span;
  contig.GetTemplateSpan(span);
  ASSERT_EQ(contig.mTemplateInfo.size(), 1u);
  EXPECT_TRUE(contig.HasGoodMateInContig("r1"));
  EXPECT_TRUE(contig.HasGoodMateInContig("r2"));

  // A change of flags shows only after the next refill.
  contig.mComplement[1] = 'U';
  // The cache still holds the proper record from before the flag change.
  EXPECT_TRUE(contig.HasGoodMateInContig("r1"));
  vector<int> bad;
  // Refills the cache from the current flags, which now form a U/U pair, so r1 no longer has a
  // good mate.
  contig.GetBadTemplateCoverage(bad);
  EXPECT_FALSE(contig.HasGoodMateInContig("r1"));

  // The other template operations work on lists of their own.
  contig.mComplement[1] = 'C';
  contig.GetTemplateCoverage(coverage);
  EXPECT_FALSE(contig.TemplateCoverIsZero());
  std::ostringstream os;
  // Neither the coverage nor the printout refills the cache, so it keeps the improper record
  // although the flags are proper again.
  contig.PrintTemplateInfo(os);
  ASSERT_EQ(contig.mTemplateInfo.size(), 1u);
  EXPECT_FALSE(contig.mTemplateInfo[0].mProperPair);
  EXPECT_FALSE(contig.HasGoodMateInContig("r1"));
}

TEST(TemplateMates, ReadWithoutATemplate) {
  Contig contig = MakeContig(Consensus(10), {{"plain", 1, "AC", 'U'}});
  testsupport::CaptureStderr();
  EXPECT_FALSE(contig.HasMateInContig("plain"));
  // Only HasMateInContig reports the missing template on standard error; the next check is silent.
  EXPECT_EQ(testsupport::GetCapturedStderr(),
            "plain does not have a template recorded in this contig.\n");
  testsupport::CaptureStderr();
  EXPECT_FALSE(contig.HasGoodMateInContig("plain"));
  EXPECT_EQ(testsupport::GetCapturedStderr(), "");
}

// With reads but no templates, every array is sized to the consensus length and filled with zeros.
TEST(TemplateArrays, ContigWithoutTemplatesOrColumns) {
  Contig contig = MakeContig(Consensus(20), {{"plain", 1, "AC", 'U'}});
  const Arrays a = ComputeArrays(contig);
  EXPECT_EQ(a.coverage, vector<int>(20, 0));
  EXPECT_EQ(a.bad, vector<int>(20, 0));
  EXPECT_EQ(a.span, vector<int>(20, 0));
  EXPECT_TRUE(contig.mTemplateInfo.empty());
  EXPECT_TRUE(contig.TemplateCoverIsZero());

  Contig empty = ProperPairContig();
  empty.clear();  // no consensus columns
  vector<int> coverage{5, 5}, bad{5, 5}, span{5, 5};
  // With no consensus columns the template coverage leaves the caller's vector alone, while the
  // bad and span arrays are emptied.
  empty.GetTemplateCoverage(coverage);
  empty.GetBadTemplateCoverage(bad);
  empty.GetTemplateSpan(span);
  EXPECT_EQ(coverage, (vector<int>{5, 5}));  // left as it was
  EXPECT_TRUE(bad.empty());
  EXPECT_TRUE(span.empty());
  // The span call refills the cache from the template maps even though there are no columns.
  EXPECT_EQ(empty.mTemplateInfo.size(), 1u);  // refilled all the same
  EXPECT_TRUE(empty.TemplateCoverIsZero());
}

TEST(TemplateArrays, MapEntriesNamingNoReadAreSkipped) {
  Contig contig = ProperPairContig();
  // Index 57 and both "ghost" entries lie outside 0..1, the only reads, so they are skipped;
  // "ghost" gets no record and t1 still pairs r1 with r2.
  contig.mTemplateReads.insert("t1", 57);
  contig.mTemplateReads.insert("ghost", -3);
  contig.mTemplateReads.insert("ghost", 2);
  const Arrays a = ComputeArrays(contig);
  EXPECT_EQ(RecordNames(contig.mTemplateInfo), vector<string>{"t1"});
  EXPECT_EQ(a.coverage, Ones(700, 1, 600));
}

TEST(TemplateBuilders, AddToTheGivenMapsWithoutEmptyingThem) {
  TemplateInfo proper;
  proper.mPaired = proper.mProperPair = true;
  proper.mRead1Start = -5;
  proper.mRead1Length = 10;
  proper.mRead2Start = 30;
  proper.mRead2Length = 20;
  TemplateInfo bad = proper;
  bad.mProperPair = false;
  TemplateInfo lone;
  vector<TemplateInfo> records{proper, bad, lone};
  Contig contig;
  Int2IntMap starts, ends;
  starts[0] = 4;
  // Only the proper record counts here: its start key -5 is clamped to 0, giving 4 + 1 = 5, and
  // its end key is 30 + 20 = 50; the improper and the lone records add nothing.
  contig.BuildTemplateStartEnd(records, starts, ends);
  EXPECT_EQ(starts[0], 5);
  EXPECT_EQ(ends[50], 1);
  EXPECT_EQ(starts.size(), 1u);
  Int2IntMap spanStarts, spanEnds;
  // The span runs from read 1's end key, -5 + 10 = 5, to one before read 2's start, 30 - 1 = 29.
  contig.BuildTemplateSpanStartEnd(records, spanStarts, spanEnds);
  EXPECT_EQ(spanStarts[5], 1);
  EXPECT_EQ(spanEnds[29], 1);
  Int2IntMap badStarts, badEnds;
  // The bad maps take only the paired record that is not proper, over the same clamped keys 0 and
  // 50.
  contig.BuildBadTemplateStartEnd(records, badStarts, badEnds);
  EXPECT_EQ(badStarts[0], 1);
  EXPECT_EQ(badEnds[50], 1);
}

// Rebuilding reads the current names and descriptions: r2 moves to template t7 with direction fwd,
// and a third read repeats the name r1.
TEST(TemplateRebuild, MapsFollowTheCurrentReadsAndDescriptions) {
  Contig contig = ProperPairContig();
  contig.mReads[1].mDescription = Template("t7", "DIRECTION: fwd");
  contig.mReads.push_back(testsupport::MakeSequence("AC", "r1"));  // a repeated name
  contig.mTemplateInfo.resize(3);
  contig.RebuildTemplateInfo();
  // A repeated name maps to its later index.
  EXPECT_EQ(contig.mReadIdxMap["r1"], 2);
  EXPECT_EQ(contig.mReadIdxMap["r2"], 1);
  EXPECT_EQ(contig.mReadTemplate["r2"], "t7");
  EXPECT_EQ(contig.mTemplateReads.count("t1"), 1u);
  EXPECT_EQ(contig.mTemplateReads.count("t7"), 1u);
  // The direction "fwd" is stored as 0.
  EXPECT_EQ(contig.mReadDirection[1], 0);
  EXPECT_EQ(contig.mTemplateInfo.size(), 3u);  // not touched
}

TEST(TemplatePrintout, ListsEachRecordThenTheTotals) {
  Contig contig = ProperPairContig();
  testsupport::AddRead(contig, {"r3", 10, Bases(50), 'C', Template("t2")});
  std::ostringstream os;
  contig.PrintTemplateInfo(os);
  // Each record prints as name and span, then each of its reads as name(direction,flag), start and
  // length; the average is the sum of the spans over the records, (599 + 50) / 2 = 324.5, and the
  // unpaired t2 counts as a pair.
  EXPECT_EQ(os.str(),
            "t1 (599)\tr1(fwd,U)\t1\t100\tr2(rev,C)\t500\t100\t\n"
            "t2 (50)\tr3(fwd,C)\t10\t50\t\n"
            "\nTotal pairs: 2\tAverage insert size: 324.5\n\n");

  std::ostringstream none;
  MakeContig(Consensus(5), {}).PrintTemplateInfo(none);
  // With no records the average is 0 / 0 and prints as nan.
  EXPECT_EQ(none.str(), "\nTotal pairs: 0\tAverage insert size: nan\n\n");
}

TEST(TemplatesOnRealFiles, SingletWithATemplateGivesOneUnpairedRecord) {
  if (testsupport::SkipWithoutFixtures()) return;
  AceFile ace;
  testsupport::LoadAce(ace, testsupport::Fixture("bioperl/singlet_w_CT.ace"));
  ASSERT_EQ(ace.size(), 1);
  Contig& contig = ace[0];
  vector<int> span;
  contig.GetTemplateSpan(span);
  // One unpaired record adds nothing to the span, so every one of the 934 columns stays 0.
  EXPECT_EQ(span, vector<int>(934, 0));
  ASSERT_EQ(contig.mTemplateInfo.size(), 1u);
  const TemplateInfo& t = contig.mTemplateInfo[0];
  EXPECT_EQ(t.mName, "rt21f229");
  EXPECT_EQ(t.mRead1Name, "rt21f229.x.scf");
  EXPECT_EQ(t.mRead1Direction, "fwd");
  EXPECT_EQ(t.mRead1Complement, 'U');
  EXPECT_EQ(t.mRead1Start, 1);
  EXPECT_EQ(t.mSpan, 934);
  EXPECT_FALSE(t.mPaired);
  EXPECT_TRUE(contig.TemplateCoverIsZero());
}

// Template t has mates at both int limits; in template u, c and d are 'U' and e is the only 'C'
// read, so the pair choice has to handle gaps that would overflow an int.
TEST(TemplateArrays, ExtremeAlignStartsStayWithinTheArrays) {
  const int kMax = std::numeric_limits<int>::max();
  const int kMin = std::numeric_limits<int>::min();
  Contig contig = MakeContig(Consensus(10), {{"a", kMin, Bases(5), 'U', Template("t")},
                                             {"b", kMax, Bases(5), 'C', Template("t")},
                                             {"c", kMax, Bases(5), 'U', Template("u")},
                                             {"d", kMin, Bases(5), 'U', Template("u")},
                                             {"e", 3, Bases(5), 'C', Template("u")}});
  const Arrays a = ComputeArrays(contig);
  EXPECT_EQ(RecordNames(contig.mTemplateInfo), (vector<string>{"t", "u"}));
  // a's start is INT_MIN and b's end is past INT_MAX, so the span is clamped to the int limit.
  EXPECT_EQ(contig.mTemplateInfo[0].mSpan, kMax);  // held at the int limit
  // "t" runs from key 0 past the end; "u" pairs d with e (c's gap is far
  // below -9999) and runs from key 0 to key 8, its span from 0 to 2.
  EXPECT_EQ(contig.mTemplateInfo[1].mRead1Name, "d");
  EXPECT_EQ(contig.mTemplateInfo[1].mRead2Name, "e");
  // Both templates start at the clamped key 0; t runs past the last column, while u ends at e's
  // end key 3 + 5 = 8, so column 9 holds only t.
  EXPECT_EQ(a.coverage, (vector<int>{2, 2, 2, 2, 2, 2, 2, 2, 2, 1}));
  // The span of t runs from the clamped key 0 past the last column; u adds its span on keys 0..2,
  // from d's clamped end key up to e's start minus one.
  EXPECT_EQ(a.span, (vector<int>{2, 2, 2, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(a.bad, vector<int>(10, 0));
  std::ostringstream os;
  contig.PrintTemplateInfo(os);
  EXPECT_FALSE(os.str().empty());
}
