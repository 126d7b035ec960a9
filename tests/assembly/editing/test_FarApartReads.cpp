// Reads placed far apart in a small file: an editing operation builds no
// consensus of more than 2^24 columns that is also longer than its input
// holds (the contigs' columns and read bases; a merge's offset buys
// nothing). It refuses with one line and changes nothing, while contigs whose
// reads lie within or just beyond their consensus split as ever, and reads
// copied out of a contig get their consensus however far apart they lay. Each refused case runs in
// a child process with allocations over 64 MB failing and, outside the address sanitizer (whose
// runtime reserves terabytes of address space), a 512 MB address space, so that a build that lays
// out the columns fails at once instead of taking gigabytes.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "AceFile.h"
#include "AllocationLimit.h"
#include "ConsensusBound.h"
#include "ContigComparison.h"
#include "HandMadeContig.h"
#include "OutputCapture.h"
#include "SequenceBuilders.h"

using std::string;
using std::vector;
using testsupport::Bases;
using testsupport::MakeContig;
using testsupport::ReadOn;
using testsupport::StreamCapture;

namespace {

// An assembly of some 840 bytes: contig c1 of 84 columns and three reads of
// 50 bases, r1 at align start 1, r2 at `nearStart` and r3 at `farStart`. The
// contig and its reads hold 84 + 150 = 234 columns and bases.
string FarApartAce(int farStart, int nearStart = 1000) {
  const string consensus =
      "ACGTACGTACGTACGTACGTACGTACGTACGTACGTACGTACGTACGTAC\n"
      "GTACGTACGTACGTACGTACGTACGTACGTACGT\n";
  string quality;
  for (int c = 0; c < 84; ++c) quality += c == 0 ? "30" : " 30";
  string text = "AS 1 3\n\nCO c1 84 3 1 U\n" + consensus + "\nBQ\n" + quality + "\n\n";
  const vector<std::pair<string, int>> reads = {{"r1", 1}, {"r2", nearStart}, {"r3", farStart}};
  for (const auto& [name, start] : reads)
    text += "AF " + name + " U " + std::to_string(start) + "\n";
  text += "BS 1 50 r1\n\n";
  for (const auto& [name, start] : reads)
    text += "RD " + name + " 50 0 0\nACGTTGCAACGTTGCAACGTTGCAACGTTGCAACGTTGCAACGTTGCAAC\n\n" +
            "QA 1 50 1 50\nDS CHROMAT_FILE: " + name + " PHD_FILE: " + name +
            ".phd.1 TIME: Thu Jan 1 2009\n\n";
  return text;
}

// The assembly read whole, with its read-name index.
void ReadFarApart(AceFile& ace, int farStart, int nearStart = 1000) {
  std::istringstream in(FarApartAce(farStart, nearStart));
  StreamCapture err(std::cerr);
  ace.Read(in);
  ace.BuildReadHash();
}

// What an edit is given: an assembly of the far-apart contig, a small
// contig to merge with, fresh contigs for the pieces, a new contig that
// already holds a read 300,000,000 columns out, and two contigs of 100
// columns, each with one read over all of them.
struct Edited {
  AceFile ace;
  Contig other;
  Contig middle;
  Contig right;
  Contig placed;
  Contig hundred;
  Contig hundredMore;
};

// Every contig of `e`, copied.
vector<Contig> Contigs(const Edited& e) {
  vector<Contig> contigs(e.ace.begin(), e.ace.end());
  for (const Contig* c : {&e.other, &e.middle, &e.right, &e.placed, &e.hundred, &e.hundredMore})
    contigs.push_back(*c);
  return contigs;
}

struct RefusedCase {
  const char* label;
  int farStart;
  int nearStart;
  std::function<void(Edited&)> edit;
  string line;  // the one line on standard error
};

// In the child: the edit under the limits; the status says what differed
// (each difference is written to standard error first).
[[noreturn]] void RunRefused(const RefusedCase& k) {
#if !defined(__SANITIZE_ADDRESS__)
  constexpr rlim_t kAddressSpace = rlim_t{512} << 20;
  const rlimit space{kAddressSpace, kAddressSpace};
  setrlimit(RLIMIT_AS, &space);
#endif
  const rlimit cpu{20, 20};
  setrlimit(RLIMIT_CPU, &cpu);

  Edited state;
  ReadFarApart(state.ace, k.farStart, k.nearStart);
  state.other = MakeContig(Bases(30), {ReadOn("h1", 0, 29)});
  state.other.mName = "h";
  state.placed = MakeContig("", {ReadOn("p1", 299999999, 300000048)});
  state.placed.mName = "p";
  state.hundred = MakeContig(Bases(100), {ReadOn("a1", 0, 99)});
  state.hundred.mName = "a";
  state.hundredMore = MakeContig(Bases(100), {ReadOn("b1", 0, 99)});
  state.hundredMore.mName = "b";
  const vector<Contig> before = Contigs(state);
  string out;
  string err;
  {
    const testsupport::AllocationLimit limit(std::size_t{64} << 20);
    StreamCapture outCapture(std::cout);
    StreamCapture errCapture(std::cerr);
    k.edit(state);
    out = outCapture.Text();
    err = errCapture.Text();
  }
  int status = 0;
  const auto differs = [&status](const string& what, const string& difference) {
    if (difference.empty()) return;
    std::cerr << what << ": " << difference << std::endl;
    status = 1;
  };
  differs("standard error", err == k.line ? "" : err);
  differs("standard output", out);
  const vector<Contig> after = Contigs(state);
  differs("contigs", after.size() == before.size() ? "" : "another count");
  for (std::size_t c = 0; c < after.size() && c < before.size(); ++c)
    differs(after[c].mName, testsupport::FirstDifference(after[c], before[c]));
  std::_Exit(status);
}

string Refusal(const string& operation, const string& what, std::int64_t columns,
               std::int64_t held) {
  return "ERROR: " + operation + ": " + what + " would take " + std::to_string(columns) +
         " columns, more than its input holds (" + std::to_string(held) +
         " columns and read bases); nothing was changed.\n";
}

}  // namespace

