// Change points, read sets, splitting a contig, moving reads into a new
// contig, and removing tails.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "AceFile.h"
#include "ContigComparison.h"
#include "DebugCopy.h"
#include "GoodMates.h"
#include "HandMadeContig.h"
#include "NamedReads.h"
#include "OutputCapture.h"
#include "RandomContig.h"
#include "ReadArrayChecks.h"
#include "ReadArrays.h"
#include "ScratchFiles.h"

using std::string;
using std::vector;
using testsupport::Bases;
using testsupport::HandRead;
using testsupport::MakeContig;
using testsupport::ReadNames;
using testsupport::ReadOn;
using testsupport::StreamCapture;

namespace {

// Fills the template cache, as the template span does.
void RefreshTemplates(Contig& c) {
  vector<int> span;
  c.GetTemplateSpan(span);
}

Contig Indexed(const string& consensus, const vector<HandRead>& reads) {
  Contig c = MakeContig(consensus, reads);
  c.RebuildTemplateInfo();
  RefreshTemplates(c);
  return c;
}

}  // namespace

// ---- Change points --------------------------------------------------------------

TEST(FindConsensusChangePoints, ColumnsOfTheNamedReadsClampedToTheConsensus) {
  struct Case {
    int columns;
    vector<string> names;
    int first, last;
    string errors;
  };
  const vector<Case> cases = {
      {20, {"mid"}, 3, 8, ""},
      {20, {"mid", "left"}, 0, 8, ""},
      {20, {"right", "mid"}, 3, 19, ""},
      {20,
       {"x", "y"},
       19,
       0,
       "ERROR: mReadIdxMap does not contain x\nERROR: mReadIdxMap does not contain y\n"},
      {20, {}, 19, 0, ""},
      {0, {"mid"}, -1, -1, ""},
  };
  for (const auto& k : cases) {
    Contig c = Indexed(Bases(k.columns),
                       {ReadOn("mid", 3, 8), ReadOn("left", -2, 4), ReadOn("right", 15, 30)});
    int first = 99, last = 99;
    vector<string> names = k.names;
    StreamCapture err(std::cerr);
    c.FindConsensusChangePoints(names, first, last);
    EXPECT_EQ(first, k.first);
    EXPECT_EQ(last, k.last);
    EXPECT_EQ(err.Text(), k.errors);
  }
}

// ---- Read sets ---------------------------------------------------------------------

TEST(FindReadSets, EachReadGoesToOneSetByItsColumnsAndMate) {
  struct Case {
    int first, last;
    bool goodMate;
    string set;
  };
  const vector<Case> cases = {
      {12, 15, false, "middle"}, {12, 15, true, "middle"}, {5, 12, true, "left"},
      {5, 12, false, "middle"},  {18, 30, true, "right"},  {18, 30, false, "middle"},
      {5, 30, true, "right"},    {5, 30, false, "middle"}, {0, 9, false, "left"},
      {0, 9, true, "left"},      {21, 30, false, "right"}, {10, 10, false, "middle"},
      {20, 25, true, "right"},   {3, 10, true, "left"},
  };
  for (const auto& k : cases) {
    // The mate lies right of everything, 'C' for a good pair and 'U' for a bad one.
    Contig c = Indexed(Bases(60), {ReadOn("x", k.first, k.last, 'U', "TEMPLATE: t"),
                                   ReadOn("mate", 40, 49, k.goodMate ? 'C' : 'U', "TEMPLATE: t")});
    vector<string> left{"stale"}, middle, right;
    StreamCapture err(std::cerr);
    c.FindReadSets(10, 20, left, middle, right);
    EXPECT_EQ(err.Text(), "");
    EXPECT_EQ(right.back(), "mate");
    const vector<string>& expected = k.set == "left" ? left : (k.set == "middle" ? middle : right);
    EXPECT_EQ(expected.front(), "x") << k.first << ".." << k.last << " " << k.goodMate;
    EXPECT_EQ(left.size() + middle.size() + right.size(), 2u);
  }
}

// The mate answer comes from the template cache as it stands.
TEST(FindReadSets, AStaleCacheDecides) {
  Contig c = MakeContig(Bases(60), {ReadOn("x", 5, 12, 'U', "TEMPLATE: t"),
                                    ReadOn("mate", 40, 49, 'C', "TEMPLATE: t")});
  c.RebuildTemplateInfo();
  vector<string> left, middle, right;
  c.FindReadSets(10, 20, left, middle, right);
  EXPECT_EQ(middle, vector<string>{"x"});  // no records yet: no good mate
  RefreshTemplates(c);
  c.FindReadSets(10, 20, left, middle, right);
  EXPECT_EQ(left, vector<string>{"x"});
}

