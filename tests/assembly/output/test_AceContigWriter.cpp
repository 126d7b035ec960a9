// The ACE contig block as WriteAce lays it out, its checks of the base
// segments, align starts and CO counts, what it writes for missing per-read
// entries, and that what it writes reads back without a diagnostic.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "AceFile.h"
#include "HandMadeContig.h"
#include "OutputCapture.h"
#include "ScratchFiles.h"

using testsupport::MakeContig;
using testsupport::MakeQuality;

namespace {

// The contig of the worked example: 'c1', consensus AC*GT with qualities 10,
// 20, 0, 30, 40, CO counts 5, 1, 1, one read and one segment.
Contig WorkedExample() {
  Contig contig = MakeContig("AC*GT", {{"r1", 1, "AC*GT", 'U', "d"}});
  contig.mName = "c1";
  contig.mConsensusQuality = MakeQuality({10, 20, 0, 30, 40});
  contig.mNumPaddedBases = 5;
  contig.mNumReads = 1;
  contig.mNumBaseSeqs = 1;
  contig.mBaseSegments = {{1, 5, "r1"}};
  return contig;
}

struct Written {
  std::string text;
  std::string err;
};

Written Write(Contig& contig) {
  std::ostringstream os;
  testsupport::StreamCapture err(std::cerr);
  contig.WriteAce(os);
  return {os.str(), err.Text()};
}

// The text between `from` (excluded) and the next occurrence of `to`.
std::string Between(const std::string& text, const std::string& from, const std::string& to) {
  const std::size_t start = text.find(from);
  if (start == std::string::npos) return "<no " + from + ">";
  const std::size_t end = text.find(to, start + from.size());
  return text.substr(start + from.size(), end - start - from.size());
}

std::string Numbers(int first, int last) {
  std::string out;
  for (int v = first; v <= last; ++v) out += std::to_string(v) + " ";
  return out;
}

// Reads an ACE text of one contig back through the streaming reader; what
// the reader wrote on standard error comes back too.
struct ReadBack {
  Contig contig;
  std::string err;
};

ReadBack ReadBackOne(const std::string& block, int reads) {
  const std::string path =
      testsupport::WriteFile("written.ace", "AS 1 " + std::to_string(reads) + "\n" + block);
  AceFile ace;
  testsupport::StreamCapture err(std::cerr);
  testsupport::LoadAce(ace, path);
  return {ace.size() > 0 ? ace[0] : Contig(), err.Text()};
}

}  // namespace

TEST(AceContigWriter, WorkedExampleIsWrittenLineByLine) {
  Contig contig = WorkedExample();
  const Written w = Write(contig);
  EXPECT_EQ(w.text,
            "\nCO c1 5 1 1 U\nAC*GT\n\nBQ\n10 20 30 40 \n\nAF r1 U 1\nBS 1 5 r1\n\n"
            "RD r1 5 0 0\nAC*GT\n\nQA 1 4 1 4\nDS d\n\n\n");
  EXPECT_EQ(w.err, "");
}

TEST(AceContigWriter, LinesOfBasesAndQualities) {
  struct Case {
    const char* what;
    std::string consensus;
    std::string expectedConsensus;  // between the CO line and BQ
    std::string expectedQualities;  // between BQ and the first AF line
  };
  const std::string a120(120, 'A');
  // Pads take no value and never start a line.
  std::string padded = std::string(50, 'A') + "**" + std::string(3, 'A');
  const std::vector<Case> cases = {
      {"120 columns", a120,
       std::string(50, 'A') + "\n" + std::string(50, 'A') + "\n" + std::string(20, 'A') + "\n\n",
       Numbers(1, 50) + "\n" + Numbers(51, 99) + "\n" + Numbers(100, 120) + "\n\n"},
      {"exactly 50 values", std::string(50, 'C'), std::string(50, 'C') + "\n\n",
       Numbers(1, 50) + "\n\n\n"},
      {"100 columns", std::string(100, 'G'),
       std::string(50, 'G') + "\n" + std::string(50, 'G') + "\n\n",
       Numbers(1, 50) + "\n" + Numbers(51, 99) + "\n" + Numbers(100, 100) + "\n\n"},
      {"pads after the fiftieth value", padded,
       padded.substr(0, 50) + "\n" + padded.substr(50) + "\n\n",
       Numbers(1, 50) + "\n" + Numbers(53, 55) + "\n\n"},
      {"empty consensus", "", "\n\n", "\n\n"},
  };
  for (const Case& c : cases) {
    Contig contig = MakeContig(c.consensus, {{"r", 1, "A"}});
    for (int i = 1; i <= static_cast<int>(c.consensus.size()); ++i)
      contig.mConsensusQuality.push_back(i);
    contig.mBaseSegments = {{1, 1, "r"}};
    contig.mNumBaseSeqs = 1;
    const Written w = Write(contig);
    EXPECT_EQ(Between(w.text, " U\n", "BQ\n"), c.expectedConsensus) << c.what;
    EXPECT_EQ(Between(w.text, "BQ\n", "AF "), c.expectedQualities) << c.what;
  }
}

