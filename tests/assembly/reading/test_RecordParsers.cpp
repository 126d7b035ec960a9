// Record-key finders, the section parsers and template recording.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "AceFile.h"
#include "AceReading.h"
#include "IntegerFieldCases.h"
#include "OutputCapture.h"
#include "ParseUtils.h"
#include "SectionKeys.h"

namespace {

using acereading::ContigOutcome;
using testsupport::CaptureStderr;
using testsupport::GetCapturedStderr;

// A contig parsed into slot `contig` and stored.
void ExpectStored(AceFile& ace, std::istream& in, std::string& line, int contig) {
  // ParseContig takes `line` by reference and leaves in it the line that ended the contig, so
  // reusing one string across calls carries that line into the next call.
  EXPECT_EQ(acereading::ParseContig(ace, in, line, contig), ContigOutcome::kStored);
}

// An assembly with `slots` default contigs, ready for the parsers.
struct Parsing {
  AceFile ace;
  int contig = 0;
  // The parsers index these slots by `contig`, and an index outside them makes the section parsers
  // read nothing, so a test that needs more contigs passes a larger `slots`.
  explicit Parsing(int slots = 1) { ace.resize(slots); }
  Contig& c() { return ace[contig]; }
};

// The key must be followed by whitespace or the end of the line, and only its first occurrence is
// tested. "BQX BQ" fails although a padded BQ follows it, while "ABQ " passes because what stands
// before the key is not checked. The match is case-sensitive.
TEST(ContainsWSPadded, FirstOccurrenceMustEndInWhitespace) {
  const struct {
    const char* line;
    bool expected;
  } cases[] = {
      {"BQ", true},     {"BQ ", true},   {"BQ\t", true},    {"BQ\n", true},
      {"BQX 1", false}, {"ABQ ", true},  {"BQX BQ", false}, {"", false},
      {"bq", false},    {"BQ\r", false},  // a carriage return is an ordinary character
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ContainsWSPadded(c.line, "BQ"), c.expected) << "line: " << c.line;
  }
}

// A held line that contains the key ends the search at once, even one like "COMMENT{" that the
// whitespace test would reject, and the stream is not read.
TEST(FindTokenPlusWS, CurrentLineHoldingTheKeyIsTakenWithoutTest) {
  std::istringstream in("CO x 1 1 1\n");
  std::string line = "COMMENT{";
  EXPECT_TRUE(FindTokenPlusWS(in, "CO", line));
  EXPECT_EQ(line, "COMMENT{");
}

// Reading skips "junk" and stops at the first line containing CO. Since "COMMENT{" fails the
// whitespace test, the search prints the message and returns false, and "CO c 1 1 1" is never
// reached.
TEST(FindTokenPlusWS, UnusableOccurrenceReachedByReadingIsReported) {
  std::istringstream in("junk\nCOMMENT{\nCO c 1 1 1\n");
  std::string line;
  CaptureStderr();
  EXPECT_FALSE(FindTokenPlusWS(in, "CO", line));
  // linesize=8 is the length of the line found, "COMMENT{".
  EXPECT_EQ(GetCapturedStderr(),
            "Find Token How did we get here? \nfeature=COidx=0 linesize=8 templine=COMMENT{\n");
  EXPECT_EQ(line, "COMMENT{");
  // The offending line stays, so the next search takes it at once.
  EXPECT_TRUE(FindTokenPlusWS(in, "CO", line));
}

// Lines without the key are skipped, and a key behind leading blanks still counts. At the end of
// the input the search returns false with `rest` left empty.
TEST(FindTokenPlusWS, FindsKeyLineOrReportsEnd) {
  std::istringstream in("a\nb\n  BS 1 2 r\nRD\n");
  std::string line;
  EXPECT_TRUE(FindTokenPlusWS(in, "BS", line));
  EXPECT_EQ(line, "  BS 1 2 r");
  std::string rest;
  EXPECT_FALSE(FindTokenPlusWS(in, "QA", rest));
  EXPECT_EQ(rest, "");
}

// A last line that the input ends without a line feed is still read and searched.
TEST(FindTokenPlusWS, LastLineWithoutLineFeedIsSearched) {
  std::istringstream in("x\nAF r U 1");
  std::string line;
  EXPECT_TRUE(FindTokenPlusWS(in, "AF", line));
  EXPECT_EQ(line, "AF r U 1");
}

