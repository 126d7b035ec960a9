// The ACE contig block as WriteAce lays it out, its checks of the base
// segments, align starts and CO counts, what it writes for missing per-read
// entries, and that what it writes reads back without a diagnostic.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "AceFile.h"
#include "ContigComparison.h"
#include "HandMadeContig.h"
#include "OutputCapture.h"
#include "ScratchFiles.h"

using testsupport::MakeContig;
using testsupport::MakeQuality;

namespace {

// The contig of the worked example: 'c1', consensus AC*GT with qualities 10,
// 20, 0, 30, 40, CO counts 5, 1, 1, one read and one segment.
Contig WorkedExample() {
  // One read covers all five columns, with align start 1, flag U and DS text d; the pad in column
  // 3 is kept as a consensus base.
  Contig contig = MakeContig("AC*GT", {{"r1", 1, "AC*GT", 'U', "d"}});
  contig.mName = "c1";
  contig.mConsensusQuality = MakeQuality({10, 20, 0, 30, 40});
  contig.mNumPaddedBases = 5;
  contig.mNumReads = 1;
  contig.mNumBaseSeqs = 1;
  // The writer keeps this list as it is: one segment from 1 to 5, with a count of 1. So no rebuild
  // message appears.
  contig.mBaseSegments = {{1, 5, "r1"}};
  return contig;
}

// Holds the block text WriteAce produced and whatever it wrote to standard error in the meantime.
struct Written {
  std::string text;
  std::string err;
};

Written Write(Contig& contig) {
  std::ostringstream os;
  // The capture has to stay live across WriteAce. Its text is read in the return statement, before
  // the capture goes out of scope.
  testsupport::StreamCapture err(std::cerr);
  contig.WriteAce(os);
  return {os.str(), err.Text()};
}

// The text between `from` (excluded) and the next occurrence of `to`.
std::string Between(const std::string& text, const std::string& from, const std::string& to) {
  const std::size_t start = text.find(from);
  if (start == std::string::npos) return "<no " + from + ">";
  // When `to` is absent, end is npos and the unsigned length wraps to a huge count, which substr
  // clamps, so the rest of the text comes back. Example: Between("xAByC", "A", "C") gives start 1
  // and end 4, and returns "By".
  const std::size_t end = text.find(to, start + from.size());
  return text.substr(start + from.size(), end - start - from.size());
}

// Each value is followed by a blank, as on written BQ lines, so Numbers(1, 3) is "1 2 3 ". If
// first is greater than last, the result is the empty string.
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

// The block alone has no AS header. One naming one contig and `reads` reads is put in front before
// the file is loaded.
ReadBack ReadBackOne(const std::string& block, int reads) {
  const std::string path =
      testsupport::WriteFile("written.ace", "AS 1 " + std::to_string(reads) + "\n" + block);
  AceFile ace;
  testsupport::StreamCapture err(std::cerr);
  testsupport::LoadAce(ace, path);
  // If the file yields no contig, this returns an empty Contig rather than indexing past the end.
  return {ace.size() > 0 ? ace[0] : Contig(), err.Text()};
}

}  // namespace

TEST(AceContigWriter, WorkedExampleIsWrittenLineByLine) {
  Contig contig = WorkedExample();
  const Written w = Write(contig);
  // The CO line gives the name, 5 padded bases, 1 read, 1 segment and U. With no stored QA line,
  // the read's QA runs from 1 to its length minus one, here 1 4 for five bases.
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
  // The expected quality lines break after the 50th and 99th values, so the second line holds 49.
  // With exactly 50 values, that break is followed by the section's closing two line feeds, giving
  // three.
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
    // There is one quality per column, numbered from 1, so each written value names its column. In
    // the pad case, values 51 and 52 belong to the pads and are dropped.
    for (int i = 1; i <= static_cast<int>(c.consensus.size()); ++i)
      contig.mConsensusQuality.push_back(i);
    contig.mBaseSegments = {{1, 1, "r"}};
    contig.mNumBaseSeqs = 1;
    const Written w = Write(contig);
    // The CO line ends in a blank, U and a line feed, which marks where the consensus bases begin.
    EXPECT_EQ(Between(w.text, " U\n", "BQ\n"), c.expectedConsensus) << c.what;
    EXPECT_EQ(Between(w.text, "BQ\n", "AF "), c.expectedQualities) << c.what;
  }
}