TEST(FindReadSets, OneListGivenTwiceIsReported) {
  Contig c = Indexed(Bases(40), {ReadOn("a", 0, 5), ReadOn("b", 12, 15), ReadOn("c", 25, 30)});
  vector<string> shared, right;
  StreamCapture err(std::cerr);
  c.FindReadSets(10, 20, shared, shared, right);
  EXPECT_EQ(err.Text(),
            "ERROR: Left+Middle+Right=5 mReads.size=3\n"
            "ERROR: Left = 2\tMiddle=2\tRight=1\n");
}

// The one-pass mate answers are HasGoodMateInContig's, read for read.
TEST(GoodMates, AnswerAsHasGoodMateInContig) {
  std::mt19937 random(77);
  int good = 0;
  for (int round = 0; round < 50; ++round) {
    testsupport::RandomContigShape shape;
    shape.names = 40;
    Contig c = testsupport::RandomContig(random, shape);
    const editing::GoodMates mates(c);
    for (int n = 0; n < shape.names + 3; ++n) {
      const string name = "read" + std::to_string(n);
      EXPECT_EQ(mates.HasGoodMate(name), c.HasGoodMateInContig(name)) << name;
      good += mates.HasGoodMate(name) ? 1 : 0;
    }
  }
  EXPECT_GT(good, 0);
}

// ---- Moving reads into a new contig ---------------------------------------------

namespace {

// Thirty 'A' columns; r0 on 0..9, r1 on 5..14, r2 on 15..29, r3 on 20..29,
// every read base of quality 30.
Contig ThirtyColumns() {
  Contig c = MakeContig(Bases(30), {ReadOn("r0", 0, 9), ReadOn("r1", 5, 14), ReadOn("r2", 15, 29),
                                    ReadOn("r3", 20, 29)});
  c.mName = "c";
  c.mConsensusQuality = testsupport::MakeQuality(vector<int>(30, 30));
  for (const Sequence& read : c.mReads)
    c.mReadQuality.push_back(testsupport::MakeQuality(vector<int>(read.size(), 30)));
  c.RebuildTemplateInfo();
  return c;
}

string Text(const Sequence& s) { return string(s.begin(), s.end()); }

vector<int> Values(const SequenceQuality& q) { return vector<int>(q.begin(), q.end()); }

}  // namespace

TEST(SplitContigRight, MovesTheNamedReadsAndRebuildsBothContigs) {
  Contig c = ThirtyColumns();
  Contig piece;
  piece.mName = "cR";
  vector<string> names{"r2", "r3"};
  StreamCapture out(std::cout);
  StreamCapture err(std::cerr);
  c.SplitContigRight(names, piece);
  EXPECT_EQ(out.Text(),
            "cR\tNewC size=14 NumReads: 2\n"
            "c\tsize=30 NumReads: 2\n"
            "After compute consensus: c\tsize=15 NumReads: 2\n");
  EXPECT_EQ(err.Text(), "");

  // The new contig: smallest start 0, so r2's first base lies before column 0.
  EXPECT_EQ(piece.mAlignStart, (vector<int>{0, 5}));
  EXPECT_EQ(piece.mMinAlignStart, 16);
  EXPECT_EQ(piece.mMaxAlignStart, 21);
  EXPECT_EQ(Text(piece), Bases(14));
  EXPECT_EQ(Values(piece.mConsensusQuality),
            (vector<int>{30, 30, 30, 30, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60}));
  EXPECT_EQ(piece.mNumPaddedBases, 14);
  EXPECT_EQ(piece.mNumReads, 2);
  ASSERT_EQ(piece.mBaseSegments.size(), 1u);
  EXPECT_EQ(piece.mBaseSegments[0].mStart, 1);
  EXPECT_EQ(piece.mBaseSegments[0].mEnd, 14);
  EXPECT_EQ(piece.mBaseSegments[0].mReadName, "r2");
  EXPECT_EQ(piece.mNumBaseSeqs, 1);
  EXPECT_EQ(readarrays::FirstDisagreement(piece, readarrays::Stage::kAsRead), "");

  // The old contig: columns from 15 recomputed (no read left there) and cut.
  EXPECT_EQ(Text(c), Bases(15));
  EXPECT_EQ(c.mConsensusQuality.size(), 15u);
  EXPECT_EQ(c.mConsensusQuality[14], 30);
  EXPECT_EQ(c.mNumPaddedBases, 15);
  EXPECT_EQ(c.mNumReads, 2);
  EXPECT_EQ(c.mAlignStart, (vector<int>{1, 6}));
  EXPECT_EQ(c.mNumBaseSeqs, static_cast<int>(c.mBaseSegments.size()));
  EXPECT_EQ(readarrays::FirstDisagreement(c, readarrays::Stage::kAsRead), "");
}