TEST(AceContigWriter, ReadSectionsAndQALines) {
  const std::string bases(300, 't');
  Contig contig = MakeContig(std::string(300, 'T'), {{"long", 1, bases, 'C', "CHEM: term"}});
  contig.mBaseSegments = {{1, 300, "long"}};
  contig.mNumBaseSeqs = 1;
  const std::string expectedBases = bases.substr(0, 50) + "\n" + bases.substr(50, 50) + "\n" +
                                    bases.substr(100, 50) + "\n" + bases.substr(150, 50) + "\n" +
                                    bases.substr(200, 50) + "\n" + bases.substr(250) + "\n";
  EXPECT_EQ(Between(Write(contig).text, "AF ", "\n"), "long C 1");
  EXPECT_EQ(Between(Write(contig).text, "RD ", "DS "),
            "long 300 0 0\n" + expectedBases + "\nQA 1 299 1 299\n");

  // A stored line is written as it is, whatever it holds.
  contig.mQALines = {"QA 25 267 25 267"};
  EXPECT_EQ(Between(Write(contig).text, "\n\nQA", "\n"), " 25 267 25 267");
  EXPECT_EQ(Between(Write(contig).text, "DS ", "\n"), "CHEM: term");
}

TEST(AceContigWriter, UnsoundSegmentListsAreRebuilt) {
  struct Case {
    const char* what;
    std::vector<BaseSegment> segments;
    int count;
    bool rebuilt;
  };
  const std::vector<Case> cases = {
      {"sound", {{1, 2, "r1"}, {3, 5, "elsewhere"}}, 2, false},
      {"empty", {}, 0, true},
      {"count differs", {{1, 5, "r1"}}, 2, true},
      {"starts at 0 (a copied read's placeholder)", {{0, 0, "r1"}}, 1, true},
      {"ends past the consensus", {{1, 6, "r1"}}, 1, true},
      {"start after end", {{4, 3, "r1"}}, 1, true},
  };
  for (const Case& c : cases) {
    Contig contig = WorkedExample();
    contig.mBaseSegments = c.segments;
    contig.mNumBaseSeqs = c.count;
    const Written w = Write(contig);
    if (!c.rebuilt) {
      EXPECT_EQ(w.err, "") << c.what;
      EXPECT_NE(w.text.find("CO c1 5 1 2 U\n"), std::string::npos) << c.what;
      EXPECT_EQ(Between(w.text, "AF r1 U 1\n", "\n\n"), "BS 1 2 r1\nBS 3 5 elsewhere") << c.what;
      continue;
    }
    EXPECT_EQ(w.err, "ERROR: c1 mBaseSegments.size()=" + std::to_string(c.segments.size()) +
                         " mNumBaseSeqs = " + std::to_string(c.count) +
                         "\n\tFIXED: c1 mBaseSegments.size()=1 mNumBaseSeqs = 1\n")
        << c.what;
    EXPECT_NE(w.text.find("CO c1 5 1 1 U\n"), std::string::npos) << c.what;
    EXPECT_EQ(Between(w.text, "AF r1 U 1\n", "\n\n"), "BS 1 5 r1") << c.what;
    EXPECT_EQ(contig.mNumBaseSeqs, 1) << c.what;
  }
}