// Unlike FindTokenPlusWS, FindToken accepts the key inside a word ("xBQy").
TEST(FindToken, AcceptsAnyOccurrence) {
  std::istringstream in("a\nxBQy\n");
  std::string line;
  EXPECT_TRUE(FindToken(in, "BQ", line));
  EXPECT_EQ(line, "xBQy");
  // The held line is emptied inside the call, so the false comes from the stream, which has no
  // line left after "xBQy".
  EXPECT_FALSE(FindToken(in, "BQ", line = ""));
}

// The list names the sections after the one sought. A line that begins with one of them ends the
// search with false and stays held.
TEST(FindSectionKey, GivesUpAtALaterSection) {
  std::istringstream in("\nRD r1 4 0 0\nAF r U 1\n");
  std::string line;
  // The blank line is skipped. "RD r1 4 0 0" begins with RD, a key later than AF, so the search
  // stops on it.
  EXPECT_FALSE(FindSectionKey(in, "AF", line, {"BS", "RD", "CO"}));
  EXPECT_EQ(line, "RD r1 4 0 0");
  // A held line of a later section is not read past.
  EXPECT_FALSE(FindSectionKey(in, "BS", line, {"RD", "CO"}));
  EXPECT_EQ(line, "RD r1 4 0 0");
  // Now the held line begins with the sought key itself, so it is found without reading.
  EXPECT_TRUE(FindSectionKey(in, "RD", line, {"CO"}));
}

// The outcome is decided by the word the line begins with, not by where the key occurs. "RD xBS"
// holds BS but begins with the later RD, so the BS search fails, while "BS 1 10 read.RD" begins
// with BS and is found. No case writes to standard error, and the line is left as given.
TEST(FindSectionKey, LaterKeyBeforeTheKeyBeginsALaterSection) {
  const std::vector<std::string> afterBQ = {"AF", "BS", "RD", "CO"};
  const std::vector<std::string> afterBS = {"RD", "CO"};
  const std::vector<std::string> afterRD = {"CO"};
  const struct {
    const char* line;
    const char* key;
    const std::vector<std::string>& laterKeys;
    bool found;
  } cases[] = {
      {"RD xBS 2 0 0", "BS", afterBS, false},  // a read named after the key
      {"AF rBQ U 1", "BQ", afterBQ, false},     {"CO cRD 1 0 0 U", "RD", afterRD, false},
      {"BS 1 10 read.RD", "BS", afterBS, true},  // the key stands first
      {"RD xCO 2 0 0", "RD", afterRD, true},
  };
  for (const auto& c : cases) {
    // Each case runs twice, once with the line already held and once read from the stream, and the
    // two must agree.
    for (bool held : {true, false}) {  // the current line, or one read
      // When the line is held the stream is empty, so any result can come only from the held line.
      std::istringstream in(held ? "" : std::string(c.line) + "\n");
      std::string line = held ? c.line : "";
      CaptureStderr();
      EXPECT_EQ(FindSectionKey(in, c.key, line, c.laterKeys), c.found) << c.line;
      EXPECT_EQ(GetCapturedStderr(), "") << c.line;
      EXPECT_EQ(line, c.line);
    }
  }
}

// The CO fields give the name, 7 padded bases, 15 reads and 20 for mNumBaseSeqs. The consensus
// lines "ACGT*" and "AC" are joined up to the blank line, and ending on a blank line gives an
// empty return.
TEST(ParseCO, ReadsNameCountsAndConsensus) {
  Parsing p;
  std::istringstream in("ACGT*\nAC\n\nBQ\n");
  std::string line = "CO Contig7 7 15 20 U";
  EXPECT_EQ(p.ace.ParseCO(in, line, p.contig), "");
  EXPECT_EQ(p.c().mName, "Contig7");
  EXPECT_EQ(p.c().mNumPaddedBases, 7);
  EXPECT_EQ(p.c().mNumReads, 15);
  EXPECT_EQ(p.c().mNumBaseSeqs, 20);
  EXPECT_EQ(std::string(p.c().begin(), p.c().end()), "ACGT*AC");
}