TEST(AceContigWriter, ReadSectionsAndQALines) {
  const std::string bases(300, 't');
  // The 300 bases go out in six lines of 50. With no stored QA line, the default QA runs from 1 to
  // 299, the length minus one.
  Contig contig = MakeContig(std::string(300, 'T'), {{"long", 1, bases, 'C', "CHEM: term"}});
  contig.mBaseSegments = {{1, 300, "long"}};
  contig.mNumBaseSeqs = 1;
  const std::string expectedBases = bases.substr(0, 50) + "\n" + bases.substr(50, 50) + "\n" +
                                    bases.substr(100, 50) + "\n" + bases.substr(150, 50) + "\n" +
                                    bases.substr(200, 50) + "\n" + bases.substr(250) + "\n";
  EXPECT_EQ(Between(Write(contig).text, "AF ", "\n"), "long C 1");
  EXPECT_EQ(Between(Write(contig).text, "RD ", "DS "),
            "long 300 0 0\n" + expectedBases + "\nQA 1 299 1 299\n");

  // An empty stored line is written as the default line, as a missing one is.
  contig.mQALines = {""};
  // Anchoring on two line feeds before QA skips the read's bases and lands on the QA line after
  // the blank line that closes them.
  EXPECT_EQ(Between(Write(contig).text, "\n\nQA", "\n"), " 1 299 1 299");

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
  // In the kept case the count matches, and each segment starts at 1 or later, ends within the
  // five columns and starts no later than it ends. Each rebuilt case breaks one of these. The read
  // name "elsewhere" matches no read, yet that list is still kept.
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
    // The rebuild gives the single segment 1 to 5 for r1, the only read. The FIXED line reports
    // the new size and count.
    EXPECT_EQ(w.err, "ERROR: c1 mBaseSegments.size()=" + std::to_string(c.segments.size()) +
                         " mNumBaseSeqs = " + std::to_string(c.count) +
                         "\n\tFIXED: c1 mBaseSegments.size()=1 mNumBaseSeqs = 1\n")
        << c.what;
    EXPECT_NE(w.text.find("CO c1 5 1 1 U\n"), std::string::npos) << c.what;
    EXPECT_EQ(Between(w.text, "AF r1 U 1\n", "\n\n"), "BS 1 5 r1") << c.what;
    // The rebuilt count stays in the contig after the write, because WriteAce works on the contig
    // itself.
    EXPECT_EQ(contig.mNumBaseSeqs, 1) << c.what;
  }
}

