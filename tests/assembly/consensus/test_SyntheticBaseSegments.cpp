// Base segments rebuilt greedily from the reads that agree with the
// consensus: worked examples, the warning about uncovered columns, and the
// indexed scan against the plain one that visits every read in every pass.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "AceFile.h"
#include "HandMadeContig.h"
#include "OutputCapture.h"
#include "ReadArrays.h"

using testsupport::HandRead;
using testsupport::MakeContig;

namespace {

// One rebuilt base segment as the tests compare it. It holds the 1-based first and last consensus
// column and the name of the read that supplies them.
struct Segment {
  int start;
  int end;
  std::string read;
  bool operator==(const Segment& o) const {
    return start == o.start && end == o.end && read == o.read;
  }
};

// Lets gtest print segments when an expectation on segment lists fails.
std::ostream& operator<<(std::ostream& os, const Segment& s) {
  return os << "(" << s.start << ", " << s.end << ", " << s.read << ")";
}

std::vector<Segment> SegmentsOf(const Contig& contig) {
  std::vector<Segment> out;
  for (const BaseSegment& s : contig.mBaseSegments) out.push_back({s.mStart, s.mEnd, s.mReadName});
  return out;
}

struct Outcome {
  std::vector<Segment> segments;
  std::string out;  // standard output
  std::string err;  // standard error
};

// Runs ComputeSyntheticBS with both standard streams captured, so the uncovered-column listing and
// the warning can be compared as text. It also checks that the stored segment count matches the
// rebuilt list.
Outcome Rebuild(Contig& contig) {
  testsupport::StreamCapture out(std::cout);
  testsupport::StreamCapture err(std::cerr);
  contig.ComputeSyntheticBS();
  EXPECT_EQ(contig.mNumBaseSeqs, static_cast<int>(contig.mBaseSegments.size()));
  return {SegmentsOf(contig), out.Text(), err.Text()};
}

// A read base agrees when the consensus column, taken upper case, is a pad '*', 'N' or 'X', or
// when both bases match ignoring case. So "acgt" agrees with "ACGT", and an 'x' column agrees with
// any base.
bool Agrees(char readBase, char consensusBase) {
  const char c = static_cast<char>(toupper(consensusBase));
  return c == '*' || c == 'N' || c == 'X' || toupper(readBase) == c;
}

// The scan as the rules state it: every pass visits the reads from the
// first, in index order.
Outcome PlainSyntheticBS(const Contig& contig) {
  Outcome result;
  const std::int64_t n = contig.size();
  int uncovered = 0;
  // Each outer iteration is one pass starting at 0-based column p. The reads are tried in index
  // order at the current column. A read that covers and agrees there takes a segment as long as it
  // keeps agreeing, and p moves past that segment. The next read is then tried at the first column
  // the segment did not take.
  for (std::int64_t p = 0; p < n; ++p) {
    bool covered = false;
    // Only reads that have both a sequence and an align start take part, so shortening either
    // array drops the reads at its end.
    for (std::size_t r = 0; r < contig.mReads.size() && r < contig.mAlignStart.size(); ++r) {
      // Ends the pass once a segment has reached the last column.
      if (p >= n) break;
      const Sequence& read = contig.mReads[r];
      // Align starts are 1-based, so a read starting at 1 has offset 0 at column 0, and one
      // starting at -1 has offset 2 there.
      std::int64_t o = p - contig.mAlignStart[r] + 1;
      if (o < 0 || o >= static_cast<std::int64_t>(read.size())) continue;
      // Set when any read in the pass covers its current column, even if no read agrees with it.
      covered = true;
      if (!Agrees(read[o], contig[p])) continue;
      Segment s{static_cast<int>(p) + 1, 0, read.mName};
      while (p < n && o < static_cast<std::int64_t>(read.size()) && Agrees(read[o], contig[p])) {
        s.end = static_cast<int>(p) + 1;
        ++o;
        ++p;
      }
      result.segments.push_back(s);
    }
    // The outer ++p skips the column after the pass's last segment. A pass in which no read
    // covered anything is counted. Only the first nine such columns are listed, as 0-based
    // indexes.
    if (!covered && ++uncovered <= 9) result.out += "\tconsensus " + std::to_string(p) + "\n";
  }
  // The warning gives the total count and both array sizes, and is written at most once per
  // contig.
  if (uncovered > 0)
    result.err = "\n" + contig.mName + "\tSyntheticBS WARNING: Unable to find read for " +
                 std::to_string(uncovered) + " consensus positions.\nFor example: \nmReads.size=" +
                 std::to_string(contig.mReads.size()) +
                 "\nmAlignStart.size=" + std::to_string(contig.mAlignStart.size()) + "\n";
  return result;
}

}  // namespace

