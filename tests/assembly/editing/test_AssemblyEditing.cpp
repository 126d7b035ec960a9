// Editing and relating whole contigs of an assembly: prefixing names,
// removing a contig, the contigs and records that templates relate, and how
// the later regions of a multi-region split are carried into its pieces.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AceFile.h"
#include "HandMadeContig.h"
#include "OutputCapture.h"

using std::string;
using std::vector;
using testsupport::ContigNames;
using testsupport::HandRead;
using testsupport::MakeContig;
using testsupport::StreamCapture;

namespace {

// A contig of `columns` columns named `name` with one read per template
// name, each read carrying its template on its DS line.
Contig WithTemplates(const string& name, const vector<string>& templates, int columns = 50) {
  vector<HandRead> reads;
  for (const string& t : templates)
    reads.push_back({name + "." + t, 1, string(10, 'A'), 'U', "TEMPLATE: " + t + " "});
  Contig contig = MakeContig(string(static_cast<std::size_t>(columns), 'A'), reads);
  contig.mName = name;
  return contig;
}

// A contig named `name` with `reads` reads named NAME.0, NAME.1, ...
Contig WithReads(const string& name, int reads, int columns = 100) {
  vector<HandRead> layout;
  for (int r = 0; r < reads; ++r) layout.push_back({name + "." + std::to_string(r), 1, "ACGT"});
  Contig contig = MakeContig(string(static_cast<std::size_t>(columns), 'A'), layout);
  contig.mName = name;
  return contig;
}

vector<string> RecordNames(const vector<TemplateInfo>& records) {
  vector<string> names;
  for (const TemplateInfo& record : records) names.push_back(record.mName);
  return names;
}

SequenceQuality NamedQuality(const string& name) {
  SequenceQuality q;
  q.mName = name;
  q.push_back(30);
  return q;
}

}  // namespace

// ---- Prefixing ------------------------------------------------------------------------

TEST(PrefixContigs, PutsTheTextBeforeEveryContigNameAndNowhereElse) {
  AceFile ace;
  ace.push_back(WithReads("c1", 1));
  ace.push_back(WithReads("c2", 1));
  ace.PrefixContigs("x_");
  EXPECT_EQ(ContigNames(ace), (vector<string>{"x_c1", "x_c2"}));
  EXPECT_EQ(ace[0].mReads[0].mName, "c1.0");
  ace.PrefixContigs("");
  EXPECT_EQ(ContigNames(ace), (vector<string>{"x_c1", "x_c2"}));
}

// ---- Removing a contig ----------------------------------------------------------------

TEST(RemoveContig, TakesTheContigAndItsQualityRecordAndLowersTheASCounts) {
  AceFile ace;
  ace.push_back(WithReads("c0", 10));
  ace.push_back(WithReads("c1", 20));
  ace.push_back(WithReads("c2", 30));
  for (const string name : {"q0", "q1", "q2"}) ace.mContigQualities.push_back(NamedQuality(name));
  ace.mNumContigs = 3;
  ace.mNumReads = 60;
  ace.CleanInitFromContigs();

  ace.RemoveContig(1);
  EXPECT_EQ(ContigNames(ace), (vector<string>{"c0", "c2"}));
  ASSERT_EQ(ace.mContigQualities.size(), 2u);
  EXPECT_EQ(ace.mContigQualities[0].mName, "q0");
  EXPECT_EQ(ace.mContigQualities[1].mName, "q2");
  EXPECT_EQ(ace.mNumContigs, 2);
  EXPECT_EQ(ace.mNumReads, 40);
  // Neither the read-name index nor the statistics are rebuilt.
  const auto entry = ace.mReadContigs.find("c2.0");
  ASSERT_NE(entry, ace.mReadContigs.end());
  EXPECT_EQ(entry->second, 2);
  EXPECT_EQ(ace.mReadContigs.count("c1.0"), 1u);
  EXPECT_EQ(ace.mTotalLength, 300);
}

TEST(RemoveContig, WithoutAQualityRecordLeavesTheRecordsAsTheyAre) {
  AceFile ace;
  ace.push_back(WithReads("c0", 1));
  ace.push_back(WithReads("c1", 2));
  ace.push_back(WithReads("c2", 3));
  ace.mNumReads = 6;
  ace.RemoveContig(0);  // no records at all
  EXPECT_TRUE(ace.mContigQualities.empty());
  EXPECT_EQ(ace.mNumReads, 5);

  ace.mContigQualities.push_back(NamedQuality("q0"));
  ace.RemoveContig(1);  // record 1 does not exist
  EXPECT_EQ(ContigNames(ace), vector<string>{"c1"});
  ASSERT_EQ(ace.mContigQualities.size(), 1u);
  EXPECT_EQ(ace.mContigQualities[0].mName, "q0");
}

