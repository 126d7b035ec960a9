// Splitting a contig at several regions: which pieces are kept, appended or
// deleted, their names and messages, the discarded piece followed by
// identity, the checks of its arguments, many appends moving the contigs,
// and a contig of a real assembler file split at two regions.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "AceFile.h"
#include "AceText.h"
#include "ContigComparison.h"
#include "HandMadeContig.h"
#include "OutputCapture.h"
#include "RequireFixtures.h"

using std::string;
using std::vector;
using testsupport::Bases;
using testsupport::ContigNames;
using testsupport::HandRead;
using testsupport::MakeContig;
using testsupport::ReadOn;
using testsupport::StreamCapture;

namespace {

Contig Named(const string& name, int columns, const vector<HandRead>& reads) {
  Contig contig = MakeContig(Bases(columns), reads);
  contig.mName = name;
  return contig;
}

// What one call wrote on each stream.
struct Output {
  string out;
  string err;
};

// The split on an assembly whose read-name index is built, as the whole-file
// readers leave it.
Output Split(AceFile& ace, int minLength, int c, vector<int> starts, vector<int> ends) {
  ace.BuildReadHash();
  StreamCapture out(std::cout);
  StreamCapture err(std::cerr);
  ace.MultiSplitContig(minLength, c, starts, ends);
  return {out.Text(), err.Text()};
}

// The lines of standard output that the multi-region split writes itself
// (and those of the split it runs), without the progress of moving reads.
vector<string> SplitLines(const string& out) {
  vector<string> lines;
  std::istringstream in(out);
  for (string line; std::getline(in, line);) {
    for (const char* own : {"\tC.size=", "\tCreads=", "\tAdd C", "\tDeleting "}) {
      if (line.rfind(own, 0) == 0) lines.push_back(line);
    }
    if (line.find("\tSplitContig: ") != string::npos) lines.push_back(line);
  }
  return lines;
}

// c7 over 900 columns: l1 left of column 300, a pair m1 ('U') and m2 between
// the columns 300 and 600, r1 right of 600. Split at 300 and 600, l1 stays
// (300 columns), m1 and m2 make a middle piece of 300 columns and r1 a right
// piece of 300: the leftmost read of a piece starts one column before it.
void FillWorkedExample(AceFile& ace, char m2Flag) {
  ace.push_back(Named("c7", 900,
                      {ReadOn("l1", 0, 299), ReadOn("m1", 300, 449, 'U', "TEMPLATE: tm "),
                       ReadOn("m2", 450, 600, m2Flag, "TEMPLATE: tm "), ReadOn("r1", 601, 901)}));
  ace.mNumContigs = 1;
  ace.mNumReads = 4;
}

}  // namespace

TEST(MultiSplitContig, KeepsPiecesWithTemplateCoverageOrLengthAndDeletesShortLeftPieces) {
  struct Case {
    char m2Flag;  // 'C' makes m1 and m2 a properly oriented pair
    vector<string> lines;
    vector<string> contigs;
  };
  const vector<string> split = {"\tc7\tSplitContig: 300\t600\t1\t2\t1",
                                "\tC.size=300\tNewC1.size=300\tNewC2.size()=300",
                                "\tCreads=1\tNewC1reads=2\tNewC2Reads=1"};
  const vector<Case> cases = {
      {'C', {"\tAdd C1 c7M", "\tDeleting c7L...done."}, {"c7M"}},
      {'U', {"\tDeleting c7L...done."}, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.m2Flag);
    AceFile ace;
    FillWorkedExample(ace, k.m2Flag);
    ace.mContigQualities.resize(1);
    const Output output = Split(ace, 1000, 0, {300}, {600});
    vector<string> expected = split;
    expected.insert(expected.end(), k.lines.begin(), k.lines.end());
    EXPECT_EQ(SplitLines(output.out), expected);
    EXPECT_EQ(output.err, "");
    EXPECT_EQ(ContigNames(ace), k.contigs);
    // Only the contig vector changes; the index and statistics follow it.
    EXPECT_EQ(ace.mContigQualities.size(), 1u);
    EXPECT_EQ(ace.mNumContigs, 1);
    EXPECT_EQ(ace.mNumReads, 4);
    EXPECT_EQ(ace.mTotalLength, k.contigs.empty() ? 0 : 300);
    EXPECT_EQ(ace.mReadContigs.count("m1"), k.contigs.empty() ? 0u : 1u);
    EXPECT_EQ(ace.mReadContigs.count("l1"), 0u);
  }
}