// Without a blank line, the BQ line itself ends the consensus: it is returned and left in `line`.
// The 1190 bases read are kept although the CO line states 1200, and the mismatch gives only a
// warning.
TEST(ParseCO, StopsAtBQLineAndWarnsOnLengthMismatch) {
  Parsing p;
  std::string text(1190, 'A');
  text += "\nBQ\n";
  std::istringstream in(text);
  std::string line = "CO Contig7 1200 15 20 U";
  CaptureStderr();
  EXPECT_EQ(p.ace.ParseCO(in, line, p.contig), "BQ");
  EXPECT_EQ(GetCapturedStderr(), "WARNING: PaddedBases = 1200 C.mConsensus.size=1190\n");
  EXPECT_EQ(p.c().size(), 1190);
  EXPECT_EQ(line, "BQ");
}

// A bare "CO" line parses without any fields, giving an empty name and zero counts rather than an
// error.
TEST(ParseCO, MissingFieldsGiveEmptyNameAndZeroCounts) {
  Parsing p;
  std::istringstream in("\n");
  std::string line = "CO";
  p.ace.ParseCO(in, line, p.contig);
  EXPECT_EQ(p.c().mName, "");
  EXPECT_EQ(p.c().mNumPaddedBases, 0);
  EXPECT_EQ(p.c().mNumBaseSeqs, 0);
}

// Slot 1 does not exist in a one-slot assembly. The parser reports the index and the size, adds no
// slot and leaves slot 0 untouched.
TEST(ParseCO, ContigBeyondTheSlotsIsReportedAndNotStored) {
  Parsing p(1);
  int index = 1;
  std::istringstream in("ACGT\n\n");
  std::string line = "CO c2 4 0 0 U";
  CaptureStderr();
  p.ace.ParseCO(in, line, index);
  EXPECT_EQ(GetCapturedStderr(), "ContigNum=1 (*this).size=1\n");
  EXPECT_EQ(p.ace.size(), 1);
  EXPECT_EQ(p.c().mName, "");
}

// With `line` empty, ParseContig reads the CO line from the stream itself and reports the missing
// slot as kBeyondASCount.
TEST(ParseContig, ContigBeyondTheAnnouncedSlotsIsReportedAsSuch) {
  Parsing p(1);
  std::istringstream in("CO c2 4 0 0 U\nACGT\n\n");
  std::string line;
  CaptureStderr();
  EXPECT_EQ(acereading::ParseContig(p.ace, in, line, 1), ContigOutcome::kBeyondASCount);
  EXPECT_EQ(GetCapturedStderr(), "ContigNum=1 (*this).size=1\n");
  EXPECT_EQ(p.ace.size(), 1);
  EXPECT_EQ(p.c().mName, "");
}

// mNumContigs is 3 but only one slot exists, so each arriving contig adds its own slot: sizes 1, 2
// and 3 after the three calls. The fourth CO record, at index 3, reaches the announced count and
// is refused with the same message as a missing slot.
TEST(ParseContig, SlotsAnnouncedButNotBuiltAreBuiltAsTheirContigsArrive) {
  Parsing p(1);
  p.ace.mNumContigs = 3;
  std::istringstream in("CO c1 1 0 0 U\nA\n\nCO c2 1 0 0 U\nC\n\nCO c3 1 0 0 U\nG\n\nCO c4\n");
  std::string line;
  CaptureStderr();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(acereading::ParseContig(p.ace, in, line, i), ContigOutcome::kStored);
    EXPECT_EQ(p.ace.size(), i + 1);
  }
  EXPECT_EQ(acereading::ParseContig(p.ace, in, line, 3), ContigOutcome::kBeyondASCount);
  EXPECT_EQ(GetCapturedStderr(), "ContigNum=3 (*this).size=3\n");
  EXPECT_EQ(p.ace[2].mName, "c3");
}

