// Removing, copying and appending reads, and copying whole contigs.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "AceFile.h"
#include "BatchRemoval.h"
#include "ContigComparison.h"
#include "HandMadeContig.h"
#include "OutputCapture.h"
#include "RandomContig.h"
#include "ReadArrayChecks.h"
#include "ReadArrays.h"

using readarrays::FirstDisagreement;
using readarrays::Stage;
using std::string;
using std::vector;
using testsupport::MakeContig;
using testsupport::ReadNames;
using testsupport::StreamCapture;

namespace {

vector<int> Values(const SequenceQuality& q) { return vector<int>(q.begin(), q.end()); }

// Five reads with every per-read entry; r1/r3 and r2/r4 are templates.
Contig FiveReads() {
  Contig c =
      MakeContig("ACGTACGTACGTACGT", {{"r0", 1, "ACGT", 'U', ""},
                                      {"r1", 2, "CGTA", 'U', "TEMPLATE: ta DIRECTION: fwd"},
                                      {"r2", 3, "GTAC", 'C', "TEMPLATE: tb DIRECTION: rev"},
                                      {"r3", 4, "TACG", 'C', "TEMPLATE: ta DIRECTION: rev"},
                                      {"r4", 5, "ACGT", 'U', "TEMPLATE: tb DIRECTION: fwd"}});
  for (int i = 0; i < 5; ++i) {
    c.mReadQuality.push_back(testsupport::MakeQuality({i, i, i, i}));
    c.mReadTrimStart.push_back(i);
    c.mReadTrimEnd.push_back(10 + i);
    c.mQALines.push_back("QA " + std::to_string(i));
  }
  c.RebuildTemplateInfo();
  c.mNumReads = 5;
  c.mNumBaseSeqs = 1;
  c.mBaseSegments.push_back(BaseSegment{1, 16, "r0"});
  return c;
}

int IndexOf(const Contig& c, const string& name) {
  const auto entry = c.mReadIdxMap.find(name);
  return entry == c.mReadIdxMap.end() ? -1 : entry->second;
}

vector<int> TemplateReads(const Contig& c, const string& templ) {
  vector<int> reads;
  const auto [first, last] = c.mTemplateReads.equal_range(templ);
  for (auto it = first; it != last; ++it) reads.push_back(it->second);
  return reads;
}

}  // namespace

// ---- Removing a read ------------------------------------------------------------

TEST(RemoveRead, LaterReadsMoveDownAndTheMapsFollow) {
  Contig c = FiveReads();
  StreamCapture err(std::cerr);
  c.RemoveRead("r2");
  EXPECT_EQ(err.Text(), "");
  EXPECT_EQ(ReadNames(c), (vector<string>{"r0", "r1", "r3", "r4"}));
  EXPECT_EQ(c.mAlignStart, (vector<int>{1, 2, 4, 5}));
  EXPECT_EQ(Values(c.mReadQuality[2]), (vector<int>{3, 3, 3, 3}));
  EXPECT_EQ(c.mReadTrimStart, (vector<int>{0, 1, 3, 4}));
  EXPECT_EQ(c.mQALines, (vector<string>{"QA 0", "QA 1", "QA 3", "QA 4"}));
  EXPECT_EQ(IndexOf(c, "r3"), 2);
  EXPECT_EQ(IndexOf(c, "r4"), 3);
  EXPECT_EQ(IndexOf(c, "r2"), -1);
  EXPECT_EQ(TemplateReads(c, "ta"), (vector<int>{1, 2}));
  EXPECT_EQ(TemplateReads(c, "tb"), (vector<int>{3}));
  EXPECT_EQ(c.mReadDirection[2], 1);
  EXPECT_TRUE(c.mBaseSegments.empty());
  EXPECT_EQ(c.mNumReads, 4);
  EXPECT_EQ(c.mNumBaseSeqs, 1);  // no longer matches the emptied list
  EXPECT_EQ(c.size(), 16);
  EXPECT_EQ(FirstDisagreement(c, Stage::kComplete), "");
}