TEST(MultiSplitContig, AddsAPieceOfMinimumLengthAndKeepsALeftPieceOfIt) {
  AceFile ace;
  FillWorkedExample(ace, 'U');
  const Output output = Split(ace, 300, 0, {300}, {600});
  EXPECT_EQ(ContigNames(ace), (vector<string>{"c7L", "c7M", "c7R"}));
  const vector<string> lines = SplitLines(output.out);
  EXPECT_EQ(vector<string>(lines.begin() + 3, lines.end()),
            (vector<string>{"\tAdd C1 c7M", "\tAdd C2 c7R"}));
  EXPECT_EQ(ace.mReadContigs.find("r1")->second, 2);
  EXPECT_EQ(ace.mTotalLength, 900);
}

TEST(MultiSplitContig, ALeftPieceWithAnEmptyConsensusIsDeletedWhateverItsCoverage) {
  // Every read reaches column 0 or lies right of it: the left piece keeps no
  // read and its consensus, all pads, is trimmed away.
  AceFile ace;
  ace.push_back(
      Named("c1", 100,
            {ReadOn("u", 0, 40, 'U', "TEMPLATE: t "), ReadOn("v", 60, 99, 'C', "TEMPLATE: t ")}));
  const Output output = Split(ace, 0, 0, {0}, {50});
  EXPECT_EQ(ContigNames(ace), (vector<string>{"c1M", "c1R"}));
  const vector<string> lines = SplitLines(output.out);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[1], "\tC.size=0\tNewC1.size=40\tNewC2.size()=39");
  EXPECT_EQ(lines[5], "\tDeleting c1L...done.");
}

// A later region is carried into the piece that holds it and split there; a
// region in no piece is skipped.
TEST(MultiSplitContig, CarriesLaterRegionsIntoThePiecesAndSkipsThoseInNone) {
  AceFile ace;
  vector<HandRead> reads;
  for (int k = 0; k < 4; ++k)
    reads.push_back(ReadOn("r" + std::to_string(k), 100 * k, 100 * k + 89));
  ace.push_back(Named("c", 400, reads));
  // Region 1 lies in the right piece (reads r1..r3, smallest align start
  // 101), at its columns 94..95; region 2 lies beyond every piece.
  const Output output = Split(ace, 0, 0, {95, 195, 5000}, {96, 196, 5001});
  EXPECT_EQ(ContigNames(ace), (vector<string>{"cL", "cRL", "cRR"}));
  const vector<string> lines = SplitLines(output.out);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[4], "\tcR\tSplitContig: 94\t95\t1\t0\t2");
  EXPECT_EQ(ace[1].mReads.size(), 1u);
  EXPECT_EQ(ace[2].mReads.size(), 2u);
  EXPECT_EQ(ace[2].mMinAlignStart, 100);  // r2's align start in the right piece of the first split
}

// The discarded piece is the one deleted, never another contig whose name
// contains its name.
TEST(MultiSplitContig, DeletesTheQueuedPieceNotAContigWhoseNameContainsItsName) {
  AceFile ace;
  ace.push_back(Named("xc1L", 50, {ReadOn("x", 0, 49)}));
  ace.push_back(Named("c1", 400, {ReadOn("l", 0, 99), ReadOn("m", 100, 299)}));
  const Output output = Split(ace, 150, 1, {100}, {200});
  EXPECT_EQ(ContigNames(ace), (vector<string>{"xc1L", "c1M"}));
  const vector<string> lines = SplitLines(output.out);
  EXPECT_EQ(lines.back(), "\tDeleting c1L...done.");
  EXPECT_EQ(output.err, "");
}