// Indexes -1 and 1 name no slot of this one-slot assembly. Each parser returns the held line
// unchanged, and tellg staying 0 shows the stream was never read.
TEST(SectionParsers, IndexWithoutASlotReadsNothing) {
  Parsing p;
  std::istringstream in("AF r U 1\n");
  std::string line = "BQ";
  for (int index : {-1, 1}) {
    EXPECT_EQ(p.ace.ParseBQ(in, line, index), "BQ");
    EXPECT_EQ(p.ace.ParseAF(in, line, index), "BQ");
    EXPECT_EQ(p.ace.ParseBS(in, line, index), "BQ");
    EXPECT_EQ(p.ace.ParseRD(in, line, index), "BQ");
  }
  EXPECT_EQ(in.tellg(), 0);
}

// Parsing a CO record into a used slot drops its old consensus ("OLD"), reads and alignment
// starts, so only the two new bases remain.
TEST(ParseCO, ReparsingASlotReplacesConsensusAndReads) {
  Parsing p;
  p.c().ConcatenateString("OLD");
  p.c().mReads.resize(3);
  p.c().mAlignStart = {1, 2, 3};
  std::istringstream in("AC\n\n");
  std::string line = "CO n 2 0 0";
  p.ace.ParseCO(in, line, p.contig);
  EXPECT_EQ(p.c().size(), 2);
  EXPECT_TRUE(p.c().mReads.empty());
  EXPECT_TRUE(p.c().mAlignStart.empty());
}

// Quality values go to the non-pad columns in order and each pad gets 0, so "AC*GT" with 30 31 32
// 33 gives 30 31 0 32 33. Filling stops with the last value: a trailing pad after it gets nothing
// ("AC**" gives 30 31), a leading pad gets its 0 before the first value, and values past the
// consensus are appended.
TEST(ParseBQ, SpreadsValuesOverNonPadColumns) {
  const struct {
    const char* consensus;
    const char* values;
    std::vector<int> expected;
  } cases[] = {
      {"AC*GT", "30 31 32 33", {30, 31, 0, 32, 33}},
      {"AC*GT", "30 31 32", {30, 31, 0, 32}},
      {"AC**", "30 31", {30, 31}},
      {"*A", "7", {0, 7}},
      {"AC", "1 2 3 4", {1, 2, 3, 4}},  // beyond the end: appended as they come
  };
  for (const auto& c : cases) {
    Parsing p;
    p.c().ConcatenateString(c.consensus);
    std::istringstream in(std::string(c.values) + "\n\nAF r U 1\n");
    std::string line = "BQ";
    EXPECT_EQ(p.ace.ParseBQ(in, line, p.contig), "");
    EXPECT_EQ(std::vector<int>(p.c().mConsensusQuality), c.expected) << c.consensus;
  }
}

TEST(ParseBQ, FieldsConvertAsStrtolReadsEachField) {
  // The tricky lines with their stated values, then random ones against the
  // reference. A line that the line reader sees as only whitespace would end
  // the record, so none is given.
  std::string record;
  std::vector<int> expected;
  for (const testsupport::FieldLine& line : testsupport::ReaderFieldLines(2102, 20000)) {
    if (ContainsOnlyWS(testsupport::SeenByLineReaders(line.text))) continue;
    record += line.text + '\n';
    expected.insert(expected.end(), line.values.begin(), line.values.end());
  }
  Parsing p;
  // One 'A' column per expected value leaves no pad that would insert a 0, so the values must come
  // out exactly as listed.
  p.c().ConcatenateString(std::string(expected.size(), 'A'));
  std::istringstream in(record + "\n");
  std::string line = "BQ";
  p.ace.ParseBQ(in, line, p.contig);
  EXPECT_EQ(std::vector<int>(p.c().mConsensusQuality), expected);
}

// Values run across lines until a line that is not a value line. Here the AF line ends the BQ
// section and is returned.
TEST(ParseBQ, ValuesOverSeveralLinesEndAtAFLine) {
  Parsing p;
  p.c().ConcatenateString("ACGTA");
  std::istringstream in("10 11\n12\n13 14\nAF r1 U 1\n");
  std::string line = "BQ";
  EXPECT_EQ(p.ace.ParseBQ(in, line, p.contig), "AF r1 U 1");
  EXPECT_EQ(std::vector<int>(p.c().mConsensusQuality), (std::vector<int>{10, 11, 12, 13, 14}));
}