TEST(RemoveRead, TheOnlyReadLeavesEverythingEmpty) {
  Contig c = MakeContig("ACGT", {{"solo", 1, "ACGT", 'U', "TEMPLATE: t DIRECTION: fwd"}});
  c.RebuildTemplateInfo();
  c.mNumReads = 1;
  c.RemoveRead("solo");
  EXPECT_TRUE(c.mReads.empty());
  EXPECT_TRUE(c.mAlignStart.empty());
  EXPECT_TRUE(c.mComplement.empty());
  EXPECT_TRUE(c.mReadIdxMap.empty());
  EXPECT_TRUE(c.mTemplateReads.empty());
  EXPECT_TRUE(c.mReadTemplate.empty());
  EXPECT_TRUE(c.mReadDirection.empty());
  EXPECT_EQ(c.mNumReads, 0);
}

TEST(RemoveRead, NamesTheIndexCannotPlaceChangeNothing) {
  struct Case {
    string name;
    int staleIndex;  // written into the index first; -99 leaves it alone
    string message;
  };
  const vector<Case> cases = {
      {"absent", -99, "Can't remove absent Not in index.\n"},
      {"r1", 7, "ERROR: Remove rIdx =7 mReads.size=5\n"},
      {"r1", 5, "ERROR: Remove rIdx =5 mReads.size=5\n"},
      {"r1", -1, "ERROR: Remove rIdx =-1 mReads.size=5\n"},
  };
  for (const Case& k : cases) {
    Contig c = FiveReads();
    if (k.staleIndex != -99) c.mReadIdxMap[k.name] = k.staleIndex;
    const Contig before = c;
    StreamCapture err(std::cerr);
    c.RemoveRead(k.name);
    EXPECT_EQ(err.Text(), k.message);
    EXPECT_EQ(testsupport::FirstDifference(c, before), "") << k.name;
  }
}

// The name is ambiguous while two reads carry it: a warning line says so.
TEST(RemoveRead, OfTwoReadsOfOneNameTheIndexedOneGoes) {
  Contig c = MakeContig("ACGTACGT", {{"dup", 1, "AC"}, {"x", 2, "CG"}, {"dup", 3, "GT"}});
  c.mName = "c";
  c.RebuildTemplateInfo();
  ASSERT_EQ(IndexOf(c, "dup"), 2);
  StreamCapture err(std::cerr);
  c.RemoveRead("dup");
  EXPECT_EQ(c.mAlignStart, (vector<int>{1, 2}));
  EXPECT_EQ(IndexOf(c, "dup"), 0);  // now the other one
  c.RemoveRead("dup");
  EXPECT_EQ(ReadNames(c), (vector<string>{"x"}));
  EXPECT_EQ(err.Text(), "WARNING: dup names 2 reads of c; each mention takes the last one left.\n");
}

// Removing a list of reads in one pass ends exactly where removing them one by
// one does, whatever the index, the names and the array lengths.
TEST(RemoveReadsInOrder, EqualsOneRemoveReadPerName) {
  std::mt19937 random(2024);
  for (int round = 0; round < 300; ++round) {
    testsupport::RandomContigShape shape;
    shape.reads = 1 + static_cast<int>(random() % 40);
    shape.names = 1 + static_cast<int>(random() % 30);
    shape.laggingArrays = round % 3 != 0;
    shape.staleIndex = round % 2 == 0;
    const Contig original = testsupport::RandomContig(random, shape);
    const vector<string> names =
        testsupport::RandomReadNames(random, shape, static_cast<int>(random() % 50));

    Contig oneByOne = original;
    string oneByOneErrors;
    {
      StreamCapture err(std::cerr);
      for (const string& name : names) oneByOne.RemoveRead(name);
      oneByOneErrors = err.Text();
    }
    Contig batch = original;
    StreamCapture err(std::cerr);
    editing::RemoveReadsInOrder(batch, names);
    EXPECT_EQ(err.Text(), oneByOneErrors) << "round " << round;
    ASSERT_EQ(testsupport::FirstDifference(batch, oneByOne), "") << "round " << round;
  }
}

// ---- Copying a read -------------------------------------------------------------