// A left piece split again after it was queued is still deleted under its new
// name; queued a second time, the piece is gone by then, which is reported as
// a search by name would report it.
TEST(MultiSplitContig, FollowsAQueuedPieceThroughALaterSplitOfIt) {
  AceFile ace;
  ace.push_back(Named("other", 30, {ReadOn("o", 0, 29)}));
  Contig c = Named("c1", 300, {ReadOn("a", 0, 49), ReadOn("b", 50, 99), ReadOn("m", 100, 299)});
  c.mMinAlignStart = 0;  // as a piece of an earlier split: its columns are its own
  ace.push_back(c);
  // Region 0 leaves a and b on the left (100 columns, short) and m in the
  // middle piece c1M. The left piece, with two reads against one, is tried
  // first for region 1 and holds it; there b goes to a middle piece too short
  // to keep, and the left piece c1LL, with a alone, is queued again.
  const Output output = Split(ace, 150, 1, {100, 55}, {110, 56});
  EXPECT_EQ(ContigNames(ace), (vector<string>{"other", "c1M"}));
  const vector<string> lines = SplitLines(output.out);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "\tDeleting c1L...done.");
  EXPECT_EQ(lines.back(), "\tDeleting c1LL...");
  EXPECT_EQ(output.err, "ERROR: Trying to delete contig c1LL -1 out of 2\n");
}

TEST(MultiSplitContig, AContigOutsideTheAssemblyOrTooFewEndsAreReportedAndChangeNothing) {
  struct Case {
    int c;
    vector<int> starts, ends;
    string err;
  };
  const vector<Case> cases = {
      {-1, {10}, {20}, "ERROR: MultiSplitContig given contig -1 out of 1\n"},
      {1, {10}, {20}, "ERROR: MultiSplitContig given contig 1 out of 1\n"},
      {0, {10, 30}, {20}, "ERROR: MultiSplitContig given 2 starts and 1 ends\n"},
  };
  for (const Case& k : cases) {
    AceFile ace;
    FillWorkedExample(ace, 'C');
    const Output output = Split(ace, 0, k.c, k.starts, k.ends);
    EXPECT_EQ(output.err, k.err);
    EXPECT_EQ(output.out, "");
    EXPECT_EQ(ContigNames(ace), vector<string>{"c7"});
    EXPECT_EQ(ace[0].mReads.size(), 4u);
  }
  AceFile ace;
  FillWorkedExample(ace, 'C');
  const Output none = Split(ace, 0, 0, {}, {5});
  EXPECT_EQ(none.out + none.err, "");
  EXPECT_EQ(ContigNames(ace), vector<string>{"c7"});
}

// Every split appends a piece to a vector kept at its capacity, so appends
// move the contigs again and again; under the address sanitizer a reference
// kept across one would be caught.
TEST(MultiSplitContig, ManyAppendsMovingEveryContigLoseNoRead) {
  constexpr int kReads = 40;
  AceFile ace;
  vector<HandRead> reads;
  for (int k = 0; k < kReads; ++k)
    reads.push_back(ReadOn("r" + std::to_string(k), 100 * k, 100 * k + 89));
  ace.push_back(Named("c", 100 * kReads, reads));
  vector<int> starts, ends;
  for (int k = 0; k + 1 < kReads; ++k) {
    starts.push_back(100 * k + 95);
    ends.push_back(100 * k + 96);
  }
  ace.shrink_to_fit();
  Split(ace, 0, 0, starts, ends);
  ASSERT_EQ(ace.size(), kReads);
  string name = "c";
  for (int k = 0; k < kReads; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(ace[k].mName, k + 1 < kReads ? name + "L" : name);
    ASSERT_EQ(ace[k].mReads.size(), 1u);
    EXPECT_EQ(ace[k].mReads[0].mName, "r" + std::to_string(k));
    name += "R";
  }
}