TEST(SplitContigRight, TheSecondFormNamesThePieceMovesOneListAndDropsTheOther) {
  Contig c = ThirtyColumns();
  Contig piece;
  vector<string> remove{"r1"}, move{"r3"};
  StreamCapture out(std::cout);
  c.SplitContigRight(remove, move, 10, 12345, piece);
  // The columns where r1 lay are left without reads: the segment rebuild says so.
  EXPECT_EQ(out.Text(),
            "newRight=8\n\tconsensus 11\n\tconsensus 12\n\tconsensus 13\n\tconsensus 14\n");
  EXPECT_EQ(piece.mName, "cA");
  EXPECT_EQ(piece.mAlignStart, (vector<int>{0}));
  EXPECT_EQ(piece.size(), 9);
  EXPECT_EQ(piece.mNumReads, 1);
  EXPECT_EQ(ReadNames(c), (vector<string>{"r0", "r2"}));
  // Columns 10 on recomputed: r1 is gone, so 10..14 are pads; r2 still reaches 29.
  EXPECT_EQ(Text(c), Bases(10) + "*****" + Bases(15));
  EXPECT_EQ(c.mNumPaddedBases, 30);
}

// A read that the index lacks (appended reads never enter it) cannot be
// copied; it is not removed either, though the index rebuilt by the first
// removal would find it: the read stays instead of being lost to both.
TEST(SplitContigRight, AReadThatCouldNotBeCopiedStays) {
  for (int form = 0; form < 2; ++form) {
    Contig c = ThirtyColumns();
    SequenceVector appended;
    appended.push_back(testsupport::MakeSequence("AAAA", "new"));
    vector<int> starts{25};
    c.AddReadsNoBS(appended, starts);
    readarrays::Resize(c, readarrays::kReadQuality, 5);
    Contig piece;
    piece.mName = "cR";
    vector<string> names{"new", "r2", "r3"}, none;
    StreamCapture out(std::cout);
    StreamCapture err(std::cerr);
    if (form == 0) {
      c.SplitContigRight(names, piece);
    } else {
      c.SplitContigRight(none, names, 15, 0, piece);
    }
    EXPECT_EQ(out.Text().substr(0, out.Text().find('\n') + 1), "Can't move new Doesn't exist.\n");
    EXPECT_EQ(ReadNames(c), (vector<string>{"r0", "r1", "new"})) << form;
    EXPECT_EQ(piece.mReads.size(), 2u);
  }
}

TEST(SplitContigRight, NewContigBeingItselfChangesNothing) {
  for (int form = 0; form < 2; ++form) {
    Contig c = ThirtyColumns();
    const Contig before = c;
    vector<string> names{"r2"}, none;
    StreamCapture out(std::cout);
    StreamCapture err(std::cerr);
    if (form == 0) {
      c.SplitContigRight(names, c);
    } else {
      c.SplitContigRight(none, names, 0, 0, c);
    }
    EXPECT_EQ(out.Text(), "");
    EXPECT_EQ(err.Text(),
              "ERROR: SplitContigRight: c cannot take its own reads as the new contig.\n");
    EXPECT_EQ(testsupport::FirstDifference(c, before), "");
  }
}

TEST(SplitContig, PiecesAreNamedAndTheContigKeepsTheLeftReads) {
  // Columns a = 10 and b = 17: r0 ends before a; r1 reaches a and r2 reaches
  // b, neither with a good mate; r3 starts after b.
  Contig c = ThirtyColumns();
  c.mName = "c7";
  Contig middle, right;
  StreamCapture out(std::cout);
  c.SplitContig(10, 17, middle, right);
  EXPECT_EQ(out.Text().substr(0, out.Text().find('\n') + 1),
            "\tc7\tSplitContig: 10\t17\t1\t2\t1\n");
  EXPECT_EQ(c.mName, "c7L");
  EXPECT_EQ(middle.mName, "c7M");
  EXPECT_EQ(right.mName, "c7R");
  EXPECT_EQ(c.mReads.size(), 1u);
  EXPECT_EQ(middle.mReads.size(), 2u);
  EXPECT_EQ(right.mReads.size(), 1u);
  EXPECT_EQ(middle.mMinAlignStart, 6);
  EXPECT_EQ(right.mMinAlignStart, 21);
}