TEST(CopyRead, TheDestinationGainsTheReadWithEveryEntryAndItsTemplate) {
  Contig source = FiveReads();
  source.mReadIdxMap.clear();
  for (int i = 0; i < 5; ++i) source.mReadIdxMap["r" + std::to_string(i)] = i;
  source.mReads[4].mName = "r4";
  Contig destination;
  destination.mTrimStart = 3;
  destination.mTrimEnd = 9;
  StreamCapture out(std::cout);
  source.CopyRead(destination, "r4");
  EXPECT_EQ(out.Text(), "");

  EXPECT_EQ(ReadNames(destination), (vector<string>{"r4"}));
  EXPECT_EQ(destination.mAlignStart, (vector<int>{5}));
  EXPECT_EQ(destination.mComplement, (vector<char>{'U'}));
  EXPECT_EQ(Values(destination.mReadQuality[0]), (vector<int>{4, 4, 4, 4}));
  EXPECT_EQ(destination.mReadTrimStart, (vector<int>{4}));
  EXPECT_EQ(destination.mReadTrimEnd, (vector<int>{14}));
  EXPECT_EQ(destination.mQALines, (vector<string>{"QA 4"}));
  EXPECT_EQ(IndexOf(destination, "r4"), 0);
  EXPECT_EQ(destination.mReadTemplate["r4"], "tb");
  EXPECT_EQ(TemplateReads(destination, "tb"), (vector<int>{0}));
  ASSERT_EQ(destination.mBaseSegments.size(), 1u);
  EXPECT_EQ(destination.mBaseSegments[0].mStart, 0);
  EXPECT_EQ(destination.mBaseSegments[0].mEnd, 0);
  EXPECT_EQ(destination.mBaseSegments[0].mReadName, "r4");
  EXPECT_EQ(destination.mTrimStart, 0);
  EXPECT_EQ(destination.mTrimEnd, 0);
  EXPECT_EQ(destination.mNumReads, 0);  // CO counts stay
  EXPECT_EQ(FirstDisagreement(destination, Stage::kComplete), "");
  EXPECT_EQ(source.mReads.size(), 5u);  // the source keeps its read
}

// A reverse read keeps its direction, so the moved template's record still
// says "rev".
TEST(CopyRead, AMovedReadKeepsItsDirection) {
  Contig source = FiveReads();
  Contig destination;
  source.CopyRead(destination, "r1");
  source.CopyRead(destination, "r3");
  vector<TemplateInfo> records;
  destination.GetTemplateInfo(records);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].mRead1Direction, "fwd");
  EXPECT_EQ(records[0].mRead2Direction, "rev");
  EXPECT_EQ(destination.mReadDirection[1], 1);
}

// Reads without a template are copied without one: entered under the empty
// name they would form one fake template of all such reads.
TEST(CopyRead, AReadWithoutATemplateJoinsNone) {
  Contig source = MakeContig("ACGTACGT", {{"a", 1, "ACGT", 'U'}, {"b", 4, "TACG", 'C'}});
  source.RebuildTemplateInfo();
  Contig destination;
  source.CopyRead(destination, "a");
  source.CopyRead(destination, "b");
  EXPECT_TRUE(source.mReadTemplate.empty());
  EXPECT_TRUE(destination.mReadTemplate.empty());
  EXPECT_TRUE(destination.mTemplateReads.empty());
  destination.mTemplateInfo.clear();
  destination.GetBadTemplateCoverage(destination.mReadTrimStart);  // refills the cache
  EXPECT_TRUE(destination.mTemplateInfo.empty());
  EXPECT_FALSE(destination.HasGoodMateInContig("a"));
}

// The source arrays lack the read's lagging entries: the fill values are
// copied, nothing is read past an end; a QA line the source lacks stays
// missing, and a surplus line of the destination is cut rather than taken
// for the copy's.
TEST(CopyRead, MissingSourceEntriesGiveTheFillValues) {
  Contig source = MakeContig("ACGTACGT", {{"a", 1, "ACGT", 'U'}, {"b", 4, "TACG", 'C'}});
  source.RebuildTemplateInfo();
  Contig destination = MakeContig("ACGT", {{"d", 1, "AC"}});
  destination.mQALines = {"QA d", "QA extra"};  // longer than the reads: cut
  source.CopyRead(destination, "b");
  EXPECT_EQ(ReadNames(destination), (vector<string>{"d", "b"}));
  EXPECT_EQ(destination.mAlignStart, (vector<int>{1, 4}));
  EXPECT_EQ(destination.mComplement, (vector<char>{'U', 'C'}));
  ASSERT_EQ(destination.mReadQuality.size(), 2u);
  EXPECT_TRUE(destination.mReadQuality[1].empty());
  EXPECT_EQ(destination.mReadTrimStart, (vector<int>{0, 0}));
  EXPECT_EQ(destination.mQALines, (vector<string>{"QA d"}));
  EXPECT_EQ(FirstDisagreement(destination, Stage::kAsRead), "");
}