TEST(AceContigWriter, COLineGivesWhatTheBlockHolds) {
  Contig contig = WorkedExample();
  contig.mNumPaddedBases = 1200;
  contig.mNumReads = 3;
  const Written w = Write(contig);
  EXPECT_EQ(w.text.substr(0, 16), "\nCO c1 5 1 1 U\nA");
  EXPECT_EQ(w.err,
            "WARNING: c1 mNumPaddedBases = 1200 but the block holds 5; the CO line gives 5\n"
            "WARNING: c1 mNumReads = 3 but the block holds 1; the CO line gives 1\n");
}

TEST(AceContigWriter, MissingPerReadEntriesGetDefaultsThatReadBackCleanly) {
  // r2 has no align start, no flag and no QA line; r1's flag is the NUL of
  // an AF line that had none.
  Contig contig = WorkedExample();
  contig.mComplement[0] = '\0';
  testsupport::AddRead(contig, {"r2", 1, "ACG", 'U', "second"});
  contig.mAlignStart.pop_back();
  contig.mComplement.pop_back();
  contig.mQALines = {"QA 1 5 1 5"};
  contig.mNumReads = 2;
  const Written w = Write(contig);
  EXPECT_EQ(w.err, "ERROR mAlignStart.size()=1 mReads.size()=2\n");
  EXPECT_EQ(Between(w.text, "BQ\n", "BS "), "10 20 30 40 \n\nAF r1 U 1\nAF r2 U 1\n");
  EXPECT_NE(w.text.find("RD r2 3 0 0\nACG\n\nQA 1 2 1 2\nDS second\n"), std::string::npos);

  const ReadBack back = ReadBackOne(w.text, 2);
  EXPECT_EQ(back.err, "");
  EXPECT_EQ(back.contig.mAlignStart, (std::vector<int>{1, 1}));
  EXPECT_EQ(back.contig.mComplement, (std::vector<char>{'U', 'U'}));
  EXPECT_EQ(back.contig.mQALines, (std::vector<std::string>{"QA 1 5 1 5", "QA 1 2 1 2"}));
  ASSERT_EQ(back.contig.mReads.size(), 2u);
  EXPECT_EQ(back.contig.mReads[1].mDescription, "second");
}

TEST(AceContigWriter, QualitiesOffTheConsensusAndAnEmptyReadReadBack) {
  // A consensus ending in pads has fewer values than columns; one with more
  // values than columns keeps them, as the BQ parser reads them.
  Contig shorter = MakeContig("ACG**", {{"r", 1, "ACG**"}});
  shorter.mConsensusQuality = MakeQuality({7, 8, 9});
  Contig longer = MakeContig("AC", {{"r", 1, "AC"}, {"empty", 1, ""}});
  longer.mConsensusQuality = MakeQuality({7, 8, 9, 10});
  for (Contig* contig : {&shorter, &longer}) {
    contig->mBaseSegments = {{1, 2, "r"}};
    contig->mNumBaseSeqs = 1;
    contig->mNumPaddedBases = contig->size();
    contig->mNumReads = static_cast<int>(contig->mReads.size());
    const Written w = Write(*contig);
    EXPECT_EQ(w.err, "");
    const ReadBack back = ReadBackOne(w.text, static_cast<int>(contig->mReads.size()));
    EXPECT_EQ(back.err, "");
    EXPECT_EQ(back.contig.mConsensusQuality, contig->mConsensusQuality);
    EXPECT_EQ(back.contig.mReads.size(), contig->mReads.size());
  }
  EXPECT_NE(Write(longer).text.find("RD empty 0 0 0\n\n\nQA 1 -1 1 -1\n"), std::string::npos);
}

TEST(AceContigWriter, FlushesOncePerBlock) {
  Contig contig = WorkedExample();
  testsupport::FlushCountingBuffer buffer;
  std::ostream os(&buffer);
  contig.WriteAce(os);
  EXPECT_EQ(buffer.Flushes(), 1);
  EXPECT_EQ(buffer.str().size(), Write(contig).text.size());
}