TEST(RemoveContig, AnIndexOutsideTheAssemblyIsReportedAndChangesNothing) {
  for (const int index : {-1, 2, 1000}) {
    AceFile ace;
    ace.push_back(WithReads("c0", 1));
    ace.push_back(WithReads("c1", 1));
    ace.mContigQualities.push_back(NamedQuality("q0"));
    ace.mNumContigs = 2;
    ace.mNumReads = 2;
    StreamCapture err(std::cerr);
    ace.RemoveContig(index);
    EXPECT_EQ(err.Text(),
              "ERROR: RemoveContig given contig " + std::to_string(index) + " out of 2\n");
    EXPECT_EQ(ContigNames(ace), (vector<string>{"c0", "c1"}));
    EXPECT_EQ(ace.mContigQualities.size(), 1u);
    EXPECT_EQ(ace.mNumContigs, 2);
    EXPECT_EQ(ace.mNumReads, 2);
  }
}

// ---- Contigs that share templates ------------------------------------------------------

TEST(GetContigsSharingTemplates, ListsEachOtherContigOnceInAscendingOrder) {
  AceFile ace;
  ace.push_back(WithTemplates("c0", {"t1", "t2", "t3"}));
  ace.push_back(WithTemplates("c1", {"u1"}));
  ace.push_back(WithTemplates("c2", {"t3", "t1"}));  // two shared: listed once
  ace.push_back(WithTemplates("c3", {}));
  ace.push_back(WithTemplates("c4", {"t"}));  // a part of a name is no match
  ace.push_back(WithTemplates("c5", {"t2"}));
  vector<int> out = {42};
  ace.GetContigsSharingTemplates(0, out);
  EXPECT_EQ(out, (vector<int>{42, 2, 5}));  // not emptied first

  out.clear();
  ace.GetContigsSharingTemplates(5, out);
  EXPECT_EQ(out, vector<int>{0});
}

TEST(GetContigsSharingTemplates, WithoutTemplatesAppendsNothingButRefillsEveryCache) {
  AceFile ace;
  ace.push_back(WithTemplates("c0", {}));
  ace.push_back(WithTemplates("c1", {"t1"}));
  ace.push_back(WithTemplates("c2", {"t2", "t3"}));
  ace[0].mTemplateInfo.resize(3);  // stale records
  vector<int> out;
  ace.GetContigsSharingTemplates(0, out);
  EXPECT_TRUE(out.empty());
  EXPECT_TRUE(ace[0].mTemplateInfo.empty());
  EXPECT_EQ(RecordNames(ace[1].mTemplateInfo), vector<string>{"t1"});
  EXPECT_EQ(RecordNames(ace[2].mTemplateInfo), (vector<string>{"t2", "t3"}));
}

// The contigs come in the order of an IntSet: from 193 contigs on, an index
// shares its bucket with the index 193 below it and is listed before it.
TEST(GetContigsSharingTemplates, FollowsTheIntSetOrderBeyond193Contigs) {
  AceFile ace;
  for (int i = 0; i < 200; ++i)
    ace.push_back(
        WithTemplates("c" + std::to_string(i),
                      i == 1 || i == 5 || i == 194 ? vector<string>{"t1"} : vector<string>{}, 5));
  vector<int> out;
  ace.GetContigsSharingTemplates(5, out);
  EXPECT_EQ(out, (vector<int>{194, 1}));
}

TEST(GetContigsSharingTemplates, AnIndexOutsideTheAssemblyIsReportedAndChangesNothing) {
  AceFile ace;
  ace.push_back(WithTemplates("c0", {"t1"}));
  ace.push_back(WithTemplates("c1", {"t1"}));
  for (const int index : {-1, 2}) {
    vector<int> out = {7};
    StreamCapture err(std::cerr);
    ace.GetContigsSharingTemplates(index, out);
    EXPECT_EQ(err.Text(), "ERROR: GetContigsSharingTemplates given contig " +
                              std::to_string(index) + " out of 2\n");
    EXPECT_EQ(out, vector<int>{7});
    EXPECT_TRUE(ace[0].mTemplateInfo.empty());
    EXPECT_TRUE(ace[1].mTemplateInfo.empty());
  }
}

