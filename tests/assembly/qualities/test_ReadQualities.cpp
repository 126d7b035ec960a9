// Read-name index, per-read quality files and the quality records of reads
// and contigs.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <climits>
#include <cstdlib>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "AceFile.h"
#include "CLibraryAdditions.h"
#include "IntegerFieldCases.h"
#include "OutputCapture.h"
#include "ParseUtils.h"
#include "ReadArrays.h"
#include "RequireFixtures.h"
#include "ScratchFiles.h"
#include "gzstream.h"

using testsupport::CaptureStderr;
using testsupport::CaptureStdout;
using testsupport::GetCapturedStderr;
using testsupport::GetCapturedStdout;

namespace {

using Values = std::vector<int>;

// complement is the read's orientation flag: 'U', 'C', or any other character in the cases below.
struct PlacedRead {
  std::string name;
  std::string bases;
  char complement;
};

// Appends a contig holding the given reads, all placed at column 1.
Contig& AddContig(AceFile& ace, const std::string& name, const std::vector<PlacedRead>& reads,
                  const std::string& consensus = "ACGT") {
  // The contig is built locally and copied into ace. The returned reference is ace.back(), so
  // later changes made through it reach the stored copy, not this local one.
  Contig contig;
  contig.mName = name;
  contig.ConcatenateString(consensus);
  for (const PlacedRead& placed : reads) {
    Sequence read;
    read.mName = placed.name;
    read.ConcatenateString(placed.bases);
    readarrays::AppendRead(contig, {std::move(read), 1, placed.complement});
  }
  ace.push_back(contig);
  return ace.back();
}

// Indexes the reads and reads `text` as a quality file.
void LoadQualities(AceFile& ace, const std::string& text) {
  // BuildReadHash fills mReadContigs and each contig's mReadIdxMap, the name index that attaching
  // looks records up in. It has to run before GetReadsQuality.
  ace.BuildReadHash();
  std::istringstream in(text);
  ace.GetReadsQuality(in);
}

Values ValuesOf(const SequenceQuality& quality) { return Values(quality.begin(), quality.end()); }

Values ReadValues(const AceFile& ace, int contig, int read) {
  // at() makes an out-of-range read index fail the test with an exception instead of reading past
  // the vector.
  return ValuesOf(ace[contig].mReadQuality.at(read));
}

// ---- The quality file reader ------------------------------------------------

TEST(GetNextQuality, SplitsTheHeaderIntoNameAndDescription) {
  struct Case {
    std::string header, name, description;
  };
  // The name ends at the first blank or tab, and blanks after '>' are skipped. Only one separator
  // is dropped before the description, so two blanks leave one, as in " left end".
  const Case cases[] = {
      {">r7 left end", "r7", "left end"},
      {">r7  left end", "r7", " left end"},
      {">  r7 left end", "r7", "left end"},
      {">r7\tleft", "r7", "left"},
      {">r7", "r7", ""},
      {">r7 ", "r7", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    AceFile ace;
    std::istringstream in(c.header + "\n10 20\n");
    SequenceQuality quality;
    // readbuf is a global buffer, not part of ace. Every test here sets its first character to '^'
    // before handing GetNextQuality a new stream, so each starts from the same buffer state
    // whatever an earlier test left in it.
    readbuf[0] = '^';
    EXPECT_TRUE(ace.GetNextQuality(in, quality));
    EXPECT_EQ(quality.mName, c.name);
    EXPECT_EQ(quality.mDescription, c.description);
    EXPECT_EQ(ValuesOf(quality), (Values{10, 20}));
  }
}

TEST(GetNextQuality, CrlfLinesReadAsLineFeedLinesDo) {
  // Collects "name|description" with the values of every record until GetNextQuality returns
  // false, so two inputs can be compared as whole record lists.
  const auto records = [](const std::string& text) {
    AceFile ace;
    std::istringstream in(text);
    SequenceQuality quality;
    std::vector<std::pair<std::string, Values>> read;
    readbuf[0] = '^';
    while (ace.GetNextQuality(in, quality)) {
      read.emplace_back(quality.mName + "|" + quality.mDescription, ValuesOf(quality));
    }
    return read;
  };
  const auto lf = records(">r7 left end\n10 20\n\n>r8\n5\n");
  ASSERT_EQ(lf.size(), 2u);
  EXPECT_EQ(lf[0].first, "r7|left end");
  // The CRLF text must give exactly the records of the LF text, with no stray carriage return in
  // names, descriptions or values.
  EXPECT_EQ(records(">r7 left end\r\n10 20\r\n\r\n>r8\r\n5\r\n"), lf);
}

TEST(GetNextQuality, WalksRecordsAndTakesOnlyIntegerFields) {
  // Blank lines, trailing blanks and the final line feed add no values.
  std::istringstream in(">a first\n10 20  \n\n 30\t-4\n>b\n>c\n5\n6  \n\n");
  AceFile ace;
  SequenceQuality quality;
  // If the record were not cleared on reuse, 99 would lead the values of record "a".
  quality.push_back(99);  // a reused record starts empty
  readbuf[0] = '^';

  EXPECT_TRUE(ace.GetNextQuality(in, quality));
  EXPECT_EQ(quality.mName, "a");
  EXPECT_EQ(quality.mDescription, "first");
  EXPECT_EQ(ValuesOf(quality), (Values{10, 20, 30, -4}));

  // A header followed straight by another header returns false but still sets the name to "b",
  // with empty values and description. The next call goes on with "c", so false here does not mean
  // the end of the input.
  EXPECT_FALSE(ace.GetNextQuality(in, quality));  // header right after header
  EXPECT_EQ(quality.mName, "b");
  EXPECT_TRUE(quality.empty());
  EXPECT_TRUE(quality.mDescription.empty());

  EXPECT_TRUE(ace.GetNextQuality(in, quality));
  EXPECT_EQ(quality.mName, "c");
  EXPECT_EQ(ValuesOf(quality), (Values{5, 6}));
  EXPECT_TRUE(in.eof());
}

TEST(GetNextQuality, ConvertsFieldsAsTheLineConverterDoes) {
  // Each field gives the decimal number at its start: CR, VT and FF before
  // it are skipped, one sign is read, anything else gives 0, and values
  // beyond the int range give its nearest limit.
  struct Case {
    std::string line;
    Values expected;
  };
  // Traces of the rules above: "-" and "+" alone give 0, "3-4" gives 3, "0x1F" gives 0, "1.5"
  // gives 1 and "12x" gives 12. 2147483648 is clamped to INT_MAX and -2147483649 to INT_MIN.
  const Case cases[] = {
      {"12 -7 +3", {12, -7, 3}},
      {"7 42 100 123456789 1234567890", {7, 42, 100, 123456789, 1234567890}},
      {"\r5 x 9\r", {5, 0, 9}},
      {"- + 3-4 0x1F 1.5 4a 12x", {0, 0, 3, 0, 1, 4, 12}},
      {"  007\t\t8  ", {7, 8}},
      {"2147483647 2147483648 -2147483648 -2147483649", {INT_MAX, INT_MAX, INT_MIN, INT_MIN}},
      {"99999999999999999999999 -99999999999999999999999", {INT_MAX, INT_MIN}},
      {"\v\f-12 +-3 -\r4", {-12, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::istringstream in(">r\n" + c.line + "\n");
    AceFile ace;
    SequenceQuality quality;
    readbuf[0] = '^';
    ace.GetNextQuality(in, quality);
    EXPECT_EQ(ValuesOf(quality), c.expected);

    // The same values as the toolkit's line converter.
    std::string copy = c.line;
    Values converted;
    // GetIntsFromLine takes a writable char pointer, so it is given a copy of the line and never
    // the case's own string.
    GetIntsFromLine(copy.data(), converted);
    EXPECT_EQ(converted, c.expected);
  }
}

TEST(GetNextQuality, ValueLinesConvertAsStrtolReadsEachField) {
  // The tricky lines with their stated values, then random ones (NULs
  // included: a line's values end at its first) against the reference.
  std::string text = ">r\n";
  Values expected;
  // All generated lines fall under one header, so the record's values are the expected values of
  // every line concatenated in order.
  for (const testsupport::FieldLine& line : testsupport::ReaderFieldLines(2105, 20000)) {
    text += line.text + '\n';
    expected.insert(expected.end(), line.values.begin(), line.values.end());
  }
  std::istringstream in(text);
  AceFile ace;
  SequenceQuality quality;
  readbuf[0] = '^';
  EXPECT_TRUE(ace.GetNextQuality(in, quality));
  EXPECT_EQ(ValuesOf(quality), expected);
}

TEST(GetNextQuality, EmptyInputGivesNoRecord) {
  std::istringstream in("");
  AceFile ace;
  SequenceQuality quality;
  readbuf[0] = '^';
  EXPECT_FALSE(ace.GetNextQuality(in, quality));
  EXPECT_TRUE(quality.mName.empty());
  EXPECT_TRUE(quality.empty());
}

TEST(GetReadsQuality, HeaderOnTheLastLineWithoutLineFeedIsNeverRead) {
  AceFile ace;
  AddContig(ace, "c1", {{"a", "ACG", 'U'}, {"b", "AC", 'U'}});
  // ">b" has no line feed after it, so no record for b is formed and read b keeps an empty record.
  LoadQualities(ace, ">a\n1 2 3\n>b");
  EXPECT_EQ(ReadValues(ace, 0, 0), (Values{1, 2, 3}));
  EXPECT_TRUE(ace[0].mReadQuality[1].empty());
}

TEST(GetReadsQuality, OverlongLineEndsTheFile) {
  // 300,000 characters before the line feed: the record keeps the values of
  // the first 299,999, nothing behind the line is read, and that is said.
  std::string line;
  // 150,000 copies of "1 " make 300,000 characters, which the assert ties to kReadBufferSize.
  for (int i = 0; i < 150000; ++i) line += "1 ";
  ASSERT_EQ(line.size(), kReadBufferSize);
  AceFile ace;
  AddContig(ace, "c1", {{"a", std::string(150001, 'A'), 'U'}, {"b", "AC", 'U'}});

  CaptureStderr();
  LoadQualities(ace, ">a\n" + line + "\n>b\n7 8\n");
  const std::string messages = GetCapturedStderr();

  const Values a = ReadValues(ace, 0, 0);
  // The first 299,999 characters still hold all 150,000 ones, since only the final blank is cut.
  // Read a has 150,001 bases, one more than the values, which yields the "Hey" line in the
  // expected messages.
  EXPECT_EQ(a.size(), 150000u);
  EXPECT_EQ(a.back(), 1);
  EXPECT_EQ(messages,
            "a Hey tempsize=150000 idx=150000\t readsize=150001\n"
            "AceFile::GetReadsQuality: reading stopped at a line longer than 299999 characters; "
            "the rest of the file was not read.\n");
  EXPECT_TRUE(ace[0].mReadQuality[1].empty());
}

// ---- Attaching records to reads ------------------------------------------------

TEST(GetReadsQuality, PutsZerosAtPadsAndReversesComplementedReads) {
  struct Case {
    std::string text;
    char complement;
    Values expected;
  };
  // "AC*GT" has its pad at offset 2, so four values fill offsets 0, 1, 3 and 4, and 0 goes to
  // offset 2. A 'C' read takes the values last first, giving 40 30 0 20 10, and '?' is read as
  // 'U'.
  const Case cases[] = {
      {">r1\n10 20 30 40\n", 'U', {10, 20, 0, 30, 40}},
      {">r1\n10 20 30 40\n", 'C', {40, 30, 0, 20, 10}},
      // No phantom value from blank lines or trailing blanks shifts a
      // complemented read.
      {">r1\n10 20\n\n30 40  \n\n", 'C', {40, 30, 0, 20, 10}},
      {">r1\n10 20 30 40\n", '?', {10, 20, 0, 30, 40}},
      // Values that run out before the last base: the pad still gets its 0,
      // in either direction.
      {">r1\n10 20 30\n", 'U', {10, 20, 0, 30}},
      {">r1\n10 20 30\n", 'C', {30, 20, 0, 10}},
      {">r1\n10\n", 'C', {10, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("flag ") + c.complement + ": " + c.text);
    AceFile ace;
    AddContig(ace, "c1", {{"r1", "AC*GT", c.complement}});
    LoadQualities(ace, c.text);
    EXPECT_EQ(ReadValues(ace, 0, 0), c.expected);
    EXPECT_EQ(ace[0].mReadQuality[0].mName, "r1");
  }
}

TEST(GetReadsQuality, ReadWithoutFlagIsTakenAsUncomplemented) {
  AceFile ace;
  Contig& contig = AddContig(ace, "c1", {{"r1", "AC*GT", 'C'}});
  // With the flag list emptied, the read has no orientation entry, and the values come out in file
  // order.
  contig.mComplement.clear();
  LoadQualities(ace, ">r1\n10 20 30 40\n");
  EXPECT_EQ(ReadValues(ace, 0, 0), (Values{10, 20, 0, 30, 40}));
}

TEST(GetReadsQuality, SurplusValuesAreDroppedAndMissingOnesReported) {
  AceFile ace;
  AddContig(ace, "c1", {{"long", "ACGT", 'U'}, {"short", "ACGT", 'U'}});

  CaptureStderr();
  // "long" has six values for four bases and the surplus is dropped without a word. "short" has
  // two for four and is reported. The expected output holds that same report line twice.
  LoadQualities(ace, ">long\n1 2 3 4 5 6\n>short\n7 8\n");
  const std::string messages = GetCapturedStderr();

  EXPECT_EQ(ReadValues(ace, 0, 0), (Values{1, 2, 3, 4}));
  EXPECT_EQ(ReadValues(ace, 0, 1), (Values{7, 8}));
  const std::string missing = "short Hey tempsize=2 idx=2\t readsize=4\n";
  EXPECT_EQ(messages, missing + missing);

  CaptureStderr();
  // CopyBQToQuality then AddFakeQualityValues replaces the record of the wrong length with zeros,
  // one per base, and says so. The full-length record of "long" is kept.
  ace.CopyBQToQuality();
  ace.AddFakeQualityValues();
  EXPECT_EQ(GetCapturedStderr(), "\t Forcing size to match: short readsize=4 qual size=2\n");
  EXPECT_EQ(ReadValues(ace, 0, 1), (Values{0, 0, 0, 0}));
  EXPECT_EQ(ReadValues(ace, 0, 0), (Values{1, 2, 3, 4}));
}

TEST(GetReadsQuality, FirstRecordWinsWithinAFileAndAcrossFiles) {
  AceFile ace;
  AddContig(ace, "c1", {{"r1", "AC", 'U'}, {"r2", "AC", 'U'}});
  // The second ">r1" record is ignored within the file. Loading a second file leaves r1's values
  // and description alone, but fills r2, which had no record yet.
  LoadQualities(ace, ">r1 first\n1 1\n>r1 second\n2 2\n");
  EXPECT_EQ(ReadValues(ace, 0, 0), (Values{1, 1}));
  EXPECT_EQ(ace[0].mReadQuality[0].mDescription, "first");
  EXPECT_TRUE(ace[0].mReadQuality[1].empty());

  LoadQualities(ace, ">r1\n3 3\n>r2 later\n4 4\n");
  EXPECT_EQ(ReadValues(ace, 0, 0), (Values{1, 1}));
  EXPECT_EQ(ReadValues(ace, 0, 1), (Values{4, 4}));
  EXPECT_EQ(ace[0].mReadQuality[1].mDescription, "later");
}

TEST(GetReadsQuality, PassesOverRecordsWithoutReadsOrValuesInSilence) {
  AceFile ace;
  AddContig(ace, "c1", {{"r1", "ACG", 'U'}, {"r2", "AC", 'U'}});
  CaptureStderr();
  // x9 and x10 name no placed read, and the ">r2" record has no values. None of these produces a
  // message or fills anything.
  LoadQualities(ace, ">x9 not placed\n5 5 5\n>r2\n>r1\n6 7 8\n>x10\n1\n");
  EXPECT_EQ(GetCapturedStderr(), "");
  EXPECT_EQ(ReadValues(ace, 0, 0), (Values{6, 7, 8}));
  EXPECT_TRUE(ace[0].mReadQuality[1].empty());  // its record had no values
}

// Each copy of r1 is filled with its own pad positions and flag. In c2, "A*CGT" complemented gives
// 40 0 30 20 10; in c3, "ACGT*" uncomplemented gives 10 20 30 40 0.
TEST(GetReadsQuality, EveryContigHoldingTheNameGetsItsOwnOrientation) {
  AceFile ace;
  AddContig(ace, "c1", {{"r1", "AC*GT", 'C'}});
  AddContig(ace, "c2", {{"other", "A", 'U'}, {"r1", "A*CGT", 'C'}});
  AddContig(ace, "c3", {{"r1", "ACGT*", 'U'}});
  LoadQualities(ace, ">r1\n10 20 30 40\n");
  EXPECT_EQ(ReadValues(ace, 0, 0), (Values{40, 30, 0, 20, 10}));
  EXPECT_EQ(ReadValues(ace, 1, 1), (Values{40, 0, 30, 20, 10}));
  EXPECT_EQ(ReadValues(ace, 2, 0), (Values{10, 20, 30, 40, 0}));
  EXPECT_TRUE(ace[1].mReadQuality[0].empty());
}

TEST(GetReadsQuality, SizesReadRecordsAndKeepsTheirContent) {
  AceFile ace;
  Contig& contig = AddContig(ace, "c1", {{"r1", "AC", 'U'}, {"r2", "AC", 'U'}});
  // Three records for two reads: the list is cut to two. The record already holding 9 9 is kept
  // over r1's record from the file.
  contig.mReadQuality.resize(3);
  contig.mReadQuality[0].assign({9, 9});
  LoadQualities(ace, ">r1\n1 1\n");
  ASSERT_EQ(ace[0].mReadQuality.size(), 2u);
  EXPECT_EQ(ReadValues(ace, 0, 0), (Values{9, 9}));
}

TEST(GetReadsQuality, ReadsGzipAndPlainFilesAlike) {
  const std::string text = ">r1 gz\n10 20 30 40\n>r2\n5 6\n";
  // The same igzstream reader is used for a gzip file and for a plain one, and both must give the
  // same records.
  for (const std::string& path : {testsupport::WriteGzipFile("reads.qual.gz", text),
                                  testsupport::WriteFile("reads.qual", text)}) {
    SCOPED_TRACE(path);
    AceFile ace;
    AddContig(ace, "c1", {{"r1", "AC*GT", 'C'}, {"r2", "AC", 'U'}});
    ace.BuildReadHash();
    igzstream in(path.c_str());
    ace.GetReadsQuality(in);
    EXPECT_EQ(ReadValues(ace, 0, 0), (Values{40, 30, 0, 20, 10}));
    EXPECT_EQ(ReadValues(ace, 0, 1), (Values{5, 6}));
    EXPECT_EQ(ace[0].mReadQuality[0].mDescription, "gz");
  }
}

TEST(GetReadsQuality, MissingFileLeavesEmptyRecords) {
  AceFile ace;
  AddContig(ace, "c1", {{"r1", "AC", 'U'}});
  ace.BuildReadHash();
  // The file does not exist: nothing fails, and each read still gets one empty record.
  igzstream in((testsupport::ScratchDir() + "/absent.qual").c_str());
  ace.GetReadsQuality(in);
  ASSERT_EQ(ace[0].mReadQuality.size(), 1u);
  EXPECT_TRUE(ace[0].mReadQuality[0].empty());
}

// ---- The read-name index ------------------------------------------------------

TEST(BuildReadHash, IndexesEveryPlacedRead) {
  AceFile ace;
  AddContig(ace, "c1", {{"a", "A", 'U'}, {"b", "A", 'U'}});
  AddContig(ace, "c2", {{"b", "A", 'U'}, {"a", "A", 'U'}, {"a", "A", 'U'}});
  ace.BuildReadHash();

  std::multiset<int> contigsOfA;
  // The multimap holds one entry per placed read: a appears once in contig 0 and twice in contig
  // 1, giving {0, 1, 1}, and 5 entries in all.
  const auto range = ace.mReadContigs.equal_range("a");
  for (auto entry = range.first; entry != range.second; ++entry) contigsOfA.insert(entry->second);
  EXPECT_EQ(contigsOfA, (std::multiset<int>{0, 1, 1}));
  EXPECT_EQ(ace.mReadContigs.size(), 5u);
  // With a repeated name, the contig's index keeps the last position, 2, and not 1.
  EXPECT_EQ(ace[1].mReadIdxMap["a"], 2);  // the later of two reads
  EXPECT_EQ(ace[1].mReadIdxMap["b"], 0);

  // A read that went away keeps its old entry in its contig's index.
  ace[0].mReads.erase(ace[0].mReads.begin());
  // The rebuild takes mReadContigs from the reads as they now are, so contig 0 loses its entry for
  // a. b, now at position 0, is indexed at 0.
  ace.BuildReadHash();
  EXPECT_EQ(ace.mReadContigs.count("a"), 2u);
  EXPECT_EQ(ace.mReadContigs.size(), 4u);
  EXPECT_EQ(ace[0].mReadIdxMap["a"], 0);
  EXPECT_EQ(ace[0].mReadIdxMap["b"], 0);
}

// The index points only at the later "a", so read 0 stays empty. Read 1 is complemented and gets 2
// 1.
TEST(BuildReadHash, DuplicateNameInOneContigFillsOnlyTheLaterRead) {
  AceFile ace;
  AddContig(ace, "c1", {{"a", "AC", 'U'}, {"a", "AC", 'C'}});
  LoadQualities(ace, ">a\n1 2\n");
  EXPECT_TRUE(ace[0].mReadQuality[0].empty());
  EXPECT_EQ(ReadValues(ace, 0, 1), (Values{2, 1}));
}

// Repeated names within and across contigs, several records per name, some
// without values: one pass over the file attaches what attaching each record
// with values on its own does.
TEST(GetReadsQuality, RepeatedNamesAttachAsOneRecordAtATimeDoes) {
  // Builds two identical AceFiles, so the one-pass reader and the record-by-record loop start from
  // the same state.
  const auto build = [](AceFile& ace) {
    AddContig(ace, "c1", {{"a", "ACG", 'U'}, {"a", "A*CG", 'C'}, {"b", "AC", 'U'}});
    AddContig(ace, "c2", {{"a", "AC", 'C'}, {"c", "ACGT", 'U'}, {"a", "A", 'U'}});
    AddContig(ace, "c3", {{"b", "A*C", 'U'}, {"b", "ACG", 'C'}, {"d", "", 'U'}});
    ace.BuildReadHash();
  };
  const std::string file =
      ">b none\n>a first\n1 2 3\n>a second\n4 5 6\n>c\n7 8 9 10\n>b one\n11 12 13\n"
      ">a third\n14\n>b two\n15 16\n>d empty read\n17\n>c again\n18\n";
  AceFile onePass;
  build(onePass);
  AceFile plain;
  build(plain);
  CaptureStderr();
  std::istringstream in(file);
  onePass.GetReadsQuality(in);
  // The reference path: size the read records, then attach each record GetNextQuality returns true
  // for, until the stream stops being good.
  plain.SizeReadQualities();
  std::istringstream again(file);
  readbuf[0] = '^';
  SequenceQuality record;
  do {
    if (plain.GetNextQuality(again, record)) plain.AttachReadQuality(record);
  } while (again.good());
  // Both paths write to the one captured stream, so identical reports give an even total length.
  // Only that parity is checked.
  EXPECT_EQ(GetCapturedStderr().size() % 2, 0u);  // the same reports, twice
  for (int c = 0; c < 3; ++c) {
    for (std::size_t j = 0; j < plain[c].mReads.size(); ++j) {
      const SequenceQuality& expected = plain[c].mReadQuality[j];
      const SequenceQuality& got = onePass[c].mReadQuality[j];
      EXPECT_EQ(ValuesOf(got), ValuesOf(expected)) << c << "/" << j;
      EXPECT_EQ(got.mDescription, expected.mDescription) << c << "/" << j;
    }
  }
  // Read 1 of c1 is "A*CG" complemented. "a first" holds 1 2 3, reversed to 3 2 1 around the pad
  // at offset 1, giving 3 0 2 1. The later "a" records do not replace it.
  EXPECT_EQ(ReadValues(onePass, 0, 1), (Values{3, 0, 2, 1}));
  EXPECT_EQ(onePass[0].mReadQuality[1].mDescription, "first");
}

#if !defined(__SANITIZE_ADDRESS__)
// 18,000 reads of one name and 100,000 records of it, in a CPU time limit:
// attaching used to walk every read of the name for every record.
[[noreturn]] void AttachManyRecordsOfOneName() {
  // Soft and hard CPU limits of 20 seconds. If the child process runs past them, it does not reach
  // _Exit(0), and EXPECT_EXIT fails.
  constexpr rlim_t kSeconds = 20;
  const rlimit limit{kSeconds, kSeconds};
  setrlimit(RLIMIT_CPU, &limit);
  // One contig of a single column with 18,000 placed reads, all named s. Each record then carries
  // one value, 1 + k%60, which runs from 1 to 60.
  std::string text = "AS 1 18000\nCO c0 1 18000 0 U\nA\n\nBQ\n30\n\n";
  for (int r = 0; r < 18000; ++r) text += "AF s U 1\n";
  for (int r = 0; r < 18000; ++r) text += "RD s 1 0 0\nA\n\n";
  std::string records;
  for (int k = 0; k < 100000; ++k) records += ">s\n" + std::to_string(1 + k % 60) + "\n";
  const std::string prefix = testsupport::ScratchDir() + "/one-name";
  testsupport::WriteFile("one-name.ace", text);
  testsupport::WriteFile("one-name.qual", records);
  AceFile ace;
  ace.ReadAll(prefix);
  // The first record, k = 0, carries the value 1, and it must land on the last read named s, index
  // 17999. Read 0 must hold 0.
  const bool attached =
      ace.size() == 1 && ace[0].mReadQuality.size() == 18000 && ace[0].mReadQuality[0].at(0) == 0 &&
      ace[0].mReadQuality[17999].at(0) == 1 && ace[0].mReadQuality[17999].mName == "s";
  // _Exit ends the death-test child with the result as its status, without running destructors or
  // exit handlers.
  std::_Exit(attached ? 0 : 1);
}

TEST(GetReadsQuality, RecordsOfOneNameCostNoWalkOfItsReadsEach) {
  testsupport::StreamCapture err(std::cerr);
  EXPECT_EXIT(AttachManyRecordsOfOneName(), ::testing::ExitedWithCode(0), "");
}
#endif

TEST(AttachReadQuality, StaleIndexEntriesArePassedOver) {
  AceFile ace;
  AddContig(ace, "c1", {{"r1", "AC", 'U'}});
  ace.BuildReadHash();
  // Adds an entry naming a contig that does not exist, then points r1's index at a read position
  // that does not exist.
  ace.mReadContigs.insert("r1", 7);  // no such contig
  ace[0].mReadIdxMap["r1"] = 5;      // no such read
  ace.SizeReadQualities();
  SequenceQuality quality;
  quality.mName = "r1";
  quality.assign({1, 2});
  // Attaching must pass over both stale entries without touching anything. Because the index no
  // longer points at position 0, r1 itself stays empty.
  ace.AttachReadQuality(quality);
  EXPECT_TRUE(ace[0].mReadQuality[0].empty());
}

// ---- Records held by the caller ------------------------------------------------

TEST(AddReadsQuality, AttachesEveryRecordAfterAProgressLine) {
  AceFile ace;
  AddContig(ace, "c1", {{"r1", "A*CG", 'C'}, {"r2", "A*C", 'U'}});
  ace.BuildReadHash();

  SequenceQualityVector quals;
  // Two records for r1 and one for r2. The first r1 record wins: 7 8 9, reversed for the 'C' read
  // around its pad at offset 1, gives 9 0 8 7.
  quals.resize(3);
  quals[0].mName = "r1";
  quals[0].assign({7, 8, 9});
  quals[1].mName = "r1";
  quals[1].assign({1, 1, 1});
  quals[2].mName = "r2";
  quals[2].mDescription = "no values";

  CaptureStdout();
  CaptureStderr();
  ace.AddReadsQuality(quals);
  const std::string messages = GetCapturedStderr();
  EXPECT_EQ(GetCapturedStdout(), "AceFile::Add 3 read qualities.\n");

  EXPECT_EQ(ReadValues(ace, 0, 0), (Values{9, 0, 8, 7}));
  // A record without values is attached too: zeros at pads only.
  EXPECT_EQ(ReadValues(ace, 0, 1), (Values{0}));
  EXPECT_EQ(ace[0].mReadQuality[1].mDescription, "no values");
  EXPECT_EQ(messages,
            "r2 Hey tempsize=0 idx=0\t readsize=3\n"
            "r2 Hey tempsize=0 idx=0\t readsize=3\n");
  // The reversal for the complemented read does not alter the caller's record.
  EXPECT_EQ(ValuesOf(quals[0]), (Values{7, 8, 9}));  // the caller's record
}

// ---- Contig records and forced lengths -----------------------------------------

TEST(CopyBQToQuality, CopiesConsensusValuesAndKeepsRecordNames) {
  AceFile ace;
  // AddContig's reference lets the consensus quality be set on the contig stored in ace.
  AddContig(ace, "c1", {}).mConsensusQuality.assign({1, 2});
  AddContig(ace, "c2", {}).mConsensusQuality.assign({3});
  ace.CopyBQToQuality();
  ASSERT_EQ(ace.mContigQualities.size(), 2u);
  EXPECT_EQ(ValuesOf(ace.mContigQualities[0]), (Values{1, 2}));
  EXPECT_EQ(ValuesOf(ace.mContigQualities[1]), (Values{3}));

  // The second call overwrites the values of the first two records, keeps the name of record 0,
  // and leaves the surplus record 2 as it was.
  ace.mContigQualities.resize(3);
  ace.mContigQualities[0].mName = "kept";
  ace.mContigQualities[2].assign({5, 5});
  ace[0].mConsensusQuality.assign({4});
  ace.CopyBQToQuality();
  EXPECT_EQ(ValuesOf(ace.mContigQualities[0]), (Values{4}));
  EXPECT_EQ(ace.mContigQualities[0].mName, "kept");
  EXPECT_EQ(ValuesOf(ace.mContigQualities[2]), (Values{5, 5}));
}

TEST(AddFakeQualityValues, ForcesContigRecordsToTheConsensusLength) {
  struct Case {
    Values record;
    std::string message;
    Values expected;
  };
  // The consensus "ACG*TTA" has 7 columns, but only 2 consensus values. A 5-value record is
  // replaced by seven 20s with a message; an empty record gets seven 20s silently; a record of
  // exactly 7 values is kept.
  const Values seven20(7, 20);
  const Case cases[] = {
      {{1, 2, 3, 4, 5}, "Forcing quality size match:c1 size=7 qual size=5 BQ.size=2\n", seven20},
      {{}, "", seven20},
      {{1, 2, 3, 4, 5, 6, 7}, "", {1, 2, 3, 4, 5, 6, 7}},
  };
  for (const Case& c : cases) {
    AceFile ace;
    AddContig(ace, "c1", {}, "ACG*TTA").mConsensusQuality.assign({1, 2});
    ace.mContigQualities.resize(1);
    ace.mContigQualities[0].assign(c.record.begin(), c.record.end());
    CaptureStderr();
    ace.AddFakeQualityValues();
    EXPECT_EQ(GetCapturedStderr(), c.message);
    EXPECT_EQ(ValuesOf(ace.mContigQualities[0]), c.expected);
  }
}

TEST(AddFakeQualityValues, GivesMissingContigRecordsTwenties) {
  AceFile ace;
  // No contig records exist, so one per contig is made: 20 for each column, with no message.
  AddContig(ace, "c1", {}, "AC");
  AddContig(ace, "c2", {}, "ACG");
  CaptureStderr();
  ace.AddFakeQualityValues();
  EXPECT_EQ(GetCapturedStderr(), "");
  ASSERT_EQ(ace.mContigQualities.size(), 2u);
  EXPECT_EQ(ValuesOf(ace.mContigQualities[1]), (Values{20, 20, 20}));
}

TEST(AddFakeQualityValues, ForcesReadRecordsToTheReadLength) {
  AceFile ace;
  Contig& contig =
      AddContig(ace, "c1", {{"r1", "AC*G", 'U'}, {"r2", "ACG", 'U'}, {"r3", "AC", 'U'}}, "ACG");
  contig.mConsensusQuality.assign({30, 30, 30});
  contig.mReadQuality.resize(2);
  contig.mReadQuality[0].assign({9, 9});
  contig.mReadQuality[1].assign({1, 2, 3});
  ace.CopyBQToQuality();

  CaptureStderr();
  ace.AddFakeQualityValues();
  // r1 ("AC*G", 4 columns) has 2 values and becomes four zeros. r2 matches and is kept. r3 had no
  // record, and the one appended for it becomes two zeros without a message. The expected messages
  // have no separator between their parts.
  EXPECT_EQ(GetCapturedStderr(),
            "Forcing size match: c1 read size=3c1 quality size=2\n"
            "\t Forcing size to match: r1 readsize=4 qual size=2\n");
  EXPECT_EQ(ReadValues(ace, 0, 0), (Values{0, 0, 0, 0}));
  EXPECT_EQ(ReadValues(ace, 0, 1), (Values{1, 2, 3}));
  EXPECT_EQ(ReadValues(ace, 0, 2), (Values{0, 0}));  // appended empty: silent
  EXPECT_EQ(ValuesOf(ace.mContigQualities[0]), (Values{30, 30, 30}));

  // Surplus records are dropped; an empty list is resized silently.
  ace[0].mReads.pop_back();
  // Two reads now face three records: the mismatch is reported and the list is cut to two.
  CaptureStderr();
  ace.AddFakeQualityValues();
  EXPECT_EQ(GetCapturedStderr(), "Forcing size match: c1 read size=2c1 quality size=3\n");
  EXPECT_EQ(ace[0].mReadQuality.size(), 2u);
}

// ---- A real assembly with its quality file -----------------------------------

// test_project.fasta.screen.qual holds ML4922R, ML4924F, ML4924R and ML4947F;
// the assembly places ML4924F as 'U' and ML4924R as 'C', without pads.
TEST(RealQualityFile, AttachesTheRecordsOfThePlacedReads) {
  // Returns early without the fixture files.
  if (testsupport::SkipWithoutFixtures()) return;
  AceFile ace;
  ASSERT_GE(
      ace.Open(testsupport::Fixture("bioperl/consed_project/test_project.fasta.screen.ace.1")), 0);
  ace.ReadContigBatch();
  ace.Close();
  ASSERT_EQ(ace.size(), 1);
  ASSERT_EQ(ace[0].mReads.size(), 2u);

  ace.BuildReadHash();
  igzstream in(
      testsupport::Fixture("bioperl/consed_project/test_project.fasta.screen.qual").c_str());
  CaptureStderr();
  ace.GetReadsQuality(in);
  ace.CopyBQToQuality();
  ace.AddFakeQualityValues();
  // At threshold 1, quality does not shorten either read; the ends come from the read lengths and
  // from the masked run of ML4924R.
  ace.CalculateReadTrims(1);
  EXPECT_EQ(GetCapturedStderr(), "");

  const Values forward = ReadValues(ace, 0, 0);
  ASSERT_EQ(forward.size(), 734u);
  EXPECT_EQ(Values(forward.begin(), forward.begin() + 5), (Values{10, 16, 19, 19, 8}));
  EXPECT_EQ(Values(forward.end() - 5, forward.end()), (Values{10, 6, 6, 6, 6}));
  EXPECT_EQ(ace[0].mReadQuality[0].mDescription, "PHD_FILE: ML4924F.phd.1");

  // The complemented read holds its record back to front.
  const Values reverse = ReadValues(ace, 0, 1);
  ASSERT_EQ(reverse.size(), 763u);
  EXPECT_EQ(Values(reverse.begin(), reverse.begin() + 5), (Values{11, 16, 19, 12, 17}));
  EXPECT_EQ(Values(reverse.end() - 5, reverse.end()), (Values{8, 8, 6, 6, 6}));

  ASSERT_EQ(ace.mContigQualities.size(), 1u);
  // The contig record has one value per consensus column, 708 of them.
  EXPECT_EQ(ace.mContigQualities[0].size(), 708u);

  // ML4924R ends in an 'x'-masked run from offset 708 to 754.
  EXPECT_EQ(ace[0].mReadTrimStart, (std::vector<int>{0, 0}));
  EXPECT_EQ(ace[0].mReadTrimEnd, (std::vector<int>{733, 707}));
  ace.CalculateReadTrims(20);
  EXPECT_EQ(ace[0].mReadTrimStart, (std::vector<int>{14, 10}));
  EXPECT_EQ(ace[0].mReadTrimEnd, (std::vector<int>{703, 707}));
  ace.CalculateContigTrims(20);
  EXPECT_EQ(ace[0].mTrimStart, 5);
  EXPECT_EQ(ace[0].mTrimEnd, 706);
}

}  // namespace