TEST(SplitContig, WithNothingToMoveOnlyRenames) {
  Contig all = ThirtyColumns();
  all.mName = "c7";
  Contig emptyMiddle, emptyRight;
  // Columns beyond every read: all reads end before a, so they stay left.
  StreamCapture out(std::cout);
  all.SplitContig(100, 200, emptyMiddle, emptyRight);
  EXPECT_EQ(out.Text(), "\tc7\tSplitContig: 100\t200\t4\t0\t0\n");
  EXPECT_EQ(all.mName, "c7L");
  EXPECT_TRUE(emptyMiddle.mName.empty());
  EXPECT_TRUE(emptyRight.mName.empty());
  EXPECT_EQ(all.mReads.size(), 4u);
}

// One contig as both pieces, or the contig itself as a piece: refused with
// one line naming the operation called, and nothing changes.
TEST(SplitContig, PiecesThatCannotTakeTheReadsAreRefused) {
  struct Case {
    bool itselfAsMiddle;  // else one contig as both pieces
    std::string message;
  };
  const std::vector<Case> cases{
      {false, "ERROR: SplitContig: the middle and right pieces of c7 are one contig.\n"},
      {true, "ERROR: SplitContig: c7 cannot take its own reads as the new contig.\n"},
  };
  for (const Case& k : cases) {
    Contig c = ThirtyColumns();
    c.mName = "c7";
    const Contig before = c;
    Contig piece;
    StreamCapture out(std::cout);
    StreamCapture err(std::cerr);
    c.SplitContig(10, 17, k.itselfAsMiddle ? c : piece, piece);
    EXPECT_EQ(err.Text(), k.message);
    EXPECT_EQ(out.Text(), "");
    EXPECT_EQ(testsupport::FirstDifference(c, before), "");
    EXPECT_EQ(testsupport::FirstDifference(piece, Contig()), "");
  }
}

// Reads picked by column move by their own columns, whatever their names:
// of three reads "dup" one stays, one goes to the middle, one to the right.
TEST(SplitContig, ReadsOfOneNameMoveByTheirOwnColumns) {
  // The index gives the last read, the one that stays.
  Contig c = Indexed(Bases(60), {ReadOn("dup", 25, 30), ReadOn("dup", 12, 15), ReadOn("dup", 0, 5),
                                 ReadOn("x", 40, 45)});
  Contig middle, right;
  StreamCapture out(std::cout);
  StreamCapture err(std::cerr);
  c.SplitContig(10, 20, middle, right);
  EXPECT_EQ(out.Text().find("Can't"), string::npos);
  EXPECT_EQ(err.Text().find("WARNING: dup"), string::npos);
  EXPECT_EQ(ReadNames(c), vector<string>{"dup"});
  EXPECT_EQ(c.mAlignStart, vector<int>{1});
  EXPECT_EQ(ReadNames(middle), vector<string>{"dup"});
  EXPECT_EQ(middle.mMinAlignStart, 13);
  EXPECT_EQ(ReadNames(right), (vector<string>{"dup", "x"}));
  EXPECT_EQ(right.mMinAlignStart, 26);
  EXPECT_EQ(right.mAlignStart, (vector<int>{0, 15}));
  for (const Contig* piece : {&c, &middle, &right})
    EXPECT_EQ(readarrays::FirstDisagreement(*piece, readarrays::Stage::kAsRead), "");
}

// A name that several reads carry gets one warning; its first mention takes
// the read the index gives (the later one), each further mention the last
// one left, and a mention beyond them takes none. The read copied is the read
// removed, so none is lost.
TEST(SplitContigRight, AmbiguousNamesAreWarnedOfAndEachMentionMovesOneRead) {
  struct Case {
    vector<string> names;
    vector<int> movedStarts;  // in the contig's columns
    vector<string> left;
    string out;
  };
  const string warning = "WARNING: dup names 2 reads of c; each mention takes the last one left.\n";
  const vector<Case> cases = {
      {{"dup"}, {16}, {"dup", "r1", "r3"}, ""},
      {{"dup", "dup"}, {16, 1}, {"r1", "r3"}, ""},
      {{"dup", "r3", "dup", "dup"}, {16, 21, 1}, {"r1"}, "Can't move dup Doesn't exist.\n"},
  };
  for (const Case& k : cases) {
    Contig c = ThirtyColumns();
    c.mReads[2].mName = "dup";
    c.mReads[0].mName = "dup";
    c.RebuildTemplateInfo();
    Contig piece;
    piece.mName = "cR";
    vector<string> names = k.names;
    StreamCapture out(std::cout);
    StreamCapture err(std::cerr);
    c.SplitContigRight(names, piece);
    EXPECT_EQ(err.Text().substr(0, warning.size()), warning);
    EXPECT_EQ(err.Text().find(warning, 1), string::npos);
    EXPECT_EQ(out.Text().substr(0, k.out.size()), k.out);
    vector<int> moved;
    for (const int start : piece.mAlignStart) moved.push_back(start + piece.mMinAlignStart);
    EXPECT_EQ(moved, k.movedStarts);
    EXPECT_EQ(ReadNames(c), k.left);
  }
}