// Each operation that sizes a consensus by the span of its reads refuses a
// span the input does not hold, before anything changes.
TEST(FarApartReads, EveryPathRefusesWithOneLineAndChangesNothing) {
  vector<string> moveFar{"r2", "r3"};
  vector<string> dropNear{"r1"};
  constexpr int kNear = 1000;
  const vector<RefusedCase> cases = {
      // The right piece, r2 and r3, would span 299,999,049 columns.
      {"SplitContig", 300000000, kNear,
       [](Edited& e) { e.ace[0].SplitContig(10, 20, e.middle, e.right); },
       Refusal("SplitContig", "the right piece of c1", 299999049, 234)},
      // The middle piece, r1 and r2, is refused although the right one (r3
      // alone) fits.
      {"SplitContig, middle piece", 300000000, 100000000,
       [](Edited& e) { e.ace[0].SplitContig(10, 200000000, e.middle, e.right); },
       Refusal("SplitContig", "the middle piece of c1", 100000048, 234)},
      {"SplitContigRight", 100000000, kNear,
       [moveFar](Edited& e) {
         vector<string> names = moveFar;
         e.ace[0].SplitContigRight(names, e.right);
       },
       Refusal("SplitContigRight", "the new contig of c1", 99999049, 234)},
      // r1 alone spans 49 columns; with the read the new contig holds
      // already, the piece spans 300,000,048.
      {"SplitContigRight, the new contig's own read", 300000000, kNear,
       [dropNear](Edited& e) {
         vector<string> names = dropNear;
         e.ace[0].SplitContigRight(names, e.placed);
       },
       Refusal("SplitContigRight", "the new contig of c1", 300000048, 234 + 50)},
      // r1 is not dropped either.
      {"SplitContigRight, second form", 100000000, kNear,
       [moveFar, dropNear](Edited& e) {
         vector<string> remove = dropNear, move = moveFar;
         e.ace[0].SplitContigRight(remove, move, 5, 0, e.right);
       },
       Refusal("SplitContigRight", "the new contig of c1", 99999049, 234)},
      {"CreateConsensusForCopy", 100000000, kNear,
       [](Edited& e) { e.ace[0].CreateConsensusForCopy(); },
       Refusal("CreateConsensusForCopy", "the consensus of c1", 100000048, 234)},
      // The far read lies inside the contig merged in.
      {"MergeContigRight", 300000000, kNear,
       [](Edited& e) { e.other.MergeContigRight(e.ace[0], 100); },
       Refusal("MergeContigRight", "the merge of c1 into h", 300000149, 60 + 234)},
      // A caller's offset buys no columns.
      {"MergeContigRight, a far offset", kNear, kNear,
       [](Edited& e) { e.hundred.MergeContigRight(e.hundredMore, 400000000); },
       Refusal("MergeContigRight", "the merge of b into a", 400000100, 400)},
      {"MergeContigRight, the largest offset", kNear, kNear,
       [](Edited& e) {
         e.hundred.MergeContigRight(e.hundredMore, std::numeric_limits<int>::max());
       },
       Refusal("MergeContigRight", "the merge of b into a",
               std::int64_t{std::numeric_limits<int>::max()} + 99, 400)},
      // Align starts at the ends of the int range count in 64 bits.
      {"MergeContigRight, the largest start", std::numeric_limits<int>::max(), kNear,
       [](Edited& e) { e.other.MergeContigRight(e.ace[0], 100); },
       Refusal("MergeContigRight", "the merge of c1 into h",
               std::int64_t{std::numeric_limits<int>::max()} + 49, 60 + 234)},
      {"CreateConsensusForCopy, the smallest start", std::numeric_limits<int>::min(), kNear,
       [](Edited& e) { e.ace[0].CreateConsensusForCopy(); },
       Refusal("CreateConsensusForCopy", "the consensus of c1", 2147483696, 234)},
      {"MultiSplitContig", 300000000, kNear,
       [](Edited& e) {
         vector<int> starts{10}, ends{20};
         e.ace.MultiSplitContig(0, 0, starts, ends);
       },
       Refusal("MultiSplitContig", "the right piece of c1", 299999049, 234)},
  };
  for (const RefusedCase& k : cases)
    EXPECT_EXIT(RunRefused(k), ::testing::ExitedWithCode(0), "") << k.label;
}