// A QA line goes along where the source has one, and the destination's
// earlier reads without one get the empty line that stands for none.
TEST(CopyRead, TheQALineGoesAlongWhereTheSourceHasOne) {
  Contig source = FiveReads();
  Contig destination = MakeContig("ACGT", {{"d", 1, "AC"}});
  source.CopyRead(destination, "r2");
  EXPECT_EQ(destination.mQALines, (vector<string>{"", "QA 2"}));
}

// An index entry that names no read of its name (past the reads, negative,
// or a read of another name) is no read: nothing is copied from it.
TEST(CopyRead, AStaleIndexEntryIsNoRead) {
  for (const int stale : {9, 1, -1}) {
    Contig source = MakeContig("ACGTACGT", {{"a", 1, "ACGT", 'U'}, {"b", 4, "TACG", 'C'}});
    source.RebuildTemplateInfo();
    source.mReadIdxMap["ghost"] = stale;
    source.mReadIdxMap["a"] = stale;
    Contig destination = MakeContig("ACGT", {{"d", 1, "AC"}});
    const Contig sourceBefore = source;
    const Contig destinationBefore = destination;
    StreamCapture out(std::cout);
    source.CopyRead(destination, "ghost");
    source.CopyRead(destination, "a");
    EXPECT_EQ(out.Text(), "Can't move ghost Doesn't exist.\nCan't move a Doesn't exist.\n")
        << stale;
    EXPECT_EQ(testsupport::FirstDifference(source, sourceBefore), "") << stale;
    EXPECT_EQ(testsupport::FirstDifference(destination, destinationBefore), "") << stale;
  }
}

TEST(CopyRead, AnAbsentNameChangesNeitherContig) {
  Contig source = FiveReads();
  Contig destination = FiveReads();
  const Contig sourceBefore = source;
  const Contig destinationBefore = destination;
  StreamCapture out(std::cout);
  source.CopyRead(destination, "nope");
  EXPECT_EQ(out.Text(), "Can't move nope Doesn't exist.\n");
  EXPECT_EQ(testsupport::FirstDifference(source, sourceBefore), "");
  EXPECT_EQ(testsupport::FirstDifference(destination, destinationBefore), "");
}

TEST(CopyRead, IntoItselfAppendsACopy) {
  Contig c = FiveReads();
  c.CopyRead(c, "r3");
  EXPECT_EQ(ReadNames(c), (vector<string>{"r0", "r1", "r2", "r3", "r4", "r3"}));
  EXPECT_EQ(c.mAlignStart.back(), 4);
  EXPECT_EQ(IndexOf(c, "r3"), 5);
  EXPECT_EQ(TemplateReads(c, "ta"), (vector<int>{1, 5, 3}));
}

// ---- Copying a contig -----------------------------------------------------------

TEST(CopyContig, EveryMemberButTheDestinationsOwnFew) {
  Contig source = FiveReads();
  source.mName = "src";
  source.mDescription = "described";
  source.mConsensusQuality = testsupport::MakeQuality(vector<int>(16, 33));
  source.GetTemplateSpan(source.mReadTrimEnd);  // fills the template cache
  source.mReadTrimEnd = {10, 11, 12, 13, 14};
  source.mTrimStart = 2;
  source.mBACEnd = 7;
  source.mBACTrimStart = 5;
  Contig destination = MakeContig("TT", {{"old", 1, "T"}});
  destination.mLineWidth = 60;
  destination.mMinAlignStart = -3;
  destination.mMaxAlignStart = 44;
  destination.ComputePadded2Depadded();
  const vector<int> destinationMap = destination.mPadded2Depadded;

  StreamCapture out(std::cout);
  source.CopyContig(destination);
  EXPECT_EQ(out.Text(), "copy consensus...\tquality..\tdata struc...\treads...\t");
  // What is not copied: the line width, the align-start extremes, the maps.
  EXPECT_EQ(destination.mLineWidth, 60);
  EXPECT_EQ(destination.mMinAlignStart, -3);
  EXPECT_EQ(destination.mMaxAlignStart, 44);
  EXPECT_EQ(destination.mPadded2Depadded, destinationMap);
  destination.mLineWidth = source.mLineWidth;
  destination.mMinAlignStart = source.mMinAlignStart;
  destination.mMaxAlignStart = source.mMaxAlignStart;
  destination.mPadded2Depadded = source.mPadded2Depadded;
  EXPECT_EQ(testsupport::FirstDifference(destination, source), "");
}