// The held line is the first AF record. Each line gives a complement flag and a start, and a
// missing start gives 0 ("AF r3 U"). mReads is sized to the three records, and the blank line ends
// the section with an empty return.
TEST(ParseAF, ReadsFlagsAndStartsByPosition) {
  Parsing p;
  std::istringstream in("AF r2 U 5\nAF r3 U\n\nBS 1 2 r1\n");
  std::string line = "AF r1 C -12";
  EXPECT_EQ(p.ace.ParseAF(in, line, p.contig), "");
  EXPECT_EQ(p.c().mComplement, (std::vector<char>{'C', 'U', 'U'}));
  EXPECT_EQ(p.c().mAlignStart, (std::vector<int>{-12, 5, 0}));
  EXPECT_EQ(p.c().mReads.size(), 3u);
}

// A line holding only the name gives the flag '\0' and start 0. The BS line ends the run and is
// returned.
TEST(ParseAF, MissingFlagGivesNul) {
  Parsing p;
  std::istringstream in("BS 1 1 r\n");
  std::string line = "AF r1";
  EXPECT_EQ(p.ace.ParseAF(in, line, p.contig), "BS 1 1 r");
  EXPECT_EQ(p.c().mComplement, (std::vector<char>{'\0'}));
  EXPECT_EQ(p.c().mAlignStart, (std::vector<int>{0}));
}

// The second AF line, which the input ends without a line feed, is still parsed.
TEST(ParseAF, LastLineWithoutLineFeedIsParsed) {
  Parsing p;
  std::istringstream in("AF r2 C 9");
  std::string line = "AF r1 U 1";
  p.ace.ParseAF(in, line, p.contig);
  EXPECT_EQ(p.c().mAlignStart, (std::vector<int>{1, 9}));
}

// The five old segments are discarded, not added to. Each BS line gives a start, an end and a read
// name, and a missing name gives "".
TEST(ParseBS, ReadsTheRunOfSegments) {
  Parsing p;
  p.c().mBaseSegments.resize(5);  // an earlier parse of the slot
  std::istringstream in("BS 11 20 r2\nBS 21 30\n\nRD r1 3 0 0\n");
  std::string line = "BS 1 10 r1";
  EXPECT_EQ(p.ace.ParseBS(in, line, p.contig), "");
  const auto& s = p.c().mBaseSegments;
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].mStart, 1);
  EXPECT_EQ(s[0].mEnd, 10);
  EXPECT_EQ(s[0].mReadName, "r1");
  EXPECT_EQ(s[1].mReadName, "r2");
  EXPECT_EQ(s[2].mEnd, 30);
  EXPECT_EQ(s[2].mReadName, "");
}

// Joins the names with a trailing comma, so the count and order of the reads show in one string.
std::string ReadNames(const Contig& c) {
  std::string names;
  for (const Sequence& r : c.mReads) names += r.mName + ",";
  return names;
}

// Each RD record takes base lines up to the blank line, then its QA and DS lines. The RT{...}
// block between reads is passed over, and the CO line that follows ends the section and is
// returned. The three slots sized beforehand are replaced, not appended to.
TEST(ParseRD, ThreeReadSections) {
  Parsing p;
  p.c().mReads.resize(3);
  std::istringstream in(
      "AC*G\nTT\n\nQA 1 6 1 6\nDS CHROMAT_FILE: a TEMPLATE: t1 DIRECTION: fwd\n"
      "RD r2 3 0 0\nGGG\n\nQA 1 3 1 3\nDS TEMPLATE: t1 DIRECTION: rev\n\n"
      "RT{\nr2 comment 1 2\n}\n"
      "RD r3 2 0 0\nAA\n\nQA 1 2 1 2\nDS\n\nCO next 1 0 0 U\nA\n");
  std::string line = "RD r1 6 0 0";
  EXPECT_EQ(p.ace.ParseRD(in, line, p.contig), "CO next 1 0 0 U");
  const Contig& c = p.c();
  EXPECT_EQ(ReadNames(c), "r1,r2,r3,");
  EXPECT_EQ(std::string(c.mReads[0].begin(), c.mReads[0].end()), "AC*GTT");
  EXPECT_EQ(c.mReads[0].mDescription, "CHROMAT_FILE: a TEMPLATE: t1 DIRECTION: fwd");
  EXPECT_EQ(c.mReads[2].mDescription, "DS");  // no blank: the whole line
  EXPECT_EQ(c.mQALines, (std::vector<std::string>{"QA 1 6 1 6", "QA 1 3 1 3", "QA 1 2 1 2"}));
  // Both reads naming template t1 are filed under it. fwd gives direction 0 and rev gives 1, keyed
  // by read index.
  EXPECT_EQ(c.mTemplateReads.count("t1"), 2u);
  EXPECT_EQ(p.c().mReadDirection[0], 0);
  EXPECT_EQ(p.c().mReadDirection[1], 1);
}