// ---- Templates between two contigs -----------------------------------------------------

// Common names and a's records both come in bucket order: T10 (bucket 77),
// T1 (83), T2 (84). A record holding two common names comes once per name.
TEST(FindTemplatesBetween, AppendsTheRecordsOfAThatHoldACommonNamePerCommonName) {
  AceFile ace;
  ace.push_back(WithTemplates("a", {"T1", "T2", "T10"}));
  ace.push_back(WithTemplates("b", {"T10", "T1", "X"}));
  vector<TemplateInfo> out(1);
  out[0].mName = "earlier";
  ace.FindTemplatesBetween(ace[0], ace[1], out);
  EXPECT_EQ(RecordNames(out), (vector<string>{"earlier", "T10", "T10", "T1"}));
  EXPECT_EQ(out[1].mRead1Name, "a.T10");
  EXPECT_EQ(RecordNames(ace[0].mTemplateInfo), (vector<string>{"T10", "T1", "T2"}));
  EXPECT_EQ(RecordNames(ace[1].mTemplateInfo), (vector<string>{"T10", "T1", "X"}));
}

TEST(FindTemplatesBetween, ARecordWhoseOwnNameIsNotCommonCountsWhenItHoldsACommonName) {
  AceFile ace;
  ace.push_back(WithTemplates("a", {"T1", "T10"}));
  ace.push_back(WithTemplates("b", {"T1"}));
  vector<TemplateInfo> out;
  ace.FindTemplatesBetween(0, 1, out);
  EXPECT_EQ(RecordNames(out), (vector<string>{"T10", "T1"}));
  out.clear();
  ace.FindTemplatesBetween(1, 0, out);  // b's records only
  EXPECT_EQ(RecordNames(out), vector<string>{"T1"});
}

TEST(FindTemplatesBetween, IndexesOutsideTheAssemblyLeaveListAndCachesUntouched) {
  AceFile ace;
  for (int i = 0; i < 5; ++i) ace.push_back(WithTemplates("c" + std::to_string(i), {"t1"}));
  for (const auto& [i, j] : vector<std::pair<int, int>>{{0, 7}, {7, 0}, {-1, 0}, {0, -1}}) {
    vector<TemplateInfo> out;
    StreamCapture err(std::cerr);
    ace.FindTemplatesBetween(i, j, out);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(err.Text(), "");
    for (const Contig& contig : ace) EXPECT_TRUE(contig.mTemplateInfo.empty());
  }
}

TEST(FindTemplatesBetween, OneContigWithItselfOrIntoItsOwnCache) {
  AceFile ace;
  ace.push_back(WithTemplates("a", {"t1", "t2"}));
  ace.push_back(WithTemplates("b", {"t2"}));
  vector<TemplateInfo> out;
  ace.FindTemplatesBetween(0, 0, out);
  EXPECT_EQ(RecordNames(out), (vector<string>{"t1", "t2"}));
  // The list may be a's own cache: the records are gathered before appending.
  ace.FindTemplatesBetween(ace[0], ace[1], ace[0].mTemplateInfo);
  EXPECT_EQ(RecordNames(ace[0].mTemplateInfo), (vector<string>{"t1", "t2", "t2"}));
}

// ---- Ordering the pieces of a split ----------------------------------------------------

TEST(ReadSize, MoreReadsComeFirst) {
  const ReadSize five{0, 5}, twelve{1, 12}, seven{2, 7}, otherFive{3, 5};
  EXPECT_TRUE(twelve < five);
  EXPECT_FALSE(five < twelve);
  EXPECT_FALSE(five < otherFive);
  EXPECT_FALSE(otherFive < five);
  vector<ReadSize> pieces = {five, twelve, seven};
  std::stable_sort(pieces.begin(), pieces.end());
  EXPECT_EQ(pieces[0].mContig, 1);
  EXPECT_EQ(pieces[1].mContig, 2);
  EXPECT_EQ(pieces[2].mContig, 0);
}

// ---- Carrying later regions into the pieces --------------------------------------------