TEST(CopyContig, OntoItselfWritesTheTextsAndChangesNothing) {
  Contig c = FiveReads();
  const Contig before = c;
  StreamCapture out(std::cout);
  c.CopyContig(c);
  EXPECT_EQ(out.Text(), "copy consensus...\tquality..\tdata struc...\treads...\t");
  EXPECT_EQ(testsupport::FirstDifference(c, before), "");
}

// ---- Appending reads -------------------------------------------------------------

namespace {

SequenceVector TwoReads() {
  SequenceVector reads;
  reads.push_back(testsupport::MakeSequence("ACGT", "n1"));
  reads.push_back(testsupport::MakeSequence("GT", "n2"));
  return reads;
}

}  // namespace

TEST(AddReads, WithQualitiesAnOffsetIsTheColumnOfTheFirstBase) {
  Contig c = FiveReads();
  c.mConsensusQuality = testsupport::MakeQuality(vector<int>(16, 1));
  SequenceVector reads = TwoReads();
  SequenceQualityVector quals;
  quals.push_back(testsupport::MakeQuality({40, 40, 40, 40}));
  quals.push_back(testsupport::MakeQuality({41, 41}));
  vector<int> offsets{0, 14};
  StreamCapture out(std::cout);  // the rebuild warns of the columns no read covers
  StreamCapture err(std::cerr);
  c.AddReads(reads, quals, offsets);
  EXPECT_EQ(ReadNames(c), (vector<string>{"r0", "r1", "r2", "r3", "r4", "n1", "n2"}));
  EXPECT_EQ(c.mAlignStart, (vector<int>{1, 2, 3, 4, 5, 1, 15}));
  EXPECT_EQ(c.mComplement.back(), 'U');
  ASSERT_EQ(c.mReadQuality.size(), 7u);
  EXPECT_EQ(Values(c.mReadQuality[6]), (vector<int>{41, 41}));
  EXPECT_EQ(c.mQALines.size(), 5u);  // the other lagging arrays stay behind
  EXPECT_EQ(c.mReadTrimStart.size(), 5u);
  EXPECT_EQ(IndexOf(c, "n1"), -1);  // neither index nor templates
  EXPECT_EQ(c.mNumReads, 7);
  // The base segments are rebuilt.
  EXPECT_EQ(c.mNumBaseSeqs, static_cast<int>(c.mBaseSegments.size()));
  EXPECT_EQ(c.mBaseSegments[0].mEnd, 4);  // r0 agrees on columns 0..3
  EXPECT_EQ(FirstDisagreement(c, Stage::kAsRead), "");
}

TEST(AddReads, TheOverloadsWithStartsPlaceAndFlagTheReads) {
  Contig c = FiveReads();
  SequenceVector reads = TwoReads();
  vector<int> starts{3, -2};
  vector<char> flags{'C', 'U'};
  c.AddReadsNoBS(reads, starts, flags);
  EXPECT_EQ(c.mAlignStart, (vector<int>{1, 2, 3, 4, 5, 3, -2}));
  EXPECT_EQ(c.mComplement, (vector<char>{'U', 'U', 'C', 'C', 'U', 'C', 'U'}));
  ASSERT_EQ(c.mBaseSegments.size(), 1u);  // unchanged
  EXPECT_EQ(c.mBaseSegments[0].mReadName, "r0");
  EXPECT_EQ(c.mNumBaseSeqs, 1);
  EXPECT_EQ(c.mReadQuality.size(), 5u);

  Contig plain = FiveReads();
  plain.mBaseSegments.clear();
  plain.AddReadsNoBS(reads, starts);
  EXPECT_EQ(plain.mComplement.back(), 'U');
  EXPECT_EQ(plain.mNumBaseSeqs, 0);
  EXPECT_EQ(plain.mNumReads, 7);

  Contig rebuilt = FiveReads();
  StreamCapture out(std::cout);
  StreamCapture err(std::cerr);
  rebuilt.AddReads(reads, starts);
  EXPECT_EQ(rebuilt.mAlignStart.back(), -2);
  EXPECT_EQ(rebuilt.mNumBaseSeqs, static_cast<int>(rebuilt.mBaseSegments.size()));
}