// Without a DS line, the QA line and the next RD record do not become part of r1: the RD line
// starts r2, and r1 keeps an empty description. The DS line after r2 goes to r2.
TEST(ParseRD, ReadWithoutDSLineDoesNotSwallowTheNext) {
  Parsing p;
  std::istringstream in("ACGT\n\nQA 1 4 1 4\nRD r2 2 0 0\nGG\n\nDS x\nRD r3 1 0 0\nT\n\n");
  std::string line = "RD r1 4 0 0";
  p.ace.ParseRD(in, line, p.contig);
  const Contig& c = p.c();
  EXPECT_EQ(ReadNames(c), "r1,r2,r3,");
  EXPECT_EQ(std::string(c.mReads[0].begin(), c.mReads[0].end()), "ACGT");
  EXPECT_EQ(std::string(c.mReads[1].begin(), c.mReads[1].end()), "GG");
  EXPECT_EQ(c.mReads[0].mDescription, "");
  EXPECT_EQ(c.mReads[1].mDescription, "x");
}

// Two DS lines are reported on standard error: the held one that starts the first call with no
// read, and the second one after a read that already has a description. After both calls the slot
// holds the single read of the second call, with the first description.
TEST(ParseRD, DSLineWithoutReadIsReportedAndIgnored) {
  Parsing p;
  std::istringstream in("AC\n\nDS first\nDS second\n");
  std::string line = "DS stray";
  CaptureStderr();
  p.ace.ParseRD(in, line, p.contig);  // begins at a DS line, then RD, DS, DS
  std::istringstream more("AC\n\nDS first\nDS second\n");
  std::string rd = "RD r1 2 0 0";
  p.ace.ParseRD(more, rd, p.contig);
  const std::string err = GetCapturedStderr();
  EXPECT_NE(err.find("DS stray"), std::string::npos);
  EXPECT_NE(err.find("DS second"), std::string::npos);
  ASSERT_EQ(p.c().mReads.size(), 1u);
  EXPECT_EQ(p.c().mReads[0].mDescription, "first");
}

// Input that ends inside the base lines keeps what was read: "ACGTAC" of the six stated bases,
// with an empty return.
TEST(ParseRD, InputEndingInsideReadLinesKeepsWhatWasRead) {
  Parsing p;
  std::istringstream in("ACGT\nAC");
  std::string line = "RD r1 6 0 0";
  EXPECT_EQ(p.ace.ParseRD(in, line, p.contig), "");
  ASSERT_EQ(p.c().mReads.size(), 1u);
  EXPECT_EQ(std::string(p.c().mReads[0].begin(), p.c().mReads[0].end()), "ACGTAC");
}

// The final DS line without a line feed still sets the description and records t9 as r1's
// template.
TEST(ParseRD, FinalDSLineWithoutLineFeedIsKept) {
  Parsing p;
  std::istringstream in("ACGT\n\nQA 1 4 1 4\nDS TEMPLATE: t9");
  std::string line = "RD r1 4 0 0";
  p.ace.ParseRD(in, line, p.contig);
  EXPECT_EQ(p.c().mReads[0].mDescription, "TEMPLATE: t9");
  EXPECT_EQ(p.c().mReadTemplate["r1"], "t9");
}