TEST(SyntheticBaseSegments, WorkedExamples) {
  struct Case {
    const char* what;
    std::string consensus;
    std::vector<HandRead> reads;
    std::vector<Segment> expected;
  };
  const std::string a21(21, 'A');
  const std::vector<Case> cases = {
      {"one read agreeing everywhere", "ACGTACGT", {{"r0", 1, "acgtACGT"}}, {{1, 8, "r0"}}},
      // Read 0 covers columns 5..20, read 1 columns 0..9: the column after
      // the pass's last segment (1-based 11) is skipped.
      {"the column after a pass is skipped",
       a21,
       {{"r0", 6, std::string(16, 'A')}, {"r1", 1, std::string(10, 'A')}},
       {{1, 10, "r1"}, {12, 21, "r0"}}},
      {"a column where no read agrees", "ACGT", {{"r0", 1, "TCGT"}}, {{2, 4, "r0"}}},
      {"a read past the end stops at the last column", "ACG", {{"r0", 1, "ACGTT"}}, {{1, 3, "r0"}}},
      {"pad, N and X columns join any read", "A*NxA", {{"r0", 1, "AGTCA"}}, {{1, 5, "r0"}}},
      // After read 1's segment the pass goes on with read 2, although read
      // 0 also covers and agrees there.
      {"a pass goes on with the next read",
       "AAAAAAAAAA",
       {{"r0", 3, "AAAAAAAA"}, {"r1", 1, "AAT"}, {"r2", 3, "AAAAAAAA"}},
       {{1, 2, "r1"}, {3, 10, "r2"}}},
      {"a read starting left of the consensus", "CGTA", {{"r0", -1, "TACGTA"}}, {{1, 4, "r0"}}},
      {"an empty consensus", "", {{"r0", 1, "ACGT"}}, {}},
  };
  for (const Case& c : cases) {
    Contig contig = MakeContig(c.consensus, c.reads);
    const Outcome got = Rebuild(contig);
    EXPECT_EQ(got.segments, c.expected) << c.what;
    // In every worked example each pass finds a covering read, so nothing is printed.
    EXPECT_EQ(got.out + got.err, "") << c.what;
  }
}

TEST(SyntheticBaseSegments, UncoveredColumnsAreCountedAndListedUpToNine) {
  // With no reads, each of the 12 columns is a pass that finds no cover. That gives a count of 12
  // and a listing of columns 0..8, and the earlier segment "old" is discarded.
  Contig contig = MakeContig("ACGTACGTACGT", {});
  contig.mBaseSegments = {{1, 12, "old"}};
  const Outcome got = Rebuild(contig);
  EXPECT_TRUE(got.segments.empty());
  EXPECT_EQ(got.err,
            "\nContig1\tSyntheticBS WARNING: Unable to find read for 12 consensus positions.\n"
            "For example: \nmReads.size=0\nmAlignStart.size=0\n");
  std::string listed;
  for (int c = 0; c <= 8; ++c) listed += "\tconsensus " + std::to_string(c) + "\n";
  EXPECT_EQ(got.out, listed);

  // Found segments stay; a read without an align start covers nothing.
  Contig partial = MakeContig("ACGTAC", {{"r0", 4, "TA"}, {"r1", 1, "ACGTAC"}});
  // Dropping the last align start leaves r1 out of the scan, so columns 0..2 are uncovered. r0
  // gives segment 4..5, and column 5 is skipped after that pass rather than counted.
  partial.mAlignStart.pop_back();
  const Outcome some = Rebuild(partial);
  EXPECT_EQ(some.segments, (std::vector<Segment>{{4, 5, "r0"}}));
  EXPECT_EQ(some.out, "\tconsensus 0\n\tconsensus 1\n\tconsensus 2\n");
  EXPECT_NE(some.err.find("for 3 consensus positions."), std::string::npos);
  EXPECT_NE(some.err.find("mReads.size=2\nmAlignStart.size=1\n"), std::string::npos);
}

TEST(SyntheticBaseSegments, IndexedScanEqualsThePlainScanOnRandomContigs) {
  // A fixed seed keeps the trials reproducible. Columns may be 0, which gives empty consensuses.
  std::mt19937 random(7);
  const std::string letters = "ACGTACGTACGTacgt*NX";
  for (int trial = 0; trial < 300; ++trial) {
    const int columns = static_cast<int>(random() % 150);
    std::string consensus;
    for (int c = 0; c < columns; ++c) consensus += letters[random() % letters.size()];
    Contig contig = MakeContig(consensus, {});
    const int reads = static_cast<int>(random() % 40);
    for (int r = 0; r < reads; ++r) {
      // Mostly copies of the consensus, with disagreements and ends past it.
      const int start = static_cast<int>(random() % (columns + 20)) - 10;
      const int length = 1 + static_cast<int>(random() % 60);
      std::string bases;
      for (int k = 0; k < length; ++k) {
        // This is the 0-based consensus column under base k. Each base copies it with chance 7/8;
        // otherwise the base is a random one, making disagreements.
        const int column = start - 1 + k;
        const bool copy = column >= 0 && column < columns && random() % 8 != 0;
        bases += copy ? consensus[column] : "ACGT"[random() % 4];
      }
      testsupport::AddRead(contig, {"r" + std::to_string(r), start, bases});
    }
    // On trials where trial is a multiple of 3 and there are more than five reads, two align
    // starts are removed. The last two reads then have none, which checks that both scans bound
    // the read loop the same way.
    if (reads > 5 && trial % 3 == 0)
      readarrays::Resize(contig, readarrays::kAlignStart, contig.mAlignStart.size() - 2);
    const Outcome expected = PlainSyntheticBS(contig);
    const Outcome got = Rebuild(contig);
    // Segments, listing and warning must all match the plain scan exactly.
    ASSERT_EQ(got.segments, expected.segments) << "trial " << trial;
    ASSERT_EQ(got.out, expected.out) << "trial " << trial;
    ASSERT_EQ(got.err, expected.err) << "trial " << trial;
  }
}