// A read far beyond column 0 moves into a piece as long as the read, whatever
// its column: the piece's starts shift by the read's own start.
TEST(SplitContig, AReadFarFromColumnZeroMakesAPieceOfItsOwnLength) {
  const string text =
      "AS 1 1\n\nCO c1 10 1 1 U\nACGTACGTAC\n\nBQ\n20 20 20 20 20 20 20 20 20 20\n\n"
      "AF far U 150000000\nBS 1 10 far\n\nRD far 10 0 0\nACGTACGTAC\n\nQA 1 10 1 10\nDS \n\n";
  AceFile ace;
  std::istringstream in(text);
  ace.Read(in);
  ace.BuildReadHash();
  ASSERT_EQ(ace.size(), 1);
  Contig middle, right;
  StreamCapture out(std::cout);
  StreamCapture err(std::cerr);
  ace[0].SplitContig(2, 5, middle, right);
  ASSERT_EQ(right.mReads.size(), 1u);
  EXPECT_EQ(right.mAlignStart, vector<int>{0});
  EXPECT_EQ(right.mMinAlignStart, 150000000);
  EXPECT_EQ(right.size(), 9);  // the read's first base lies in column -1
  EXPECT_TRUE(ace[0].mReads.empty());
}

// ---- Tails ---------------------------------------------------------------------------

TEST(RemoveTails, EveryReadReachingOutWithoutAGoodMateGoesWhateverItsName) {
  // a = 10, b = 20. "long" covers 5..30 without a mate; "mated" reaches left
  // of a with a good mate; "inside" lies between. Of the two reads "dup" only
  // the first reaches out; both reads "twin" do.
  Contig c =
      Indexed(Bases(60), {ReadOn("long", 5, 30), ReadOn("mated", 2, 12, 'U', "TEMPLATE: t"),
                          ReadOn("inside", 11, 19), ReadOn("dup", 15, 25), ReadOn("dup", 12, 14),
                          ReadOn("twin", 3, 8), ReadOn("twin", 22, 28),
                          ReadOn("mate", 40, 49, 'C', "TEMPLATE: t")});
  c.mConsensusQuality = testsupport::MakeQuality(vector<int>(60, 9));
  for (const Sequence& read : c.mReads)
    c.mReadQuality.push_back(testsupport::MakeQuality(vector<int>(read.size(), 30)));
  c.mNumBaseSeqs = 4;
  vector<string> removed{"earlier"};
  StreamCapture err(std::cerr);
  c.RemoveTails(10, 20, removed);
  EXPECT_EQ(err.Text(), "");
  // Each removed read adds its name, in read order.
  EXPECT_EQ(removed, (vector<string>{"earlier", "long", "dup", "twin", "twin"}));
  EXPECT_EQ(ReadNames(c), (vector<string>{"mated", "inside", "dup", "mate"}));
  EXPECT_EQ(c.mAlignStart, (vector<int>{3, 12, 13, 41}));  // the "dup" inside stays
  EXPECT_EQ(readarrays::FirstDisagreement(c, readarrays::Stage::kAsRead), "");
  // Columns from b on are recomputed; those left of b keep their values.
  EXPECT_EQ(c.mConsensusQuality[19], 9);
  EXPECT_EQ(c.mConsensusQuality[20], 0);
  EXPECT_EQ(c[30], '*');
  EXPECT_EQ(c.size(), 50);  // the pads after the mate are dropped
  EXPECT_TRUE(c.mBaseSegments.empty());
  EXPECT_EQ(c.mNumBaseSeqs, 4);
}

// ---- One pass against one removal per read -----------------------------------------