// Lists that do not give every read its entries: the error line, and the
// contig as it was. The overload with qualities makes the check too, for its
// qualities and offsets, and the one with flags for its flags.
TEST(AddReads, ListsThatDoNotFitTheReadsChangeNothing) {
  struct Case {
    const char* what;
    std::function<void(Contig&)> add;
    string message;
  };
  const vector<Case> cases = {
      {"one start for two reads",
       [](Contig& c) {
         SequenceVector reads = TwoReads();
         vector<int> starts{1};
         c.AddReads(reads, starts);
       },
       "AddReads ERROR: offset.size=1 Reads.size=2\n"},
      {"no reads, no starts",
       [](Contig& c) {
         SequenceVector reads;
         vector<int> starts;
         c.AddReadsNoBS(reads, starts);
       },
       "AddReads ERROR: offset.size=0 Reads.size=0\n"},
      {"three starts for two reads",
       [](Contig& c) {
         SequenceVector reads = TwoReads();
         vector<int> starts{1, 2, 3};
         vector<char> flags{'U', 'U', 'U'};
         c.AddReadsNoBS(reads, starts, flags);
       },
       "AddReads ERROR: offset.size=3 Reads.size=2\n"},
      {"one flag for two reads",
       [](Contig& c) {
         SequenceVector reads = TwoReads();
         vector<int> starts{1, 2};
         vector<char> flags{'C'};
         c.AddReadsNoBS(reads, starts, flags);
       },
       "AddReads ERROR: offset.size=1 Reads.size=2\n"},
      {"one quality record for two reads",
       [](Contig& c) {
         SequenceVector reads = TwoReads();
         SequenceQualityVector quals;
         quals.resize(1);
         vector<int> offsets{0, 1};
         c.AddReads(reads, quals, offsets);
       },
       "AddReads ERROR: offset.size=1 Reads.size=2\n"},
      {"one offset for two reads",
       [](Contig& c) {
         SequenceVector reads = TwoReads();
         SequenceQualityVector quals;
         quals.resize(2);
         vector<int> offsets{0};
         c.AddReads(reads, quals, offsets);
       },
       "AddReads ERROR: offset.size=1 Reads.size=2\n"},
  };
  for (const Case& k : cases) {
    Contig c = FiveReads();
    const Contig before = c;
    StreamCapture err(std::cerr);
    k.add(c);
    EXPECT_EQ(err.Text(), k.message) << k.what;
    EXPECT_EQ(testsupport::FirstDifference(c, before), "") << k.what;
  }
}

// The contig's own arrays as the lists: read as they were before the call.
TEST(AddReads, TheContigsOwnListsAreReadAsTheyWere) {
  Contig c = MakeContig("ACGT", {{"a", 1, "AC"}, {"b", 2, "CG"}});
  c.AddReadsNoBS(c.mReads, c.mAlignStart, c.mComplement);
  EXPECT_EQ(ReadNames(c), (vector<string>{"a", "b", "a", "b"}));
  EXPECT_EQ(c.mAlignStart, (vector<int>{1, 2, 1, 2}));
}

// Arrays out of step with the reads are brought to one entry per read before
// the new reads are appended, so the new entries belong to the new reads.
TEST(AddReads, ArraysOutOfStepAreBroughtToTheReadsFirst) {
  Contig c = MakeContig("ACGT", {{"a", 1, "AC"}, {"b", 2, "CG"}});
  c.mAlignStart.push_back(77);  // a surplus start
  c.mComplement.pop_back();     // a missing flag
  SequenceVector reads;
  reads.push_back(testsupport::MakeSequence("T", "n"));
  vector<int> starts{9};
  c.AddReadsNoBS(reads, starts);
  EXPECT_EQ(c.mAlignStart, (vector<int>{1, 2, 9}));
  EXPECT_EQ(c.mComplement, (vector<char>{'U', '\0', 'U'}));
}