namespace {

// Three pieces of 100 columns: left, middle and right, whose columns 0..99
// are columns m..m+99 of the contig they were split from.
struct Pieces {
  AceFile ace;
  Pieces(vector<int> readCounts, vector<int> minAlignStarts) {
    const vector<string> names = {"left", "middle", "right"};
    for (std::size_t p = 0; p < names.size(); ++p) {
      ace.push_back(WithReads(names[p], readCounts[p]));
      ace.back().mMinAlignStart = minAlignStarts[p];
    }
  }
};

}  // namespace

TEST(AdjustSplitPoints, TriesThePiecesByReadCountAndShiftsIntoTheFirstThatHoldsTheStart) {
  // left holds columns 0..99, middle 100..199, right 50..149.
  Pieces pieces({5, 12, 7}, {0, 100, 50});
  struct Case {
    int start, end;
    int contig, newStart, newEnd;
  };
  const vector<Case> cases = {
      {120, 130, 1, 20, 30},     // middle and right hold it: 12 reads first
      {70, 160, 2, 20, 110},     // left and right: 7 reads before 5
      {10, 20, 0, 10, 20},       // left alone
      {200, 210, -1, 200, 210},  // start - m equals middle's length: in no piece
      {-1, 5, -1, -1, 5},
  };
  vector<int> starts = {111, 222};
  vector<int> ends = {333, 444};
  vector<int> regionContigs = {9, 9};
  for (const Case& k : cases) {
    starts.push_back(k.start);
    ends.push_back(k.end);
    regionContigs.push_back(9);
  }
  pieces.ace.AdjustSplitPoints(1, 0, 1, 2, starts, ends, regionContigs);
  // Regions up to k stay as they were.
  EXPECT_EQ(starts[0], 111);
  EXPECT_EQ(starts[1], 222);
  EXPECT_EQ(ends[1], 444);
  EXPECT_EQ(regionContigs[1], 9);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(regionContigs[i + 2], cases[i].contig);
    EXPECT_EQ(starts[i + 2], cases[i].newStart);
    EXPECT_EQ(ends[i + 2], cases[i].newEnd);
  }
}

TEST(AdjustSplitPoints, EqualCountsKeepTheOrderLeftMiddleRight) {
  Pieces pieces({4, 4, 0}, {0, 0, 0});
  vector<int> starts = {0, 50}, ends = {0, 60}, regionContigs = {0, 0};
  pieces.ace.AdjustSplitPoints(0, 0, 1, 2, starts, ends, regionContigs);
  EXPECT_EQ(regionContigs[1], 0);
  pieces.ace[0].mMinAlignStart = 99999999;  // never shifted: holds no low column
  starts = {0, 50}, ends = {0, 60}, regionContigs = {0, 0};
  pieces.ace.AdjustSplitPoints(0, 0, 1, 2, starts, ends, regionContigs);
  EXPECT_EQ(regionContigs[1], 1);
  starts = {0, 50}, ends = {0, 60}, regionContigs = {0, 0};
  pieces.ace.AdjustSplitPoints(0, 0, -1, 2, starts, ends, regionContigs);  // middle not kept
  EXPECT_EQ(regionContigs[1], 2);
  starts = {0, 50}, ends = {0, 60}, regionContigs = {0, 0};
  pieces.ace.AdjustSplitPoints(0, 0, -1, 7, starts, ends, regionContigs);  // no such contig
  EXPECT_EQ(regionContigs[1], -1);
  EXPECT_EQ(starts[1], 50);
}

TEST(AdjustSplitPoints, CarriesOnlyTheRegionsThatAllThreeListsHold) {
  Pieces pieces({1, 1, 1}, {0, 0, 0});
  vector<int> starts = {0, 10, 20, 30}, ends = {0, 15}, regionContigs = {0, 0, 0};
  pieces.ace.AdjustSplitPoints(-5, 0, 1, 2, starts, ends, regionContigs);
  EXPECT_EQ(regionContigs, (vector<int>{0, 0, 0}));
  EXPECT_EQ(starts, (vector<int>{0, 10, 20, 30}));
  // A far column: shifting the end by m holds at the int limit.
  pieces.ace[0].mMinAlignStart = -10;
  starts = {0, -5}, ends = {0, 2147483640}, regionContigs = {0, 0};
  pieces.ace.AdjustSplitPoints(0, 0, 1, 2, starts, ends, regionContigs);
  EXPECT_EQ(regionContigs[1], 0);
  EXPECT_EQ(starts[1], 5);
  EXPECT_EQ(ends[1], 2147483647);
}