namespace {

struct Outcome {
  Contig contig, piece;
  string out, err;
};

// The splits and the tail trim as the plain procedure takes them: each read
// removed on its own, with the index and maps rebuilt every time.
void PlainSplitContigRight(Contig& c, vector<string> names, Contig& piece) {
  int first = 0, last = 0, minStart = 0, maxStart = 0;
  c.FindConsensusChangePoints(names, first, last);
  vector<string> copied;
  for (const string& name : names) {
    if (editing::IndexedRead(c, name)) copied.push_back(name);
    c.CopyRead(piece, name);
  }
  piece.FixupAlignStarts(0, minStart, maxStart);
  int end = 0;
  for (std::size_t r = 0; r < piece.mReads.size(); ++r)
    end = std::max(end, piece.mAlignStart[r] + static_cast<int>(piece.mReads[r].size()) - 2);
  piece.resize(end + 1, '*');
  piece.mConsensusQuality.resize(end + 1, 0);
  piece.ComputeConsensus(0, end);
  piece.mNumPaddedBases = piece.size();
  piece.mNumReads = static_cast<int>(piece.mReads.size());
  std::cout << piece.mName << "\tNewC size=" << piece.size() << " NumReads: " << piece.mReads.size()
            << std::endl;
  piece.ComputeSyntheticBS();
  for (const string& name : copied) c.RemoveRead(name);
  c.mNumPaddedBases = c.size();
  c.mNumReads = static_cast<int>(c.mReads.size());
  std::cout << c.mName << "\tsize=" << c.size() << " NumReads: " << c.mReads.size() << std::endl;
  if (c.size() > 0) {
    c.ComputeConsensus(first, c.size() - 1);
    c.TrimPadTail();
  }
  c.ComputeSyntheticBS();
  std::cout << "After compute consensus: " << c.mName << "\tsize=" << c.size()
            << " NumReads: " << c.mReads.size() << std::endl;
}

template <class Edit>
Outcome Edited(const Contig& original, Edit edit) {
  Outcome o{original, Contig(), "", ""};
  StreamCapture out(std::cout);
  StreamCapture err(std::cerr);
  edit(o.contig, o.piece);
  o.out = out.Text();
  o.err = err.Text();
  return o;
}

void ExpectSame(const Outcome& a, const Outcome& b, int round) {
  EXPECT_EQ(a.out, b.out) << "round " << round;
  EXPECT_EQ(a.err, b.err) << "round " << round;
  EXPECT_EQ(testsupport::FirstDifference(a.contig, b.contig), "") << "round " << round;
  EXPECT_EQ(testsupport::FirstDifference(a.piece, b.piece), "") << "round " << round;
}

}  // namespace