// In these cases the template is the word after "TEMPLATE:", with or without a blank. An empty or
// all-blank template records nothing, and so does a description without TEMPLATE. Direction is 0
// when "fwd" appears after DIRECTION: (even inside "xfwdx") or when DIRECTION: is absent, and 1
// otherwise, an empty value included.
TEST(RecordTemplateInfo, TemplateAndDirectionFromDescription) {
  const struct {
    const char* description;
    const char* templ;  // nullptr: nothing recorded
    int direction;
  } cases[] = {
      {"CHROMAT_FILE: a TEMPLATE: t1 DIRECTION: rev", "t1", 1},
      {"TEMPLATE: t2", "t2", 0},
      {"TEMPLATE: t4 DIRECTION: fwd", "t4", 0},
      {"TEMPLATE: t5 DIRECTION: xfwdx", "t5", 0},
      {"TEMPLATE: t6 DIRECTION:", "t6", 1},
      {"TEMPLATE:t3", "t3", 0},
      {"TEMPLATE:t7 DIRECTION:rev", "t7", 1},
      {"TEMPLATE:", nullptr, 0},
      {"TEMPLATE:    ", nullptr, 0},
      {"DIRECTION: rev", nullptr, 0},
  };
  for (const auto& c : cases) {
    Contig contig;
    contig.mReads.resize(2);
    contig.mReads[1].mName = "read";
    contig.mReads[1].mDescription = c.description;
    // Read 1 is used so that the recorded index can be told apart from a default 0.
    contig.RecordTemplateInfo(1);
    if (c.templ == nullptr) {
      EXPECT_TRUE(contig.mTemplateReads.empty()) << c.description;
      EXPECT_TRUE(contig.mReadDirection.empty()) << c.description;
      continue;
    }
    EXPECT_EQ(contig.mReadTemplate["read"], c.templ) << c.description;
    EXPECT_EQ(contig.mReadDirection[1], c.direction) << c.description;
    auto range = contig.mTemplateReads.equal_range(c.templ);
    ASSERT_NE(range.first, range.second) << c.description;
    // mTemplateReads maps the template to the read index, here 1.
    EXPECT_EQ(range.first->second, 1);
  }
}

// An index past the last read, or a negative one, records nothing, even though read 0 carries a
// template.
TEST(RecordTemplateInfo, IndexOutsideTheReadsRecordsNothing) {
  Contig contig;
  contig.mReads.resize(1);
  contig.mReads[0].mDescription = "TEMPLATE: t";
  contig.RecordTemplateInfo(1);
  contig.RecordTemplateInfo(-1);
  EXPECT_TRUE(contig.mTemplateReads.empty());
}

// A complete contig, as the contig chain reads it.
const char* const kContig =
    "CO c1 5 2 2 U\nAC*GT\n\nBQ\n20 21 22 23\n\n"
    "AF r1 U 1\nAF r2 C 3\nBS 1 2 r1\nBS 3 5 r2\n\n"
    "RD r1 3 0 0\nAC*\n\nQA 1 2 1 2\nDS TEMPLATE: t DIRECTION: fwd\n\n"
    "RD r2 3 0 0\n*GT\n\nQA 1 2 1 2\nDS TEMPLATE: t DIRECTION: rev\n\n";

// Each section of kContig lands in its field. BQ gives 0 to the pad column, there are two AF
// starts and two BS segments, and both reads are filed under template t.
TEST(ParseContig, ReadsEverySection) {
  Parsing p;
  std::istringstream in(kContig);
  std::string line;
  ExpectStored(p.ace, in, line, 0);
  const Contig& c = p.c();
  EXPECT_EQ(c.mName, "c1");
  EXPECT_EQ(std::vector<int>(c.mConsensusQuality), (std::vector<int>{20, 21, 0, 22, 23}));
  EXPECT_EQ(c.mAlignStart, (std::vector<int>{1, 3}));
  EXPECT_EQ(c.mBaseSegments.size(), 2u);
  EXPECT_EQ(ReadNames(c), "r1,r2,");
  EXPECT_EQ(c.mTemplateReads.count("t"), 2u);
}