TEST(AceContigWriter, COLineGivesWhatTheBlockHolds) {
  Contig contig = WorkedExample();
  // These stored counts are far from what the block holds. The CO line uses the counted 5 columns
  // and 1 read, and one warning is written per differing count.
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
  // Only the align-start shortfall produces a message. The short flag and QA arrays get their
  // defaults silently.
  EXPECT_EQ(w.err, "ERROR mAlignStart.size()=1 mReads.size()=2\n");
  EXPECT_EQ(Between(w.text, "BQ\n", "BS "), "10 20 30 40 \n\nAF r1 U 1\nAF r2 U 1\n");
  EXPECT_NE(w.text.find("RD r2 3 0 0\nACG\n\nQA 1 2 1 2\nDS second\n"), std::string::npos);

  // The two reads in the AS header match the two RD records the block holds.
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
  // The empty read is written as RD with 0 bases, then a blank bases line, then QA 1 -1 1 -1, the
  // default end being the length minus one.
  Contig longer = MakeContig("AC", {{"r", 1, "AC"}, {"empty", 1, ""}});
  longer.mConsensusQuality = MakeQuality({7, 8, 9, 10});
  for (Contig* contig : {&shorter, &longer}) {
    contig->mBaseSegments = {{1, 2, "r"}};
    contig->mNumBaseSeqs = 1;
    // Matching CO counts keep the count warnings out, so err stays empty.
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
  // The buffer counts flush calls. One WriteAce flushes once, and the text length equals what an
  // ostringstream receives.
  testsupport::FlushCountingBuffer buffer;
  std::ostream os(&buffer);
  contig.WriteAce(os);
  EXPECT_EQ(buffer.Flushes(), 1);
  EXPECT_EQ(buffer.str().size(), Write(contig).text.size());
}

namespace {

// A contig that reads back as written: two reads, one base segment, sound
// CO counts.
Contig Plain(const std::string& name) {
  Contig contig = MakeContig("ACGTACGTAC",
                             {{"r1", 1, "ACGTACGTAC", 'U', "d1"}, {"r2", 3, "GTACGT", 'C', "d2"}});
  contig.mName = name;
  contig.mConsensusQuality = MakeQuality({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  // A segment from 1 to 10 for r1, which spans all ten columns, with a count of 1, so the writer
  // neither rebuilds nor warns.
  contig.mBaseSegments = {{1, 10, "r1"}};
  contig.mNumBaseSeqs = 1;
  contig.mNumPaddedBases = 10;
  contig.mNumReads = 2;
  return contig;
}

// Where the contigs read back from `text` differ from `written`; empty when
// they all read back as written.
std::string Differences(const std::vector<Contig>& written, AceFile& back) {
  std::string found;
  // Fewer contigs read back means a block was lost or merged into another. Extra contigs are not
  // reported here.
  if (back.size() < static_cast<int>(written.size())) return "contig count";
  for (std::size_t c = 0; c < written.size(); ++c) {
    const std::string difference = testsupport::ReadBackDifference(written[c], back[c]);
    if (!difference.empty()) found += written[c].mName + ": " + difference + "; ";
  }
  return found;
}

}  // namespace

// Each awkward contig is written between two plain ones and read back by both
// readers: the writer warns, once and with the first reason, exactly when
// some contig reads back otherwise.
TEST(AceContigWriter, WarnsExactlyWhenTheBlockWillNotReadBack) {
  struct Case {
    const char* what;
    std::function<void(Contig&)> make;
    std::string reason;  // empty: reads back as written
  };
  // AF and DS lines are limited to 299,999 characters. A 299996-character DS text plus the "DS "
  // key makes 299,999 and fits, while one more does not. A 300000-character name overflows the AF
  // line.
  const std::string longName(300000, 'n');
  const std::vector<Case> cases = {
      {"plain", [](Contig&) {}, ""},
      {"empty contig name", [](Contig& c) { c.mName = ""; }, "the contig name is empty"},
      {"blank in the contig name", [](Contig& c) { c.mName = "c 1"; },
       "the contig name holds whitespace or a NUL"},
      {"NUL in the contig name", [](Contig& c) { c.mName = std::string("c\0d", 3); },
       "the contig name holds whitespace or a NUL"},
      {"contig name ending in RD", [](Contig& c) { c.mName = "cRD"; },
       "the contig name ends in the record key RD"},
      {"contig name ending in DS", [](Contig& c) { c.mName = "cDS"; },
       "the contig name ends in the record key DS"},
      {"contig name ending in QA", [](Contig& c) { c.mName = "cQA"; },
       "the contig name ends in the record key QA"},
      {"keys the reader passes over", [](Contig& c) { c.mName = "RDcRDxAFBSCOBQ"; }, ""},
      {"blank consensus line",
       [](Contig& c) {
         // The consensus has 120 columns with columns 51 to 100 blank, so the second 50-column
         // consensus line is all blanks.
         c.assign(120, 'A');
         std::fill(c.begin() + 50, c.begin() + 100, ' ');
         c.mConsensusQuality.assign(120, 5);
         c.mNumPaddedBases = 120;
       },
       "the consensus bases, line 2, would be blank"},
      {"consensus line ending in BQ",
       [](Contig& c) {
         // B and Q at indices 48 and 49 end the first 50-column line. In the next-but-one case
         // they sit at indices 3 and 4, inside a line, and raise nothing.
         c.assign(60, 'A');
         c[48] = 'B';
         c[49] = 'Q';
         c.mNumPaddedBases = 60;
       },
       "the consensus bases, line 1, hold the record key BQ"},
      {"BQ inside a consensus line", [](Contig& c) { c[3] = 'B', c[4] = 'Q'; }, ""},
      {"line feed in the consensus", [](Contig& c) { c[3] = '\n'; },
       "the consensus bases hold a line feed or NUL"},
      {"empty read name", [](Contig& c) { c.mReads[1].mName = ""; },
       "the name of read number 2 is empty"},
      {"TAB in a read name", [](Contig& c) { c.mReads[0].mName = "r\t1"; },
       "the name of read number 1 holds whitespace or a NUL"},
      {"blank flag", [](Contig& c) { c.mComplement[1] = ' '; },
       "the flag of read r2 is whitespace"},
      {"NUL flag, written as U", [](Contig& c) { c.mComplement[1] = '\0'; }, ""},
      {"segment read name ending in AF on the first BS line",
       [](Contig& c) {
         // The comma operator makes both assignments in one statement. As the following case
         // shows, the key matters only on the first BS line.
         c.mBaseSegments = {{1, 4, "rAF"}, {5, 10, "r1"}}, c.mNumBaseSeqs = 2;
       },
       "the read name of base segment 1 ends in the record key AF"},
      {"the same name on a later BS line",
       [](Contig& c) {
         c.mBaseSegments = {{1, 4, "r1"}, {5, 10, "rAF"}}, c.mNumBaseSeqs = 2;
       },
       ""},
      {"reads named after keys",
       [](Contig& c) {
         c.mReads[0].mName = "rAF";
         c.mReads[1].mName = "rRD";
         c.mBaseSegments[0].mReadName = "xBS";
       },
       ""},
      {"blank line of read bases",
       [](Contig& c) {
         c.mReads[1] = testsupport::MakeSequence(std::string(50, ' ') + "AC", "r2");
       },
       "the bases of read r2, line 1, would be blank"},
      {"NUL in read bases", [](Contig& c) { c.mReads[0][2] = '\0'; },
       "the bases of read r1 hold a line feed or NUL"},
      {"empty read", [](Contig& c) { c.mReads[1] = testsupport::MakeSequence("", "r2", "d2"); },
       ""},
      {"stored QA lines",
       [](Contig& c) {
         c.mQALines = {"QA 1 9 1 9", ""};
       },
       ""},
      {"QA line without its key", [](Contig& c) { c.mQALines = {"XY 1 9"}; },
       "the QA line of read r1 is not a QA line"},
      {"QA line taken for an RD line", [](Contig& c) { c.mQALines = {"QA RD 1"}; },
       "the QA line of read r1 is taken for an RD line"},
      {"QA line taken for a DS line", [](Contig& c) { c.mQALines = {"QA 1 DS"}; },
       "the QA line of read r1 is taken for a DS line"},
      {"DS text holding RD and a blank", [](Contig& c) { c.mReads[1].mDescription = "a RD b"; },
       "the DS text of read r2 holds the record key RD"},
      {"DS text ending in RD", [](Contig& c) { c.mReads[1].mDescription = "fromRD"; },
       "the DS text of read r2 holds the record key RD"},
      {"DS text holding other keys",
       [](Contig& c) { c.mReads[1].mDescription = "CO x QA y DS z AF w RDX BS v"; }, ""},
      {"line feed in a DS text", [](Contig& c) { c.mReads[0].mDescription = "a\nb"; },
       "the DS text of read r1 holds a line feed or NUL"},
      {"extreme numbers",
       [](Contig& c) {
         // Align starts of INT_MIN + 1 and INT_MAX, and the int extremes as qualities, read back
         // unchanged. INT_MIN as an align start does not.
         c.mAlignStart = {INT_MIN + 1, INT_MAX};
         c.mConsensusQuality[0] = INT_MIN;
         c.mConsensusQuality[1] = INT_MAX;
       },
       ""},
      {"the smallest int as an align start", [](Contig& c) { c.mAlignStart[1] = INT_MIN; },
       "the align start of read r2 reads back as -2147483647"},
      {"a read name too long for a line", [&](Contig& c) { c.mReads[1].mName = longName; },
       "the AF line of read " + longName + " is longer than 299,999 characters"},
      {"a DS text that just fits",
       [&](Contig& c) { c.mReads[1].mDescription = std::string(299996, 'd'); }, ""},
      {"a DS text one longer",
       [&](Contig& c) { c.mReads[1].mDescription = std::string(299997, 'd'); },
       "the DS line of read r2 is longer than 299,999 characters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The awkward contig sits between two plain ones. A block that swallows or spills into a
    // neighbour then shows up as a difference.
    std::vector<Contig> contigs = {Plain("before"), Plain("cX"), Plain("after")};
    c.make(contigs[1]);
    std::ostringstream text;
    // The header announces three contigs with two reads each.
    text << "AS 3 6\n";
    std::vector<std::string> said;
    // A first write to a scratch stream collects each contig's messages. Any change that write
    // makes to a contig carries into the second write into the shared text.
    for (Contig& contig : contigs) said.push_back(Write(contig).err);
    for (Contig& contig : contigs) {
      testsupport::StreamCapture err(std::cerr);
      contig.WriteAce(text);
    }
    // The plain neighbours never warn. Harm they suffer from the middle block shows only in the
    // read-back comparison.
    EXPECT_EQ(said[0] + said[2], "");
    const std::string warning =
        c.reason.empty()
            ? ""
            : "WARNING: " + contigs[1].mName + " will not read back as written: " + c.reason + "\n";
    EXPECT_EQ(said[1], warning);

    AceFile streamed;
    AceFile whole;
    {
      testsupport::StreamCapture err(std::cerr);
      testsupport::StreamCapture out(std::cout);
      // Both readers must agree with the warning: the streaming one reading from a file, and the
      // whole-file one reading from a string. A difference must appear exactly when a reason is
      // expected.
      testsupport::LoadAce(streamed, testsupport::WriteFile("awkward.ace", text.str()));
      std::istringstream in(text.str());
      whole.Read(in);
    }
    EXPECT_EQ(Differences(contigs, streamed).empty(), c.reason.empty())
        << Differences(contigs, streamed);
    EXPECT_EQ(Differences(contigs, whole).empty(), c.reason.empty()) << Differences(contigs, whole);
  }
}

// The readers take a carriage return right before a line feed as part of the
// line end: one that ends a written line is lost, one anywhere else is kept.
TEST(AceContigWriter, WarnsOfACarriageReturnThatEndsALine) {
  struct Case {
    const char* what;
    std::function<void(Contig&)> make;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"inside names, bases and texts",
       [](Contig& c) {
         c.mName = "c\r1";
         // A carriage return that does not end a line survives the readers, so nothing in this
         // case warns.
         c.mReads[0].mName = "r1\r";  // followed by a blank on the AF and RD lines
         c.mBaseSegments[0].mReadName = "r\r1";
         c.mReads[1].mDescription = "a\rb";
         c[0] = '\r';
       },
       ""},
      {"last consensus base", [](Contig& c) { c[9] = '\r'; },
       "the consensus bases, line 1, end in a carriage return"},
      {"read base ending a line",
       [](Contig& c) {
         // Index 49 is the last character of the first 50-base line, so the carriage return ends
         // that line.
         c.mReads[0] = testsupport::MakeSequence(std::string(49, 'A') + "\rAC", "r1");
       },
       "the bases of read r1, line 1, end in a carriage return"},
      {"segment read name", [](Contig& c) { c.mBaseSegments[0].mReadName = "r1\r"; },
       "the read name of base segment 1 ends in a carriage return"},
      {"QA line", [](Contig& c) { c.mQALines = {"QA 1 9 1 9\r"}; },
       "the QA line of read r1 ends in a carriage return"},
      {"DS text", [](Contig& c) { c.mReads[1].mDescription = "d2\r"; },
       "the DS text of read r2 ends in a carriage return"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Contig contig = Plain("cX");
    c.make(contig);
    const std::string warning =
        c.reason.empty()
            ? ""
            : "WARNING: " + contig.mName + " will not read back as written: " + c.reason + "\n";
    EXPECT_EQ(Write(contig).err, warning);
  }
}

// A split at columns 5 and 8 of a contig whose reads start later, behind
// columns of pads, moves every read into the right piece and leaves the left
// piece no columns. The whole-file reader counts no contig without a
// consensus, so that piece's block is written with a warning.
TEST(AceContigWriter, WarnsOfAPieceWithoutColumns) {
  // The consensus is ten pad columns followed by 20 bases. Splitting at 5 and 8 falls inside the
  // pads.
  Contig contig =
      MakeContig(std::string(10, '*') + std::string(20, 'A'),
                 {testsupport::ReadOn("r1", 10, 20), testsupport::ReadOn("r2", 15, 29)});
  contig.mName = "c1";
  contig.mConsensusQuality = MakeQuality(std::vector<int>(30, 30));
  contig.RebuildTemplateInfo();
  Contig middle, right;
  {
    testsupport::StreamCapture out(std::cout);
    testsupport::StreamCapture err(std::cerr);
    // The split writes to both streams; capturing them keeps that text out of the test output.
    contig.SplitContig(5, 8, middle, right);
  }
  // The left piece stays in `contig`, renamed with an L suffix and holding no columns, while both
  // reads go to the right piece.
  ASSERT_EQ(contig.mName, "c1L");
  ASSERT_EQ(contig.size(), 0);
  ASSERT_EQ(right.mReads.size(), 2u);
  ASSERT_TRUE(middle.mName.empty());  // no middle piece

  std::ostringstream text;
  // The header gives two contigs and two reads; all the reads are in the right piece.
  text << "AS 2 2\n";
  std::vector<std::string> said;
  for (Contig* piece : {&contig, &right}) {
    testsupport::StreamCapture err(std::cerr);
    piece->WriteAce(text);
    said.push_back(err.Text());
  }
  // The empty segment list is rebuilt, empty, as for any contig.
  EXPECT_EQ(said[0],
            "ERROR: c1L mBaseSegments.size()=0 mNumBaseSeqs = 0\n"
            "\tFIXED: c1L mBaseSegments.size()=0 mNumBaseSeqs = 0\n"
            "WARNING: c1L will not read back as written: the consensus is empty, so a whole-file "
            "read does not count the contig\n");
  EXPECT_EQ(said[1], "");

  // What the warning foretold.
  AceFile back;
  testsupport::StreamCapture err(std::cerr);
  std::istringstream in(text.str());
  back.Read(in);
  // The whole-file reader sees one contig against the two in the AS line and marks the file
  // inconsistent.
  EXPECT_EQ(err.Text(), "INCONSISTENT ACE FILE: Contigs seen = 1 contigs reported=2\n");
  EXPECT_FALSE(back.mConsistent);
}