// ---- A real assembler file -----------------------------------------------------------

namespace {

// The contig as one ACE file, read back by the whole-file reader; what the
// writer and the reader said.
string WriteAndReadBack(Contig& piece, AceFile& back) {
  std::ostringstream text;
  StreamCapture out(std::cout);
  StreamCapture err(std::cerr);
  testsupport::WriteAssembly(text, {&piece});
  std::istringstream in(text.str());
  back.Read(in);
  return out.Text() + err.Text();
}

}  // namespace

// 22934-PB2, the first contig of fluSample.ace: 2378 columns, 75 reads, no
// templates (so no read has a good mate and no piece has template coverage).
// Split at columns 300..900: 14 reads end left of 300, 21 start right of 900,
// and the 40 others, among them the two reads that start at column 0 and
// reach 1547 and 2377, make the middle piece, which holds columns 1..2377 of
// the contig (its smallest align start is 1). With 40 reads against 21 it
// takes region 1399..1899 (1400..1900 shifted by 1): there the two long reads
// go to the middle and the 38 others stay left. The left piece of the first
// split, 292 columns, is below 500 and deleted at the end.
TEST(MultiSplitContig, SplitsAContigOfARealFileAtTwoRegions) {
  if (testsupport::SkipWithoutFixtures()) return;
  AceFile ace;
  {
    StreamCapture out(std::cout);
    StreamCapture err(std::cerr);
    ace.Read(testsupport::Fixture("jillion/fluSample.ace"));
  }
  ASSERT_EQ(ace.size(), 8);
  ASSERT_EQ(ace[0].mName, "22934-PB2");
  ASSERT_EQ(ace[0].mReads.size(), 75u);
  const Output output = Split(ace, 500, 0, {300, 1400}, {900, 1900});

  EXPECT_EQ(
      SplitLines(output.out),
      (vector<string>{"\t22934-PB2\tSplitContig: 300\t900\t14\t40\t21",
                      "\tC.size=292\tNewC1.size=2377\tNewC2.size()=1387",
                      "\tCreads=14\tNewC1reads=40\tNewC2Reads=21", "\tAdd C1 22934-PB2M",
                      "\tAdd C2 22934-PB2R", "\t22934-PB2M\tSplitContig: 1399\t1899\t38\t2\t0",
                      "\tC.size=1138\tNewC1.size=2377\tNewC2.size()=0",
                      "\tCreads=38\tNewC1reads=2\tNewC2Reads=0", "\tAdd C1 22934-PB2MM",
                      "\tDeleting 22934-PB2L...done."}));
  EXPECT_EQ(ContigNames(ace),
            (vector<string>{"22934-PB1", "22934-PA", "22934-HA", "22934-NP", "22934-NA", "22934-MP",
                            "22934-NS", "22934-PB2ML", "22934-PB2R", "22934-PB2MM"}));
  struct Piece {
    int columns;
    std::size_t reads;
  };
  const vector<Piece> pieces = {{1138, 38}, {1387, 21}, {2377, 2}};
  std::size_t kept = 0;
  for (std::size_t p = 0; p < pieces.size(); ++p) {
    Contig& piece = ace[7 + static_cast<int>(p)];
    SCOPED_TRACE(piece.mName);
    EXPECT_EQ(piece.size(), pieces[p].columns);
    EXPECT_EQ(piece.mReads.size(), pieces[p].reads);
    kept += piece.mReads.size();
    AceFile back;
    EXPECT_EQ(WriteAndReadBack(piece, back), "");
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(testsupport::ReadBackDifference(piece, back[0]), "");
  }
  EXPECT_EQ(kept + 14, 75u);  // the deleted left piece held 14 reads
  // The index and statistics describe the contigs as they are now.
  EXPECT_EQ(ace.mReadContigs.find("22934-PB2")->second, 9);
  EXPECT_EQ(ace.mMaxContigLength, 2377);
}