namespace {

bool HasRepeats(const vector<string>& names) {
  return std::set<string>(names.begin(), names.end()).size() != names.size();
}

// `count` names of reads of the contig, now and then one it does not hold.
vector<string> SomeReadNames(std::mt19937& random, const Contig& c, int count) {
  vector<string> names;
  for (int n = 0; n < count; ++n) {
    const std::size_t pick = random() % (c.mReads.size() + 2);
    names.push_back(pick < c.mReads.size() ? c.mReads[pick].mName : "absent");
  }
  return names;
}

// A read as a move must keep it: name, bases, align start in the columns of
// the contig it came from, flag.
using KeptRead = std::tuple<string, string, int, char>;

std::multiset<KeptRead> KeptReads(const Contig& c, int shift) {
  std::multiset<KeptRead> reads;
  for (std::size_t r = 0; r < c.mReads.size(); ++r)
    reads.emplace(c.mReads[r].mName, Text(c.mReads[r]), c.mAlignStart[r] + shift, c.mComplement[r]);
  return reads;
}

// The moved reads of a split, in the split contig's columns, with those left.
std::multiset<KeptRead> AfterSplit(const Outcome& o) {
  std::multiset<KeptRead> reads = KeptReads(o.contig, 0);
  const std::multiset<KeptRead> moved = KeptReads(o.piece, o.piece.mMinAlignStart);
  reads.insert(moved.begin(), moved.end());
  return reads;
}

// Reads of the contig that carry `name`.
std::size_t Count(const Contig& c, const string& name) {
  const vector<string> names = ReadNames(c);
  return static_cast<std::size_t>(std::count(names.begin(), names.end(), name));
}

std::size_t Count(const string& text, const string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace

// Without repeated names the one-pass forms end where the plain procedures
// do. With them, every read is moved or left once, each ambiguous name named
// gets one warning, and RemoveTails takes exactly the reads that reach out.
TEST(OnePassMoves, SplitContigRightAndRemoveTailsEqualThePlainProcedure) {
  std::mt19937 random(99);
  int plainRounds = 0;
  for (int round = 0; round < 150; ++round) {
    testsupport::RandomContigShape shape;
    shape.reads = 1 + static_cast<int>(random() % 40);
    // A third of the contigs draws its names from a pool too large to repeat one.
    shape.names = round % 3 == 0 ? 1000000 : 1 + static_cast<int>(random() % 30);
    shape.laggingArrays = false;  // the vote needs a quality record per read
    shape.staleIndex = round % 2 == 0;
    const Contig original = testsupport::RandomContig(random, shape);
    vector<string> names = SomeReadNames(random, original, static_cast<int>(random() % 20));
    if (round % 3 == 0) {  // each name mentioned once
      std::set<string> seen;
      names.erase(std::remove_if(names.begin(), names.end(),
                                 [&seen](const string& n) { return !seen.insert(n).second; }),
                  names.end());
    }
    const bool repeats = HasRepeats(ReadNames(original));

    const Outcome split =
        Edited(original, [&](Contig& c, Contig& p) { c.SplitContigRight(names, p); });
    if (!repeats && !HasRepeats(names)) {
      ++plainRounds;
      ExpectSame(
          split,
          Edited(original, [&](Contig& c, Contig& p) { PlainSplitContigRight(c, names, p); }),
          round);
    } else {
      EXPECT_EQ(AfterSplit(split), KeptReads(original, 0)) << "round " << round;
      std::set<string> ambiguous;
      for (const string& name : names)
        if (Count(original, name) > 1) ambiguous.insert(name);
      EXPECT_EQ(Count(split.err, "; each mention takes the last one left."), ambiguous.size())
          << "round " << round;
    }

    const int a = static_cast<int>(random() % 200) - 10;
    const int b = a + static_cast<int>(random() % 100);
    vector<string> removed;
    const Outcome tails =
        Edited(original, [&](Contig& c, Contig&) { c.RemoveTails(a, b, removed); });
    if (!repeats) {
      ExpectSame(tails,
                 Edited(original,
                        [&](Contig& c, Contig&) {
                          for (const string& name : removed) c.RemoveRead(name);
                          c.ComputeConsensus(b, c.size() - 1);
                          c.TrimPadTail();
                        }),
                 round);
      continue;
    }
    // The reads that stay are those that do not reach out, or have a good mate.
    const editing::GoodMates mates(original);
    vector<string> kept, gone;
    for (std::size_t r = 0; r < original.mReads.size(); ++r) {
      const int first = original.mAlignStart[r] - 1;
      const int last = first + static_cast<int>(original.mReads[r].size()) - 1;
      const string& name = original.mReads[r].mName;
      const bool out = (first < a || last >= b) && !mates.HasGoodMate(name);
      (out ? gone : kept).push_back(name);
    }
    EXPECT_EQ(ReadNames(tails.contig), kept) << "round " << round;
    EXPECT_EQ(removed, gone) << "round " << round;
  }
  EXPECT_GT(plainRounds, 40);
}

// ---- The debug copy -------------------------------------------------------------------

namespace {

// Runs the test inside a fresh folder of its own, the current directory
// restored afterwards.
class InFolder {
 public:
  explicit InFolder(const string& name)
      : mSaved(std::filesystem::current_path()),
        mFolder(std::filesystem::path(testsupport::ScratchDir()) / name) {
    std::filesystem::create_directories(mFolder);
    std::filesystem::current_path(mFolder);
  }
  ~InFolder() { std::filesystem::current_path(mSaved); }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;

  const std::filesystem::path& path() const { return mFolder; }

 private:
  std::filesystem::path mSaved;
  std::filesystem::path mFolder;
};

// Moves r2 and r3 into a piece of the given name; returns the piece.
Contig SplitInto(const string& name) {
  Contig c = ThirtyColumns();
  Contig piece;
  piece.mName = name;
  vector<string> names{"r2", "r3"};
  StreamCapture out(std::cout);
  c.SplitContigRight(names, piece);
  return piece;
}

string AceText(Contig contig) {
  std::ostringstream text;
  contig.WriteAce(text);
  return text.str();
}

}  // namespace

TEST(DebugCopy, TheNewContigIsWrittenIntoAnExistingFolder) {
  InFolder here("debug-copy-written");
  std::filesystem::create_directory("pzqtest");
  const mode_t savedMask = ::umask(0);
  StreamCapture err(std::cerr);
  const Contig piece = SplitInto("cR");
  ::umask(savedMask);
  EXPECT_EQ(err.Text(), "");
  EXPECT_EQ(testsupport::ReadFile("pzqtest/cR"), AceText(piece));
  struct stat status {};
  ASSERT_EQ(::stat("pzqtest/cR", &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0664u);

  // A second split truncates the file.
  std::ofstream("pzqtest/cR") << string(100000, 'x');
  SplitInto("cR");
  EXPECT_EQ(testsupport::ReadFile("pzqtest/cR"), AceText(piece));
}

TEST(DebugCopy, WithoutTheFolderNothingIsWrittenOrSaid) {
  InFolder here("debug-copy-no-folder");
  StreamCapture err(std::cerr);
  SplitInto("cR");
  EXPECT_EQ(err.Text(), "");
  EXPECT_TRUE(std::filesystem::is_empty(here.path()));
}

TEST(DebugCopy, TheNameIsOnePathComponent) {
  const vector<std::pair<string, string>> cases = {
      {"Contig7", "Contig7"},
      {"a/b", "a%2Fb"},
      {"../up", "..%2Fup"},
      {"..", "%2E%2E"},
      {".", "%2E"},
      {"...", "..."},
      {"50%", "50%25"},
      {"%2F", "%252F"},
      {string("t\x01\n\t", 4), "t%01%0A%09"},
      {string("n\0l", 3), "n%00l"},
      {"\x7f|x", "%7F|x"},
      {"", ""},
  };
  for (const auto& [name, component] : cases)
    EXPECT_EQ(editing::DebugCopyComponent(name), component) << name;
}

TEST(DebugCopy, ANameFromTheInputCannotLeaveTheFolder) {
  InFolder here("debug-copy-escape");
  std::filesystem::create_directories("pzqtest");
  for (const string& name :
       {string("../escaped"), string(".."), string("/etc/x"), string("a\nb%"), string("sub/dir")})
    SplitInto(name);
  vector<string> files;
  for (const auto& entry : std::filesystem::directory_iterator("pzqtest"))
    files.push_back(entry.path().filename().string());
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files,
            (vector<string>{"%2E%2E", "%2Fetc%2Fx", "..%2Fescaped", "a%0Ab%25", "sub%2Fdir"}));
  EXPECT_FALSE(std::filesystem::exists("escaped"));
}

TEST(DebugCopy, ASymbolicLinkInThePlaceOfTheFileIsNotFollowed) {
  InFolder here("debug-copy-link");
  std::filesystem::create_directories("pzqtest");
  std::ofstream("target") << "keep";
  std::filesystem::create_symlink("../target", "pzqtest/cR");
  StreamCapture err(std::cerr);
  SplitInto("cR");
  EXPECT_EQ(err.Text(), "");
  EXPECT_EQ(testsupport::ReadFile("target"), "keep");
  EXPECT_TRUE(std::filesystem::is_symlink("pzqtest/cR"));
}

namespace {

// Runs `body` in a child process: true when the child ends, with status 0,
// within `seconds`; a child still running then is killed.
template <class Body>
bool EndsWithin(int seconds, Body body) {
  const pid_t child = ::fork();
  if (child == 0) {
    body();
    ::_exit(0);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  int status = 0;
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

// Only a regular file of one link takes the copy: a FIFO, with or without a
// reader, and a hard link to another file are left as they are, and the split
// does not wait for them.
TEST(DebugCopy, AFifoOrAHardLinkInThePlaceOfTheFileIsLeftAlone) {
  InFolder here("debug-copy-special");
  std::filesystem::create_directories("pzqtest");
  ASSERT_EQ(::mkfifo("pzqtest/cR", 0664), 0);
  EXPECT_TRUE(EndsWithin(10, [] { SplitInto("cR"); })) << "the split waited for a reader";

  const int reader = ::open("pzqtest/cR", O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  SplitInto("cR");
  char byte = 0;
  EXPECT_LE(::read(reader, &byte, 1), 0) << "the copy went into the FIFO";
  ::close(reader);

  std::ofstream("target") << "keep";
  ASSERT_EQ(::link("target", "pzqtest/cM"), 0);
  SplitInto("cM");
  EXPECT_EQ(testsupport::ReadFile("target"), "keep");
  EXPECT_EQ(testsupport::ReadFile("pzqtest/cM"), "keep");
}

// ---- QA lines of the pieces -------------------------------------------------------------

// A moved read takes its QA line along; a read that had none gets none, so
// the piece is written with the default QA lines rather than empty ones.
TEST(SplitContigRight, PiecesCarryTheQALinesTheContigHad) {
  const Contig none = SplitInto("cR");
  EXPECT_TRUE(none.mQALines.empty());
  const string text = AceText(none);
  EXPECT_NE(text.find("\nQA 1 14 1 14\nDS "), string::npos) << text;
  EXPECT_NE(text.find("\nQA 1 9 1 9\nDS "), string::npos) << text;

  Contig c = ThirtyColumns();
  c.mQALines = {"QA 1 10 1 10", "QA 2 9 2 9", "QA 3 14 3 14", "QA 2 9 2 9"};
  Contig piece;
  vector<string> names{"r2", "r3"};
  StreamCapture out(std::cout);
  c.SplitContigRight(names, piece);
  EXPECT_EQ(piece.mQALines, (vector<string>{"QA 3 14 3 14", "QA 2 9 2 9"}));
  EXPECT_EQ(c.mQALines, (vector<string>{"QA 1 10 1 10", "QA 2 9 2 9"}));
}