// A region refused is skipped; the next one, which splits the far read off
// on its own, goes ahead. (The far read lies 20,000,000 columns out, just
// beyond what always fits: nothing lays the columns out.)
TEST(FarApartReads, AMultiSplitSkipsTheRegionItRefuses) {
  AceFile ace;
  ReadFarApart(ace, 20000000);
  vector<int> starts{10, 19999988};
  vector<int> ends{20, 19999989};
  StreamCapture out(std::cout);
  StreamCapture err(std::cerr);
  ace.MultiSplitContig(0, 0, starts, ends);
  // The second split's segment rebuild warns of the columns it left bare.
  const string line = Refusal("MultiSplitContig", "the right piece of c1", 19999049, 234);
  EXPECT_EQ(err.Text().substr(0, line.size()), line);
  EXPECT_EQ(err.Text().find("ERROR", 1), string::npos) << err.Text();
  ASSERT_EQ(ace.size(), 2);
  EXPECT_EQ(testsupport::ReadNames(ace[0]), (vector<string>{"r1", "r2"}));
  EXPECT_EQ(ace[0].mName, "c1L");
  EXPECT_EQ(testsupport::ReadNames(ace[1]), vector<string>{"r3"});
  EXPECT_EQ(ace[1].mName, "c1R");
  EXPECT_EQ(ace[1].size(), 49);
}

// The bound: a consensus of up to 2^24 columns is built whatever its input
// holds; beyond, only what the input holds, plus one column. Reads of one
// base each, on a contig without columns, hold one column per read.
TEST(FarApartReads, UpTo2To24ColumnsAlwaysFitBeyondOnlyWhatTheInputHolds) {
  constexpr int kAlways = 1 << 24;
  struct Case {
    int secondStart;
    int columns;  // of the consensus for copy: from the first read's second base on
    bool fits;
  };
  const vector<Case> cases = {
      {5, 4, true}, {kAlways + 1, kAlways, true}, {kAlways + 2, kAlways + 1, false}};
  for (const Case& k : cases) {
    Contig c = MakeContig("", {{"a", 1, "A"}, {"b", k.secondStart, "C"}});
    const Contig before = c;
    StreamCapture err(std::cerr);
    c.CreateConsensusForCopy();
    if (k.fits) {
      EXPECT_EQ(err.Text(), "") << k.secondStart;
      EXPECT_EQ(c.size(), k.columns) << k.secondStart;
      // b, without qualities, covers the last column.
      EXPECT_EQ(c[static_cast<std::size_t>(k.columns - 1)], 'N') << k.secondStart;
    } else {
      EXPECT_EQ(err.Text(),
                Refusal("CreateConsensusForCopy", "the consensus of Contig1", k.columns, 2))
          << k.secondStart;
      EXPECT_EQ(testsupport::FirstDifference(c, before), "") << k.secondStart;
    }
  }
  // Beyond 2^24 columns, what the input holds counts; laying that many out
  // takes too long for a test, so the rule is asked directly.
  std::ostringstream err;
  std::streambuf* const saved = std::cerr.rdbuf(err.rdbuf());
  const bool fits = consensusbound::Fits("Op", "x", kAlways + 10, kAlways + 9);
  const bool refused = !consensusbound::Fits("Op", "x", kAlways + 10, kAlways + 8);
  std::cerr.rdbuf(saved);
  EXPECT_TRUE(fits);
  EXPECT_TRUE(refused);
  EXPECT_EQ(err.str(), Refusal("Op", "x", kAlways + 10, kAlways + 8));
}

