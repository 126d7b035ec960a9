// The streaming reader: Open, ReadContigBatch in batches of more than 249
// reads, Close, and its failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "AceFile.h"
#include "OutputCapture.h"
#include "ScratchFiles.h"

namespace {

using testsupport::CaptureStderr;
using testsupport::GetCapturedStderr;

// One contig of `reads` reads, each 4 bases, every section present.
std::string ContigText(const std::string& name, int reads) {
  // Eight padded columns with one pad, so the BQ line carries seven values. AF starts cycle
  // through 1..5, and the single BS segment covers all eight columns.
  std::ostringstream os;
  os << "CO " << name << " 8 " << reads << " 1 U\nACGT*ACG\n\nBQ\n30 30 30 30 30 30 30\n\n";
  for (int r = 0; r < reads; ++r) os << "AF " << name << "." << r << " U " << r % 5 + 1 << "\n";
  os << "BS 1 8 " << name << ".0\n\n";
  for (int r = 0; r < reads; ++r) {
    os << "RD " << name << "." << r << " 4 0 0\nACGT\n\nQA 1 4 1 4\nDS CHROMAT_FILE: x\n\n";
  }
  return os.str();
}

// A negative asContigs makes the AS line state the real contig count. The stated read total is
// contigs * readsEach.
std::string Assembly(int contigs, int readsEach, int asContigs = -1) {
  std::ostringstream os;
  os << "AS " << (asContigs < 0 ? contigs : asContigs) << " " << contigs * readsEach << "\n\n";
  for (int c = 0; c < contigs; ++c) os << ContigText("Contig" + std::to_string(c + 1), readsEach);
  return os.str();
}

// Open reads only the AS line. It returns the stated read count and makes one empty slot per
// stated contig, with line width 100, and no contig is parsed yet.
TEST(StreamingReader, OpenReadsASCountsAndSizesTheAssembly) {
  AceFile ace;
  const std::string path = testsupport::WriteFile("as.ace", "AS 3 40\n");
  EXPECT_EQ(ace.Open(path), 40);
  EXPECT_EQ(ace.size(), 3);
  EXPECT_EQ(ace.mNumContigs, 3);
  EXPECT_EQ(ace.mNextContig, 0);
  EXPECT_EQ(ace[2].size(), 0);
  EXPECT_EQ(ace[2].mLineWidth, 100);
}

// AS counts below zero are taken as zero: no slots, no reads, and the first batch already returns
// -1.
TEST(StreamingReader, NegativeASCountsCountAsZero) {
  AceFile ace;
  EXPECT_EQ(ace.Open(testsupport::WriteFile("neg.ace", "AS -3 -40\n")), 0);
  EXPECT_EQ(ace.size(), 0);
  EXPECT_EQ(ace.mNumReads, 0);
  EXPECT_EQ(ace.ReadContigBatch(), -1);
}

// A slot count that cannot be allocated fails Open with -1 and a message. It leaves no slot, and
// later batches return -1.
TEST(StreamingReader, ContigCountTooLargeToHoldFailsTheOpen) {
  AceFile ace;
  CaptureStderr();
  EXPECT_EQ(ace.Open(testsupport::WriteFile("huge.ace", "AS 2147483647 1\n")), -1);
  EXPECT_FALSE(GetCapturedStderr().empty());
  EXPECT_EQ(ace.size(), 0);
  EXPECT_EQ(ace.ReadContigBatch(), -1);
}

// A batch reads whole contigs until it holds more than 249 reads and then returns that count.
// Reaching the last contig returns -1 instead, even when it also passed 249 ({1, 250}). For 5x100,
// the first call stops after three contigs at 300, and the second reads the last two (200 reads)
// and ends with -1.
TEST(StreamingReader, BatchesEndOnceMoreThan249ReadsAreHeld) {
  const struct {
    int contigs;
    int readsEach;
    std::vector<int> results;    // of successive ReadContigBatch calls
    std::vector<int> nextAfter;  // mNextContig after each call
  } cases[] = {
      {3, 10, {-1, -1}, {3, 3}}, {5, 100, {300, -1, -1}, {3, 5, 5}}, {2, 300, {300, -1}, {1, 2}},
      {1, 250, {-1}, {1}},       {4, 125, {250, -1}, {2, 4}},
  };
  for (const auto& c : cases) {
    AceFile ace;
    const std::string path = testsupport::WriteFile("batch.ace", Assembly(c.contigs, c.readsEach));
    ASSERT_EQ(ace.Open(path), c.contigs * c.readsEach);
    for (std::size_t call = 0; call < c.results.size(); ++call) {
      EXPECT_EQ(ace.ReadContigBatch(), c.results[call])
          << c.contigs << "x" << c.readsEach << " call " << call;
      EXPECT_EQ(ace.mNextContig, c.nextAfter[call]);
    }
    // After all the calls, each contig is stored whole in its own slot, whichever batch read it.
    for (int i = 0; i < c.contigs; ++i) {
      EXPECT_EQ(ace[i].mName, "Contig" + std::to_string(i + 1));
      EXPECT_EQ(static_cast<int>(ace[i].mReads.size()), c.readsEach);
    }
  }
}

TEST(StreamingReader, PassWithoutContigCountsTheLastContigAgain) {
  // The BS search of c1 meets an unusable key, which ends its sections; the
  // next pass meets another one instead of a CO record and finds no contig.
  std::ostringstream os;
  os << "AS 2 150\n\nCO c1 4 150 0 U\nACGT\n\nBQ\n1 2 3 4\n\n";
  for (int r = 0; r < 150; ++r) os << "AF r" << r << " U 1\n";
  os << "\nBSX 1 4 r0\n\nCOX\n";
  AceFile ace;
  ace.Open(testsupport::WriteFile("recount.ace", os.str()));
  CaptureStderr();
  // The first pass stores c1 with 150 reads. The second finds no contig but adds c1's 150 again,
  // and 300 passes 249.
  EXPECT_EQ(ace.ReadContigBatch(), 300);
  const std::string err = GetCapturedStderr();
  EXPECT_NE(err.find("templine=BSX 1 4 r0\n"), std::string::npos);
  EXPECT_NE(err.find("templine=COX\n"), std::string::npos);
  EXPECT_EQ(ace.mNextContig, 1);
  EXPECT_EQ(ace[0].mAlignStart.size(), 150u);
  // The held line holds CO, so the next call takes it as a CO record.
  EXPECT_EQ(ace.ReadContigBatch(), -1);
  EXPECT_EQ(ace.mNextContig, 2);
  // The held "COX" line is parsed as c2's CO record, whose name comes out as "X".
  EXPECT_EQ(ace[1].mName, "X");
}

TEST(StreamingReader, CallAfterTheEndParsesNothing) {
  // The last line, without a line feed, holds CO without being a CO record.
  AceFile ace;
  ace.Open(testsupport::WriteFile("tail.ace", "AS 1 0\n\nCOMMENT{"));
  CaptureStderr();
  EXPECT_EQ(ace.ReadContigBatch(), -1);
  EXPECT_NE(GetCapturedStderr().find("templine=COMMENT{"), std::string::npos);
  CaptureStderr();
  EXPECT_EQ(ace.ReadContigBatch(), -1);
  // Once the end was reached, a call reads and prints nothing, and no contig was ever stored.
  EXPECT_EQ(GetCapturedStderr(), "");
  EXPECT_EQ(ace.mNextContig, 0);
  EXPECT_EQ(ace[0].mName, "");
}

// Close keeps the parsed contigs, and a batch after it returns -1.
TEST(StreamingReader, ContigsStayAfterClose) {
  AceFile ace;
  ace.Open(testsupport::WriteFile("close.ace", Assembly(2, 3)));
  EXPECT_EQ(ace.ReadContigBatch(), -1);
  ace.Close();
  EXPECT_EQ(ace.size(), 2);
  EXPECT_EQ(ace[1].mReads[2].mName, "Contig2.2");
  EXPECT_EQ(ace[1].mAlignStart[2], 3);
  EXPECT_EQ(ace.ReadContigBatch(), -1);
}

// The first batch of 3x200 stops after two contigs at 400 reads. After Close the third contig is
// never read, and mNextContig stays 2.
TEST(StreamingReader, CloseBeforeTheEndStopsReading) {
  AceFile ace;
  ace.Open(testsupport::WriteFile("early.ace", Assembly(3, 200)));
  EXPECT_EQ(ace.ReadContigBatch(), 400);
  ace.Close();
  EXPECT_EQ(ace.ReadContigBatch(), -1);
  EXPECT_EQ(ace.mNextContig, 2);
}

// Each gzip batch returns what the matching plain batch returns, and the last contig matches in
// reads and qualities.
TEST(StreamingReader, GzipFileStreamsLikePlain) {
  const std::string text = Assembly(5, 100);
  AceFile plain, packed;
  plain.Open(testsupport::WriteFile("p.ace", text));
  packed.Open(testsupport::WriteGzipFile("p.ace.gz", text));
  EXPECT_EQ(packed.ReadContigBatch(), plain.ReadContigBatch());
  EXPECT_EQ(packed.ReadContigBatch(), plain.ReadContigBatch());
  EXPECT_EQ(packed[4].mReads[99].mName, plain[4].mReads[99].mName);
  EXPECT_EQ(std::vector<int>(packed[4].mConsensusQuality),
            std::vector<int>(plain[4].mConsensusQuality));
}

// The AS line announces one contig, so the second CO record finds no slot. This is reported, marks
// the assembly inconsistent and ends reading; Contig1 is kept and the third contig is never
// parsed.
TEST(StreamingReader, MoreContigsThanTheASCountStopsReadingKeepingTheRest) {
  AceFile ace;
  ace.Open(testsupport::WriteFile("surplus.ace", Assembly(3, 2, 1)));
  CaptureStderr();
  EXPECT_EQ(ace.ReadContigBatch(), -1);
  EXPECT_EQ(GetCapturedStderr(), "ContigNum=1 (*this).size=1\n");
  EXPECT_FALSE(ace.mConsistent);
  EXPECT_EQ(ace.size(), 1);
  EXPECT_EQ(ace[0].mName, "Contig1");
  EXPECT_EQ(ace[0].mReads.size(), 2u);
  CaptureStderr();
  EXPECT_EQ(ace.ReadContigBatch(), -1);
  EXPECT_EQ(GetCapturedStderr(), "");  // nothing parsed again
}

// Without a CO record, the two slots made from the AS line stay default.
TEST(StreamingReader, FileWithoutContigsLeavesDefaultSlots) {
  AceFile ace;
  ace.Open(testsupport::WriteFile("empty.ace", "AS 2 0\n\nWA{\nnothing\n}\n"));
  EXPECT_EQ(ace.ReadContigBatch(), -1);
  EXPECT_EQ(ace.mNextContig, 0);
  EXPECT_EQ(ace.size(), 2);
  EXPECT_EQ(ace[0].mName, "");
  EXPECT_TRUE(ace[1].mReads.empty());
}

// A path that does not open gives -1, a message naming it, and no slots.
TEST(StreamingReader, FileThatCannotBeOpenedIsReported) {
  AceFile ace;
  const std::string missing = testsupport::ScratchDir() + "/no-such.ace";
  CaptureStderr();
  EXPECT_EQ(ace.Open(missing), -1);
  EXPECT_EQ(GetCapturedStderr(), "Unable to open " + missing + " as an ace file.\n");
  EXPECT_EQ(ace.ReadContigBatch(), -1);
  EXPECT_EQ(ace.size(), 0);
  // The AceFile opened nothing, so it can still open a file.
  EXPECT_EQ(ace.Open(testsupport::WriteFile("later.ace", Assembly(1, 2))), 2);
  EXPECT_EQ(ace.ReadContigBatch(), -1);
  EXPECT_EQ(ace[0].mReads.size(), 2u);
}

// A second Open is refused even after Close, with one line on standard error. The contigs and read
// count of the first file stay.
TEST(StreamingReader, SecondOpenIsRefusedAndChangesNothing) {
  AceFile ace;
  ace.Open(testsupport::WriteFile("first.ace", Assembly(2, 2)));
  ace.ReadContigBatch();
  ace.Close();
  CaptureStderr();
  EXPECT_EQ(ace.Open(testsupport::WriteFile("second.ace", "AS 9 9\n")), -1);
  const std::string err = GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
  EXPECT_EQ(ace.size(), 2);
  EXPECT_EQ(ace.mNumReads, 4);
  EXPECT_EQ(ace[1].mName, "Contig2");
}

// The file is cut two bases into Contig2.1. The first contig stays whole, and Contig2 keeps its
// first read plus the cut read with its "AC".
TEST(StreamingReader, TruncatedFileKeepsEverythingRead) {
  std::string text = Assembly(2, 3);
  const std::string rd = "RD Contig2.1 4 0 0\nAC";
  text.resize(text.find(rd) + rd.size());  // cut inside the read's bases
  AceFile ace;
  ace.Open(testsupport::WriteFile("cut.ace", text));
  EXPECT_EQ(ace.ReadContigBatch(), -1);
  EXPECT_EQ(ace.mNextContig, 2);
  EXPECT_EQ(ace[0].mReads.size(), 3u);
  ASSERT_EQ(ace[1].mReads.size(), 2u);
  EXPECT_EQ(ace[1].mReads[1].mName, "Contig2.1");
  EXPECT_EQ(std::string(ace[1].mReads[1].begin(), ace[1].mReads[1].end()), "AC");
}

// A 300000-character line before Contig2 stops the input there. Contig1 stays with both reads,
// Contig2 is never stored, and a later call returns -1.
TEST(StreamingReader, OverlongLineEndsTheInput) {
  std::string text = Assembly(2, 2);
  const std::size_t at = text.find("CO Contig2");
  text.insert(at, std::string(300000, 'A') + "\n");
  AceFile ace;
  ace.Open(testsupport::WriteFile("long.ace", text));
  EXPECT_EQ(ace.ReadContigBatch(), -1);
  EXPECT_EQ(ace.mNextContig, 1);
  EXPECT_EQ(ace[0].mReads.size(), 2u);
  EXPECT_EQ(ace.ReadContigBatch(), -1);
}

// Without a final line feed, the last DS line still gives the description and the template t1.
TEST(StreamingReader, FileWithoutFinalLineFeed) {
  std::string text = Assembly(1, 2);
  text.erase(text.find_last_not_of('\n') + 1);  // ends in the last DS line
  text.replace(text.rfind("CHROMAT_FILE: x"), 15, "TEMPLATE: t1");
  AceFile ace;
  ace.Open(testsupport::WriteFile("nolf.ace", text));
  EXPECT_EQ(ace.ReadContigBatch(), -1);
  EXPECT_EQ(ace[0].mReads[1].mDescription, "TEMPLATE: t1");
  EXPECT_EQ(ace[0].mReadTemplate["Contig1.1"], "t1");
}

}  // namespace