TEST(ParseContig, MissingSectionsAreNotTakenFromTheNextContig) {
  // c1 lacks BQ and BS (as CAP3 writes contigs), c2 lacks its reads.
  const std::string text =
      "CO c1 2 1 0 U\nAC\n\nAF r1 U 1\n\nRD r1 2 0 0\nAC\n\nDS \n\n"
      "CO c2 3 1 1 U\nGGG\n\nBQ\n9 9 9\n\nAF r2 U 1\nBS 1 3 r2\n\n"
      "CO c3 1 0 0 U\nT\n\nBQ\n5\n\n";
  Parsing p(3);
  std::istringstream in(text);
  std::string line;
  for (int i = 0; i < 3; ++i) ExpectStored(p.ace, in, line, i);
  const Contig& c1 = p.ace[0];
  // c1's BQ search stops at its AF line and its BS search at its RD line, both later keys, so
  // nothing is taken from c2.
  EXPECT_TRUE(c1.mConsensusQuality.empty());
  EXPECT_TRUE(c1.mBaseSegments.empty());
  EXPECT_EQ(ReadNames(c1), "r1,");
  const Contig& c2 = p.ace[1];
  EXPECT_EQ(std::vector<int>(c2.mConsensusQuality), (std::vector<int>{9, 9, 9}));
  ASSERT_EQ(c2.mBaseSegments.size(), 1u);
  EXPECT_EQ(c2.mAlignStart.size(), 1u);
  // c2's AF line sized its reads to one, but with no RD record that read has no bases.
  EXPECT_EQ(std::string(c2.mReads[0].begin(), c2.mReads[0].end()), "");
  EXPECT_EQ(p.ace[2].mName, "c3");
  EXPECT_EQ(std::vector<int>(p.ace[2].mConsensusQuality), (std::vector<int>{5}));
  // After c3 the input holds no CO record, so the fourth call stores nothing and returns
  // kNoContig.
  EXPECT_EQ(acereading::ParseContig(p.ace, in, line, 3), ContigOutcome::kNoContig);
}

TEST(ParseContig, ReadNameHoldingAMissingSectionsKeyStartsNoSection) {
  // Neither contig has BQ or BS lines; the read names end in those keys, so
  // the AF and RD lines are record lines of BQ and BS as well.
  const std::string text =
      "CO c1 4 2 0 U\nACGT\n\nAF aBQ U 1\nAF bBS C 3\n\n"
      "RD aBQ 4 0 0\nACGT\n\nDS \nRD bBS 2 0 0\nGT\n\nDS \n\n"
      "CO c2 2 1 0 U\nAC\n\nAF xBS U 1\nRD xBS 2 0 0\nAC\n\nDS \n";
  Parsing p(2);
  std::istringstream in(text);
  std::string line;
  CaptureStderr();
  ExpectStored(p.ace, in, line, 0);
  ExpectStored(p.ace, in, line, 1);
  // No section search reports an unusable key, because the lines begin with AF or RD rather than
  // with BQ or BS.
  EXPECT_EQ(GetCapturedStderr(), "");
  const Contig& c1 = p.ace[0];
  EXPECT_TRUE(c1.mConsensusQuality.empty());
  EXPECT_EQ(c1.mAlignStart, (std::vector<int>{1, 3}));
  EXPECT_EQ(c1.mComplement, (std::vector<char>{'U', 'C'}));
  EXPECT_TRUE(c1.mBaseSegments.empty());
  EXPECT_EQ(ReadNames(c1), "aBQ,bBS,");
  const Contig& c2 = p.ace[1];
  EXPECT_TRUE(c2.mBaseSegments.empty());
  EXPECT_EQ(ReadNames(c2), "xBS,");
  EXPECT_EQ(std::string(c2.mReads[0].begin(), c2.mReads[0].end()), "AC");
}

// One AF line but three RD records: the reads grow to three while mAlignStart keeps its single
// start, and the contig is still stored.
TEST(ParseContig, ReadsAndAlignmentsOfDifferentCountsStayInBounds) {
  const std::string text =
      "CO c 4 3 0 U\nACGT\n\nBQ\n1 2 3 4\n\nAF a U 1\n\n"
      "RD a 4 0 0\nACGT\n\nDS\nRD b 4 0 0\nACGT\n\nRD c 2 0 0\nAC\n\nDS\nDS\n";
  Parsing p;
  std::istringstream in(text);
  std::string line;
  CaptureStderr();
  ExpectStored(p.ace, in, line, 0);
  // Whatever was written to standard error is drained without being checked.
  GetCapturedStderr();
  EXPECT_EQ(ReadNames(p.c()), "a,b,c,");
  EXPECT_EQ(p.c().mAlignStart.size(), 1u);
}

}  // namespace