// Two reads 40 columns apart in a 60-column contig, copied into an empty
// contig: the consensus spans both, pads where neither lies.
TEST(FarApartReads, CopiesOfReadsFarApartInTheirContigGetTheirConsensus) {
  Contig source = MakeContig(Bases(60), {{"r1", 1, "CCGGTTACGT"}, {"r2", 51, "GTACCATGCA"}});
  source.mReadQuality.push_back(testsupport::MakeQuality(vector<int>(10, 20)));
  source.mReadQuality.push_back(testsupport::MakeQuality(vector<int>(10, 30)));
  source.RebuildTemplateInfo();  // the read-name index CopyRead looks names up in
  Contig copy;
  StreamCapture out(std::cout);
  StreamCapture err(std::cerr);
  source.CopyRead(copy, "r1");
  source.CopyRead(copy, "r2");
  copy.CreateConsensusForCopy();
  EXPECT_EQ(err.Text(), "");
  EXPECT_EQ(copy.mAlignStart, (vector<int>{0, 50}));
  // r1's first base lies left of column 0; r2 covers columns 49..58.
  EXPECT_EQ(string(copy.begin(), copy.end()), "CGGTTACGT" + string(40, '*') + "GTACCATGCA");
  vector<int> quality(9, 20);
  quality.resize(49, 0);
  quality.resize(59, 30);
  EXPECT_EQ(copy.mConsensusQuality, testsupport::MakeQuality(quality));
  EXPECT_EQ(copy.mNumPaddedBases, 59);
}

// Reads reaching a few columns beyond either end of the consensus are
// honest: the split moves them as it always did.
TEST(FarApartReads, ReadsJustBeyondTheConsensusSplitAsEver) {
  // Thirty columns; r0 reaches 3 columns left of column 0 and r2 five right
  // of the last.
  Contig c = MakeContig(Bases(30), {ReadOn("r0", -3, 9), ReadOn("r1", 5, 14), ReadOn("r2", 20, 34),
                                    ReadOn("r3", 22, 29)});
  c.mName = "c";
  c.mConsensusQuality = testsupport::MakeQuality(vector<int>(30, 30));
  for (const Sequence& read : c.mReads)
    c.mReadQuality.push_back(testsupport::MakeQuality(vector<int>(read.size(), 30)));
  c.RebuildTemplateInfo();
  Contig middle, right;
  StreamCapture out(std::cout);
  StreamCapture err(std::cerr);
  c.SplitContig(10, 17, middle, right);
  EXPECT_EQ(err.Text().find("ERROR"), string::npos) << err.Text();
  EXPECT_EQ(testsupport::ReadNames(c), vector<string>{"r0"});
  EXPECT_EQ(c.mName, "cL");
  EXPECT_EQ(c.size(), 10);
  EXPECT_EQ(testsupport::ReadNames(middle), vector<string>{"r1"});
  EXPECT_EQ(middle.size(), 9);
  EXPECT_EQ(testsupport::ReadNames(right), (vector<string>{"r2", "r3"}));
  EXPECT_EQ(right.mAlignStart, (vector<int>{0, 2}));
  EXPECT_EQ(right.mMinAlignStart, 21);
  EXPECT_EQ(string(right.begin(), right.end()), Bases(14));
}
