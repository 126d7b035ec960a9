// The keeper of a contig's per-read arrays: appending, erasing, sizing; and
// the support checks of the arrays' agreement with the read-name index and
// template maps, which the editing tests and fuzzers lean on.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "AceFile.h"
#include "HandMadeContig.h"
#include "OutputCapture.h"
#include "ReadArrayChecks.h"
#include "ReadArrays.h"
#include "RequireFixtures.h"

namespace {

using namespace readarrays;
using testsupport::MakeSequence;
using testsupport::ReadNames;

// Three reads, two of them one template, as the ACE reader leaves them.
Contig AsRead() {
  Contig c =
      testsupport::MakeContig("ACGTACGTAC", {{"r1", 1, "ACGT", 'U', "TEMPLATE: t1 DIRECTION: fwd"},
                                             {"r2", 3, "GTAC", 'C', "TEMPLATE: t1 DIRECTION: rev"},
                                             {"r3", 5, "ACG", 'U', ""}});
  // Builds the read-name index now, because the Stage::kComplete check reports any read missing
  // from mReadIdxMap, while Stage::kAsRead accepts it, as the "read not indexed" case below shows.
  c.RebuildTemplateInfo();  // the read-name index, as the quality road builds it
  return c;
}

// The same with a distinct entry of read i in every lagging array.
Contig Complete() {
  // Gives read i the quality {10 + i}, trims i to 10 + i and the line "QA i", so read 1 carries
  // {11}, 1, 11 and "QA 1"; later tests trace these numbers after copying and erasing.
  Contig c = AsRead();
  for (int i = 0; i < 3; ++i) {
    c.mReadQuality.push_back(testsupport::MakeQuality({10 + i}));
    c.mReadTrimStart.push_back(i);
    c.mReadTrimEnd.push_back(10 + i);
    c.mQALines.push_back("QA " + std::to_string(i));
  }
  return c;
}

// Copies the quality values into a plain int vector so EXPECT_EQ can compare them and print both
// sides on failure.
std::vector<int> Values(const SequenceQuality& q) { return std::vector<int>(q.begin(), q.end()); }

// ---- Appending ------------------------------------------------------------------

TEST(AppendRead, WritesTheNewLastEntryOfEachArrayItIsGiven) {
  Contig c = AsRead();
  ReadEntries full(MakeSequence("TT", "r4"), 7, 'C');
  full.quality = testsupport::MakeQuality({30, 31});
  full.trim = ReadTrim{0, 1};
  full.qaLine = "QA 1 2 1 2";
  // AppendRead returns the index of the new read: three reads were there, so the fourth gets index
  // 3.
  EXPECT_EQ(AppendRead(c, full), 3u);

  EXPECT_EQ(ReadNames(c), (std::vector<std::string>{"r1", "r2", "r3", "r4"}));
  EXPECT_EQ(c.mAlignStart, (std::vector<int>{1, 3, 5, 7}));
  EXPECT_EQ(c.mComplement, (std::vector<char>{'U', 'C', 'U', 'C'}));
  // The lagging arrays reach the new read, the reads before it filled.
  ASSERT_EQ(c.mReadQuality.size(), 4u);
  // The three older reads, which had no lagging entries, are filled with an empty quality, trims
  // of 0 and an empty QA line before the new read's entries go at index 3.
  EXPECT_TRUE(c.mReadQuality[0].empty());
  EXPECT_EQ(Values(c.mReadQuality[3]), (std::vector<int>{30, 31}));
  EXPECT_EQ(c.mReadTrimStart, (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(c.mReadTrimEnd, (std::vector<int>{0, 0, 0, 1}));
  EXPECT_EQ(c.mQALines, (std::vector<std::string>{"", "", "", "QA 1 2 1 2"}));

  // Placement only: the lagging arrays stay one short.
  EXPECT_EQ(AppendRead(c, {MakeSequence("G", "r5"), 9, 'U'}), 4u);
  EXPECT_EQ(c.mReads.size(), 5u);
  EXPECT_EQ(c.mAlignStart.back(), 9);
  EXPECT_EQ(c.mReadQuality.size(), 4u);
  EXPECT_EQ(c.mQALines.size(), 4u);
  // Stage::kAsRead accepts lagging arrays shorter than the reads, even empty ones, and rejects
  // only longer ones.
  EXPECT_EQ(FirstDisagreement(c, Stage::kAsRead), "");
}

TEST(AppendRead, PlacementOutOfStepIsBroughtToTheReadsFirst) {
  Contig c = AsRead();
  c.mAlignStart.push_back(99);  // a surplus start
  c.mComplement.pop_back();     // a missing flag
  // Before appending, AppendRead cuts the surplus start 99 and fills the missing flag with
  // kFillComplement, so the new read's entries land at index 3 in both arrays.
  AppendRead(c, {MakeSequence("A", "r4"), 7, 'C'});
  EXPECT_EQ(c.mAlignStart, (std::vector<int>{1, 3, 5, 7}));
  EXPECT_EQ(c.mComplement, (std::vector<char>{'U', 'C', kFillComplement, 'C'}));
}

TEST(EntriesOf, CopyingAReadGivesTheDestinationExactlyOneMoreEntryEverywhere) {
  const Contig source = Complete();
  Contig destination = testsupport::MakeContig("ACGT", {{"d1", 1, "AC"}});
  destination.mReadTrimStart = {4, 4};  // longer than the reads: cut
  // EntriesOf gathers read 1's entry from every array of the source (r2, start 3, flag 'C',
  // quality {11}, trims 1 and 11, "QA 1"); appending it to a one-read contig returns index 1.
  EXPECT_EQ(AppendRead(destination, EntriesOf(source, 1)), 1u);

  EXPECT_EQ(ReadNames(destination), (std::vector<std::string>{"d1", "r2"}));
  EXPECT_EQ(destination.mReads[1].mDescription, "TEMPLATE: t1 DIRECTION: rev");
  EXPECT_EQ(destination.mAlignStart, (std::vector<int>{1, 3}));
  EXPECT_EQ(destination.mComplement, (std::vector<char>{'U', 'C'}));
  ASSERT_EQ(destination.mReadQuality.size(), 2u);
  EXPECT_TRUE(destination.mReadQuality[0].empty());
  EXPECT_EQ(Values(destination.mReadQuality[1]), (std::vector<int>{11}));
  // The surplus start trim {4, 4} is first cut to the one read's entry {4}, then 1 is appended;
  // the empty mReadTrimEnd is filled with 0 and then takes 11.
  EXPECT_EQ(destination.mReadTrimStart, (std::vector<int>{4, 1}));
  EXPECT_EQ(destination.mReadTrimEnd, (std::vector<int>{0, 11}));
  EXPECT_EQ(destination.mQALines, (std::vector<std::string>{"", "QA 1"}));

  // A source read without lagging entries hands on the fill values.
  const ReadEntries bare = EntriesOf(AsRead(), 2);
  EXPECT_EQ(bare.read.mName, "r3");
  ASSERT_TRUE(bare.quality && bare.trim && bare.qaLine);
  EXPECT_TRUE(bare.quality->empty());
  EXPECT_EQ(bare.trim->start, kFillTrim);
  EXPECT_EQ(bare.trim->end, kFillTrim);
  EXPECT_EQ(*bare.qaLine, "");
}

// ---- Erasing --------------------------------------------------------------------

TEST(EraseRead, LaterEntriesMoveDownInEveryArray) {
  Contig c = Complete();
  // Erasing read 1 drops r2's entry from all seven arrays, and r3's entries, such as quality {12}
  // and "QA 2", move down to index 1.
  EraseRead(c, 1);
  EXPECT_EQ(ReadNames(c), (std::vector<std::string>{"r1", "r3"}));
  EXPECT_EQ(c.mAlignStart, (std::vector<int>{1, 5}));
  EXPECT_EQ(c.mComplement, (std::vector<char>{'U', 'U'}));
  ASSERT_EQ(c.mReadQuality.size(), 2u);
  EXPECT_EQ(Values(c.mReadQuality[1]), (std::vector<int>{12}));
  EXPECT_EQ(c.mReadTrimStart, (std::vector<int>{0, 2}));
  EXPECT_EQ(c.mReadTrimEnd, (std::vector<int>{10, 12}));
  EXPECT_EQ(c.mQALines, (std::vector<std::string>{"QA 0", "QA 2"}));

  // The maps still hold the old indexes until they are rebuilt.
  EXPECT_EQ(FirstDisagreement(c, Stage::kComplete), "mReadIdxMap maps r2 to read 1, which is r3");
  c.RebuildTemplateInfo();
  EXPECT_EQ(FirstDisagreement(c, Stage::kComplete), "");
  EXPECT_EQ(c.mReadIdxMap["r3"], 1);
}

TEST(EraseRead, ArraysWithoutTheEntryStayAsTheyAre) {
  Contig c = AsRead();
  c.mReadQuality.resize(1);
  c.mQALines = {"QA a", "QA b"};
  // Read 2 has an entry in mReads, mAlignStart and mComplement only: the one-entry quality array
  // and the two QA lines are shorter than index 2 and are left as they are.
  EraseRead(c, 2);
  EXPECT_EQ(ReadNames(c), (std::vector<std::string>{"r1", "r2"}));
  EXPECT_EQ(c.mReadQuality.size(), 1u);
  EXPECT_EQ(c.mQALines, (std::vector<std::string>{"QA a", "QA b"}));

  // An index beyond every array is a no-op rather than an error.
  EraseRead(c, 5);  // no such read anywhere
  EXPECT_EQ(c.mReads.size(), 2u);
  EXPECT_EQ(c.mAlignStart.size(), 2u);
}

// Erasing a set of reads in one pass equals erasing them one at a time from
// the highest index down, arrays of every length included.
TEST(EraseReads, EqualsOneEraseReadPerMarkedReadHighestFirst) {
  // The empty mark erases nothing; the last mark is four long, so its index 3 names an entry that
  // exists only in the four-line mQALines, which EraseReads must still remove.
  const std::vector<std::vector<bool>> marks = {{},
                                                {true},
                                                {false, true},
                                                {true, false, true},
                                                {true, true, true},
                                                {false, false, true, true}};
  for (const std::vector<bool>& erased : marks) {
    Contig batch = Complete();
    batch.mReadQuality.resize(1);         // shorter than the reads
    batch.mQALines.push_back("QA more");  // longer than the reads
    Contig single = batch;
    EraseReads(batch, erased);
    // Counts j down from size - 1 to 0, so each single erase happens above all marks still to come
    // and does not shift their indexes.
    for (std::size_t j = erased.size(); j-- > 0;)
      if (erased[j]) EraseRead(single, j);
    EXPECT_EQ(ReadNames(batch), ReadNames(single));
    EXPECT_EQ(batch.mAlignStart, single.mAlignStart);
    EXPECT_EQ(batch.mComplement, single.mComplement);
    EXPECT_EQ(batch.mReadQuality.size(), single.mReadQuality.size());
    EXPECT_EQ(batch.mReadTrimStart, single.mReadTrimStart);
    EXPECT_EQ(batch.mReadTrimEnd, single.mReadTrimEnd);
    EXPECT_EQ(batch.mQALines, single.mQALines);
  }
}

TEST(CopyArrays, TheDestinationTakesAllSevenArraysAsTheyAre) {
  Contig from = Complete();
  from.mQALines.pop_back();
  Contig to = AsRead();
  to.mReadTrimEnd = {1, 2, 3, 4, 5};
  // CopyArrays replaces mReads, mAlignStart, mComplement, mReadQuality, both trim arrays and
  // mQALines with the source's, lengths included: the destination's five trim ends become three,
  // and the two QA lines for three reads are not corrected.
  CopyArrays(from, to);
  EXPECT_EQ(ReadNames(to), ReadNames(from));
  EXPECT_EQ(to.mReadQuality.size(), 3u);
  EXPECT_EQ(to.mReadTrimEnd, from.mReadTrimEnd);
  EXPECT_EQ(to.mQALines, from.mQALines);
  // Copying a contig onto itself must leave its arrays unchanged, not emptied.
  CopyArrays(to, to);
  EXPECT_EQ(to.mQALines.size(), 2u);
}

// ---- Sizing -----------------------------------------------------------------------

TEST(Resize, CutsOrFillsOnlyTheNamedArrays) {
  Contig c = Complete();
  // kTrims names only the two trim arrays; growing them from 3 to 5 appends kFillTrim to each and
  // leaves the reads alone.
  Resize(c, kTrims, 5);
  EXPECT_EQ(c.mReadTrimStart, (std::vector<int>{0, 1, 2, kFillTrim, kFillTrim}));
  EXPECT_EQ(c.mReadTrimEnd, (std::vector<int>{10, 11, 12, kFillTrim, kFillTrim}));
  EXPECT_EQ(c.mReads.size(), 3u);

  // kPlacement covers mReads, mAlignStart and mComplement; sizing them to 0 empties those three
  // while the lagging arrays keep their three entries.
  Resize(c, kPlacement, 0);
  EXPECT_TRUE(c.mReads.empty());
  EXPECT_TRUE(c.mAlignStart.empty());
  EXPECT_TRUE(c.mComplement.empty());
  EXPECT_EQ(c.mReadQuality.size(), 3u);
  EXPECT_EQ(c.mQALines.size(), 3u);
}

TEST(SizeToReads, KeepsTheEntriesThatFitAndFillsOrCutsTheRest) {
  Contig c = AsRead();
  c.mReadQuality.push_back(testsupport::MakeQuality({7}));
  // SizeToReads keeps the entry that fits (quality {7} for read 0) and fills reads 1 and 2 with
  // empty qualities.
  SizeToReads(c, kReadQuality);
  ASSERT_EQ(c.mReadQuality.size(), 3u);
  EXPECT_EQ(Values(c.mReadQuality[0]), (std::vector<int>{7}));
  EXPECT_TRUE(c.mReadQuality[2].empty());

  c.mQALines = {"a", "b", "c", "d"};
  // With kAllArrays, the four QA lines are cut to three and the empty trim arrays are filled to
  // three, so the index built by AsRead makes the contig agree at Stage::kComplete.
  SizeToReads(c, kAllArrays);
  EXPECT_EQ(c.mQALines, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(c.mReadTrimEnd.size(), 3u);
  EXPECT_EQ(FirstDisagreement(c, Stage::kComplete), "");
}

// The forms the AF and RD parsers use: both count the read index afresh in
// each run, so a run cuts what an earlier one left behind it.
TEST(ParserForms, PlaceReadAndStartReadSetEntryIOfAnArrayOfIPlusOne) {
  Contig c = AsRead();
  // PlaceRead(c, i, ...) sets entry i and sizes the named arrays to i + 1: with i = 0 the reads,
  // starts and flags are all cut to one entry, and read 0 keeps its sequence.
  PlaceRead(c, 0, -4, 'C');
  EXPECT_EQ(ReadNames(c), (std::vector<std::string>{"r1"}));  // the read entry is kept
  EXPECT_EQ(c.mAlignStart, (std::vector<int>{-4}));
  EXPECT_EQ(c.mComplement, (std::vector<char>{'C'}));
  // Placing read 2 grows the arrays to three, and the skipped read 1 gets kFillAlignStart.
  PlaceRead(c, 2, 8, 'U');
  EXPECT_EQ(c.mAlignStart, (std::vector<int>{-4, kFillAlignStart, 8}));
  EXPECT_EQ(c.mReads.size(), 3u);

  // StartRead(c, 1) sizes mReads to two and resets entry 1 to an empty, unnamed sequence for the
  // RD parser to fill through the returned reference; the placement arrays keep their length.
  Sequence& started = StartRead(c, 1);
  EXPECT_TRUE(started.empty());
  EXPECT_TRUE(started.mName.empty());
  EXPECT_EQ(c.mReads.size(), 2u);
  EXPECT_EQ(c.mAlignStart.size(), 3u);  // the AF run's count stays

  // AsRead had no QA lines, so the first appended line becomes entry 0.
  AppendQALine(c, "QA 1 4 1 4");
  EXPECT_EQ(c.mQALines, (std::vector<std::string>{"QA 1 4 1 4"}));
}

TEST(ReadsWithEntries, CountsTheReadsThatHaveAnEntryInEveryArrayAsked) {
  Contig c = Complete();
  c.mReadTrimEnd.pop_back();
  c.mReadQuality.clear();
  // The expected count is the smallest length among the arrays asked, capped by the number of
  // reads: an empty set counts all 3 reads, kTrims counts 2 because one trim end was removed, and
  // any set that includes the cleared quality counts 0.
  const struct {
    ReadArraySet arrays;
    int expected;
  } cases[] = {
      {0, 3},
      {kPlacement, 3},
      {kTrims, 2},
      {kReadTrimStart, 3},
      {kAlignStart | kReadQuality, 0},
      {kAllArrays, 0},
  };
  // Streams the array set into the failure message so a failing case can be identified.
  for (const auto& t : cases) EXPECT_EQ(ReadsWithEntries(c, t.arrays), t.expected) << t.arrays;

  EXPECT_TRUE(HasEntries(c, 1, kTrims));
  EXPECT_FALSE(HasEntries(c, 2, kTrims));
  // A negative index never has entries.
  EXPECT_FALSE(HasEntries(c, -1, kPlacement));
  c.mAlignStart.push_back(1);  // more starts than reads: the reads bound it
  // Read 3 does not exist, so the fourth start does not count: HasEntries is bounded by mReads as
  // well as by the arrays asked.
  EXPECT_FALSE(HasEntries(c, 3, kAlignStart));
}

// ---- Agreement ----------------------------------------------------------------------

TEST(FirstDisagreement, NamesTheFirstThingThatDisagrees) {
  // Each case changes a fresh Complete contig and states the message expected at both stages; an
  // empty message means the contig agrees.
  const struct {
    const char* what;
    std::function<void(Contig&)> change;
    const char* asRead;    // expected at Stage::kAsRead
    const char* complete;  // expected at Stage::kComplete
  } cases[] = {
      {"nothing", [](Contig&) {}, "", ""},
      {"lagging arrays empty", [](Contig& c) { Resize(c, kLagging, 0); }, "",
       "mReadQuality holds 0 entries for 3 reads"},
      {"lagging array too long", [](Contig& c) { c.mQALines.push_back("QA x"); },
       "mQALines holds 4 entries for 3 reads", "mQALines holds 4 entries for 3 reads"},
      {"start missing", [](Contig& c) { c.mAlignStart.pop_back(); },
       "mAlignStart holds 2 entries for 3 reads", "mAlignStart holds 2 entries for 3 reads"},
      {"flag in surplus", [](Contig& c) { c.mComplement.push_back('U'); },
       "mComplement holds 4 entries for 3 reads", "mComplement holds 4 entries for 3 reads"},
      {"read missing", [](Contig& c) { c.mReads.pop_back(); },
       "mAlignStart holds 3 entries for 2 reads", "mAlignStart holds 3 entries for 2 reads"},
      {"trims out of step", [](Contig& c) { c.mReadTrimEnd.pop_back(); },
       "mReadTrimStart holds 3 entries, mReadTrimEnd 2",
       "mReadTrimEnd holds 2 entries for 3 reads"},
      {"index beyond the reads", [](Contig& c) { c.mReadIdxMap["r2"] = 7; },
       "mReadIdxMap maps r2 to read 7 of 3", "mReadIdxMap maps r2 to read 7 of 3"},
      {"index at another read", [](Contig& c) { c.mReadIdxMap["r2"] = 0; },
       "mReadIdxMap maps r2 to read 0, which is r1", "mReadIdxMap maps r2 to read 0, which is r1"},
      {"index at the earlier of two",
       [](Contig& c) {
         // Two reads now share the name r1, and the index still points at the first; the check
         // wants a duplicated name mapped to its later read. Dropping r3 keeps its now-stale entry
         // from being reported first.
         c.mReads[2].mName = "r1";
         c.mReadIdxMap.erase("r3");
       },
       "mReadIdxMap maps r1 to read 0, not to the later read 2 of that name",
       "mReadIdxMap maps r1 to read 0, not to the later read 2 of that name"},
      {"read not indexed", [](Contig& c) { c.mReadIdxMap.erase("r3"); }, "",
       "mReadIdxMap has no entry for read 2 (r3)"},
      {"template pair beyond the reads", [](Contig& c) { c.mTemplateReads.insert("t1", 3); },
       "mTemplateReads puts read 3 of 3 in template t1",
       "mTemplateReads puts read 3 of 3 in template t1"},
      {"template maps disagree", [](Contig& c) { c.mReadTemplate["r2"] = "t9"; },
       "mTemplateReads puts read 1 (r2) in template t1, mReadTemplate in t9",
       "mTemplateReads puts read 1 (r2) in template t1, mReadTemplate in t9"},
      {"template pair of a read without template",
       [](Contig& c) { c.mTemplateReads.insert("t2", 2); },
       "mTemplateReads puts read 2 (r3) in template t2, mReadTemplate in none",
       "mTemplateReads puts read 2 (r3) in template t2, mReadTemplate in none"},
      {"template of a missing read", [](Contig& c) { c.mReadTemplate["gone"] = "t1"; },
       "mReadTemplate puts gone in template t1, but no read has that name",
       "mReadTemplate puts gone in template t1, but no read has that name"},
      {"direction beyond the reads", [](Contig& c) { c.mReadDirection[5] = 0; },
       "mReadDirection gives read 5 of 3 a direction",
       "mReadDirection gives read 5 of 3 a direction"},
      {"direction neither 0 nor 1", [](Contig& c) { c.mReadDirection[0] = 2; },
       "mReadDirection gives read 0 the direction 2",
       "mReadDirection gives read 0 the direction 2"},
  };
  // The placement arrays are checked before the lagging ones: in "read missing", mAlignStart is
  // reported even though the lagging arrays and the index disagree too.
  for (const auto& t : cases) {
    Contig c = Complete();
    t.change(c);
    EXPECT_EQ(FirstDisagreement(c, Stage::kAsRead), t.asRead) << t.what;
    EXPECT_EQ(FirstDisagreement(c, Stage::kComplete), t.complete) << t.what;
  }
}

// Every contig of the real assembler files: the parsers keep the placement
// arrays in step, and the quality road completes the rest.
class ReadArraysOnFixtures : public testsupport::TestWithFixtures<std::string> {};

TEST_P(ReadArraysOnFixtures, AgreeAsReadAndAfterTheQualityRoad) {
  AceFile ace;
  // Swallows what the reader writes to std::cerr for as long as this object lives.
  const testsupport::StreamCapture quiet(std::cerr);  // the reader's count warnings
  testsupport::LoadAce(ace, testsupport::Fixture(GetParam()));
  ASSERT_GT(ace.size(), 0);
  for (const Contig& contig : ace)
    EXPECT_EQ(FirstDisagreement(contig, Stage::kAsRead), "") << contig.mName;

  // The same steps the quality road takes; afterwards every contig must meet the stricter
  // Stage::kComplete rules.
  ace.BuildReadHash();
  ace.AddFakeQualityValues();
  ace.CalculateReadTrims(1);
  for (const Contig& contig : ace) {
    EXPECT_EQ(FirstDisagreement(contig, Stage::kComplete), "") << contig.mName;
  }
}

// Runs the test once for each fixture file name.
INSTANTIATE_TEST_SUITE_P(AllFiles, ReadArraysOnFixtures,
                         testing::ValuesIn(testsupport::FixtureFiles()));

}  // namespace
