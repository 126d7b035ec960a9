// The whole-file ACE readers: Read of a stream with its count checks, the
// four entries by name with their chains and messages, a second read into
// one AceFile, and the real assembler files against the streaming road.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "AceFile.h"
#include "HandMadeContig.h"
#include "OutputCapture.h"
#include "RequireFixtures.h"
#include "ScratchFiles.h"
#include "VRX.h"

using testsupport::StreamCapture;

namespace {

// One contig of `reads` reads of 4 bases, every section present; `coReads`
// is the read count its CO line states. Consensus qualities 10 30 30 30 (pad)
// 30 30 10: the contig trim at 20 runs over columns 1..6.
std::string ContigText(const std::string& name, int reads, int coReads = -1) {
  // The CO line may state a read count other than the records hold, which is how the read-count
  // check is provoked. The consensus has eight columns with the fifth a pad, so BQ gives seven
  // values.
  std::ostringstream os;
  os << "CO " << name << " 8 " << (coReads < 0 ? reads : coReads)
     << " 1 U\nACGT*ACG\n\nBQ\n10 30 30 30 30 30 10\n\n";
  // Odd reads are complemented ('C'), and starts cycle through 1, 2, 3.
  for (int r = 0; r < reads; ++r)
    os << "AF " << name << "." << r << (r % 2 ? " C " : " U ") << r % 3 + 1 << "\n";
  os << "BS 1 8 " << name << ".0\n\n";
  for (int r = 0; r < reads; ++r) {
    // Reads 2k and 2k+1 share the template <name>t<k>, the even read fwd and the odd one rev.
    os << "RD " << name << "." << r
       << " 4 0 0\nACGT\n\nQA 1 4 1 4\nDS CHROMAT_FILE: x TEMPLATE: " << name << "t" << r / 2
       << " DIRECTION: " << (r % 2 ? "rev" : "fwd") << "\n\n";
  }
  return os.str();
}

// An AS line announcing `asContigs` contigs, then contigs of the given read
// counts named Contig1, Contig2, ...
std::string AceText(int asContigs, const std::vector<int>& reads) {
  // The AS line's read total is the sum of `reads`. Its contig count is `asContigs`, which may
  // differ from reads.size() to provoke the contig-count check.
  std::ostringstream os;
  int total = 0;
  for (const int n : reads) total += n;
  os << "AS " << asContigs << " " << total << "\n\n";
  for (std::size_t c = 0; c < reads.size(); ++c)
    os << ContigText("Contig" + std::to_string(c + 1), reads[c]);
  return os.str();
}

// The UTF-8 byte-order mark some editors write in front of a text file.
const std::string kByteOrderMark = "\xEF\xBB\xBF";

template <class Map>
auto Entries(const Map& map) {
  std::vector<std::pair<typename Map::key_type, typename Map::mapped_type>> entries;
  for (const auto& entry : map) entries.emplace_back(entry.first, entry.second);
  return entries;
}

bool SameQuality(const SequenceQuality& a, const SequenceQuality& b) {
  // Compares the names and descriptions alongside the values.
  return a == b && a.mName == b.mName && a.mDescription == b.mDescription;
}

// What the parsers read from the file.
void ExpectSameParse(const Contig& a, const Contig& b, const std::string& where) {
  EXPECT_EQ(a.mName, b.mName) << where;
  // The cast compares the consensus bases through the contig's vector<char> base.
  EXPECT_TRUE(static_cast<const std::vector<char>&>(a) == b) << where << ": consensus";
  EXPECT_EQ(a.mNumPaddedBases, b.mNumPaddedBases) << where;
  EXPECT_EQ(a.mNumReads, b.mNumReads) << where;
  EXPECT_EQ(a.mNumBaseSeqs, b.mNumBaseSeqs) << where;
  EXPECT_TRUE(SameQuality(a.mConsensusQuality, b.mConsensusQuality)) << where << ": BQ";
  // Asserted, so the loop below never indexes past the shorter list of reads.
  ASSERT_EQ(a.mReads.size(), b.mReads.size()) << where;
  for (std::size_t r = 0; r < a.mReads.size(); ++r) {
    EXPECT_EQ(a.mReads[r].mName, b.mReads[r].mName) << where << " read " << r;
    EXPECT_TRUE(static_cast<const std::vector<char>&>(a.mReads[r]) == b.mReads[r])
        << where << " read " << r;
    EXPECT_EQ(a.mReads[r].mDescription, b.mReads[r].mDescription) << where << " read " << r;
  }
  EXPECT_EQ(a.mAlignStart, b.mAlignStart) << where;
  EXPECT_EQ(a.mComplement, b.mComplement) << where;
  EXPECT_EQ(a.mQALines, b.mQALines) << where;
  ASSERT_EQ(a.mBaseSegments.size(), b.mBaseSegments.size()) << where;
  for (std::size_t s = 0; s < a.mBaseSegments.size(); ++s) {
    EXPECT_EQ(a.mBaseSegments[s].mStart, b.mBaseSegments[s].mStart) << where;
    EXPECT_EQ(a.mBaseSegments[s].mEnd, b.mBaseSegments[s].mEnd) << where;
    EXPECT_EQ(a.mBaseSegments[s].mReadName, b.mBaseSegments[s].mReadName) << where;
  }
  EXPECT_EQ(Entries(a.mTemplateReads), Entries(b.mTemplateReads)) << where;
  EXPECT_EQ(Entries(a.mReadTemplate), Entries(b.mReadTemplate)) << where;
  EXPECT_EQ(Entries(a.mReadDirection), Entries(b.mReadDirection)) << where;
}

// What the index, quality and trim steps derive from it.
void ExpectSameDerived(const Contig& a, const Contig& b, const std::string& where) {
  EXPECT_EQ(Entries(a.mReadIdxMap), Entries(b.mReadIdxMap)) << where;
  ASSERT_EQ(a.mReadQuality.size(), b.mReadQuality.size()) << where;
  for (std::size_t r = 0; r < a.mReadQuality.size(); ++r)
    EXPECT_TRUE(SameQuality(a.mReadQuality[r], b.mReadQuality[r])) << where << " read " << r;
  EXPECT_EQ(a.mReadTrimStart, b.mReadTrimStart) << where;
  EXPECT_EQ(a.mReadTrimEnd, b.mReadTrimEnd) << where;
  EXPECT_EQ(a.mTrimStart, b.mTrimStart) << where;
  EXPECT_EQ(a.mTrimEnd, b.mTrimEnd) << where;
}

// The size is asserted first because the loop indexes both assemblies by the same contig number.
void ExpectSameAssembly(const AceFile& a, const AceFile& b, const std::string& where) {
  ASSERT_EQ(a.size(), b.size()) << where;
  EXPECT_EQ(a.mNumContigs, b.mNumContigs) << where;
  EXPECT_EQ(a.mNumReads, b.mNumReads) << where;
  for (int c = 0; c < a.size(); ++c) {
    const std::string at = where + " contig " + std::to_string(c);
    ExpectSameParse(a[c], b[c], at);
    ExpectSameDerived(a[c], b[c], at);
  }
  // Then the assembly-level contig qualities and the read-to-contig map are compared.
  ASSERT_EQ(a.mContigQualities.size(), b.mContigQualities.size()) << where;
  for (std::size_t c = 0; c < a.mContigQualities.size(); ++c)
    EXPECT_TRUE(SameQuality(a.mContigQualities[c], b.mContigQualities[c])) << where << " " << c;
  EXPECT_EQ(Entries(a.mReadContigs), Entries(b.mReadContigs)) << where;
}

int Occurrences(const std::string& text, const std::string& part) {
  // The search restarts one character after each match, so overlapping occurrences are counted
  // too.
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

// Reads `text` through Read(istream&); returns what it wrote on standard error.
std::string ReadText(AceFile& ace, const std::string& text) {
  // Feeds the text to the stream entry and returns only what this read wrote to standard error.
  std::istringstream is(text);
  StreamCapture errors(std::cerr);
  ace.Read(is);
  return errors.Text();
}

}  // namespace

// Each case reads through Read(istream&) into a fresh AceFile and checks the messages, the slot
// count and the flag. AS 3 with two contigs keeps three slots, the last one default. Where both
// checks fail, the per-contig read message comes before the file message.
TEST(WholeFileReader, CountChecksReportAndMarkTheAssembly) {
  const struct {
    const char* what;
    std::string text;
    int contigs;  // size() after the read
    bool consistent;
    std::string errors;
  } cases[] = {
      {"consistent", AceText(2, {3, 2}), 2, true, ""},
      {"fewer contigs than announced", AceText(3, {3, 2}), 3, false,
       "INCONSISTENT ACE FILE: Contigs seen = 2 contigs reported=3\n"},
      {"reads that differ from the CO line, in every contig",
       "AS 2 9\n\n" + ContigText("Contig1", 4, 5) + ContigText("Contig2", 2, 1), 2, false,
       "INCONSISTENT CONTIG READS: Contig1 Reads seen=4  reads reported=5\n"
       "INCONSISTENT CONTIG READS: Contig2 Reads seen=2  reads reported=1\n"},
      {"both checks", "AS 2 4\n\n" + ContigText("Contig1", 4, 1), 2, false,
       "INCONSISTENT CONTIG READS: Contig1 Reads seen=4  reads reported=1\n"
       "INCONSISTENT ACE FILE: Contigs seen = 1 contigs reported=2\n"},
      {"a first line that is no AS line: nothing read",
       "counts 7 and 9\n" + ContigText("Contig1", 1), 0, false,
       "AceFile::Read: the first line is not an AS line.\n"},
      {"a negative count, then a contig beyond it", "AS -2 5\n\n" + ContigText("Contig1", 1), 0,
       false, "ContigNum=0 (*this).size=0\n"},
      {"empty input: no AS line", "", 0, false,
       "AceFile::Read: the first line is not an AS line.\n"},
      {"an assembly of no contigs", "AS 0 0\n", 0, true, ""},
  };
  for (const auto& c : cases) {
    AceFile ace;
    EXPECT_EQ(ReadText(ace, c.text), c.errors) << c.what;
    EXPECT_EQ(ace.size(), c.contigs) << c.what;
    // mNumContigs follows the slot count in every case, and is 0 for a refused or negative AS
    // line.
    EXPECT_EQ(ace.mNumContigs, c.contigs) << c.what;
    EXPECT_EQ(ace.mConsistent, c.consistent) << c.what;
  }
}

// The n-th AF line places the n-th RD record. Contig1's AF lines edited so
// that the two no longer pair up leave reads unplaced or placed where they
// do not lie: both readers say where, keep the positional pairing, and the
// read is no success. Contig2 is untouched.
TEST(WholeFileReader, ReadsTheAFLinesDoNotPlaceAreNoSuccessOnBothReaders) {
  // Contig1 has three reads, and the cases replace its AF lines.
  const std::string contig1 = ContigText("Contig1", 3);
  const std::string af0 = "AF Contig1.0 U 1\n", af1 = "AF Contig1.1 C 2\n",
                    af2 = "AF Contig1.2 U 3\n";
  // The replacement needs the three AF lines to stand together in the text.
  ASSERT_NE(contig1.find(af0 + af1 + af2), std::string::npos);
  // Swaps the block of three AF lines for `afLines` and adds an untouched Contig2 of two reads.
  const auto edited = [&](const std::string& afLines) {
    std::string text = contig1;
    text.replace(text.find(af0), af0.size() + af1.size() + af2.size(), afLines);
    return "AS 2 5\n\n" + text + ContigText("Contig2", 2);
  };
  // The message gives the 1-based position of the first disagreement and how many positions
  // disagree. With af1 and af0 swapped, positions 1 and 2 differ, giving "at read 1" and "2 of 3".
  // The extra AF line makes four positions, and only the fourth has no RD record.
  const std::string prefix = "INCONSISTENT CONTIG READS: Contig1 at read ";
  const struct {
    const char* what;
    std::string text;
    std::string message;  // empty: the reads pair up
    std::vector<int> starts;
  } cases[] = {
      {"every read placed", edited(af0 + af1 + af2), "", {1, 2, 3}},
      {"the last AF line missing",
       edited(af0 + af1),
       prefix + "3: no AF line, RD record names Contig1.2; 1 of 3 positions disagree.\n",
       {1, 2}},
      {"two AF lines swapped",
       edited(af1 + af0 + af2),
       prefix + "1: AF line names Contig1.1, RD record names Contig1.0; 2 of 3 positions "
                "disagree.\n",
       {2, 1, 3}},
      {"an AF line without a read",
       edited(af0 + af1 + af2 + "AF extra U 4\n"),
       prefix + "4: AF line names extra, no RD record; 1 of 4 positions disagree.\n",
       {1, 2, 3, 4}},
      {"a read placed under another name",
       edited(af0 + "AF other C 2\n" + af2),
       prefix + "2: AF line names other, RD record names Contig1.1; 1 of 3 positions "
                "disagree.\n",
       {1, 2, 3}},
  };
  for (const auto& c : cases) {
    const std::string path = testsupport::WriteFile("placement.ace", c.text);
    AceFile streamed, whole;
    {
      StreamCapture errors(std::cerr);
      // The streaming road, through LoadAce, must print the same message as the stream entry.
      testsupport::LoadAce(streamed, path);
      EXPECT_EQ(errors.Text(), c.message) << c.what;
    }
    {
      StreamCapture errors(std::cerr);
      std::istringstream in(c.text);
      whole.Read(in);
      EXPECT_EQ(errors.Text(), c.message) << c.what;
    }
    // Both readers keep the AF starts in file order and the three reads of the RD records,
    // whatever the AF lines name, and Contig2 is unaffected.
    for (const AceFile* ace : {&streamed, &whole}) {
      // A disagreement leaves the assembly inconsistent, and a matching pairing leaves it
      // consistent.
      EXPECT_EQ(ace->mConsistent, c.message.empty()) << c.what;
      ASSERT_EQ(ace->size(), 2) << c.what;
      EXPECT_EQ((*ace)[0].mAlignStart, c.starts) << c.what;
      ASSERT_EQ((*ace)[0].mReads.size(), 3u) << c.what;
      EXPECT_EQ((*ace)[0].mReads[2].mName, "Contig1.2") << c.what;
      EXPECT_EQ((*ace)[1].mAlignStart, (std::vector<int>{1, 2})) << c.what;
    }
  }
}

TEST(WholeFileReader, AContigBeyondTheASCountEndsTheReadingAndTheChainGoesOn) {
  // The second CO record is neither stored nor followed: the third contig
  // is not read.
  const std::string path = testsupport::WriteFile("surplus.ace", AceText(1, {2, 3, 1}));
  AceFile ace;
  {
    StreamCapture errors(std::cerr);
    ace.Read(path);
    // The AS line gives one slot, so the second CO record, at index 1, is reported.
    EXPECT_EQ(errors.Text(), "ContigNum=1 (*this).size=1\n");
  }
  ASSERT_EQ(ace.size(), 1);
  EXPECT_EQ(ace[0].mName, "Contig1");
  EXPECT_EQ(ace[0].mReads.size(), 2u);
  EXPECT_FALSE(ace.mConsistent);
  EXPECT_EQ(ace[0].mTrimStart, 1);  // trims and statistics of what was read
  EXPECT_EQ(ace[0].mTrimEnd, 6);
  EXPECT_EQ(ace[0].mReadTrimStart.size(), 2u);
  // mTotalLength counts the eight columns of the only stored contig.
  EXPECT_EQ(ace.mTotalLength, 8);
}

// A first read fills the AceFile, and the oversized AS line must leave it as it was, through both
// Read(istream&) and Read(path).
TEST(WholeFileReader, AContigCountTooLargeToHoldReadsNothing) {
  AceFile ace;
  ReadText(ace, AceText(2, {1, 1}));
  ace[0].mTrimStart = 42;  // the chain must not run either
  const std::string huge = "AS 2147483647 1\n\n" + ContigText("Huge1", 1);
  // The stream entry's message names no file, while the path entry puts the path in front.
  EXPECT_EQ(ReadText(ace, huge),
            "AceFile::Read: cannot hold the 2147483647 contigs of its AS line.\n");
  const std::string path = testsupport::WriteFile("huge.ace", huge);
  {
    StreamCapture errors(std::cerr);
    ace.Read(path);
    EXPECT_EQ(errors.Text(),
              "AceFile::Read: " + path + ": cannot hold the 2147483647 contigs of its AS line.\n");
  }
  ASSERT_EQ(ace.size(), 2);
  EXPECT_EQ(ace.mNumContigs, 2);
  EXPECT_EQ(ace[0].mName, "Contig1");
  EXPECT_EQ(ace[0].mTrimStart, 42);
  // Only the flag changes: the refused file marks the held assembly inconsistent.
  EXPECT_FALSE(ace.mConsistent);
}

// Each entry reads a three-contig file and then a two-contig one into the same AceFile. The result
// must equal a fresh AceFile's read of the second, so nothing of the first survives, such as its
// third contig or Contig1.0's quality.
TEST(WholeFileReader, ASecondReadGivesTheAssemblyOfAFreshOne) {
  const std::string first = testsupport::WriteFile("first.ace", AceText(3, {3, 2, 4}));
  const std::string firstQual = testsupport::WriteFile("first.qual", ">Contig1.0\n1 2 3 4\n");
  const std::string secondText = "AS 2 3\n\n" + ContigText("Other1", 1) + ContigText("Other2", 2);
  const std::string second = testsupport::WriteFile("second.ace", secondText);
  const std::string secondQual = testsupport::WriteFile("second.qual", ">Other2.1\n9 8 7 6\n");
  const struct {
    const char* entry;
    // Lambdas without captures convert to this function pointer, which keeps the table a plain
    // array.
    void (*read)(AceFile&, const std::string& ace, const std::string& qual);
  } entries[] = {
      {"Read(istream&)",
       [](AceFile& a, const std::string& ace, const std::string&) {
         std::istringstream is(testsupport::ReadFile(ace));
         a.Read(is);
       }},
      {"Read(path)", [](AceFile& a, const std::string& ace, const std::string&) { a.Read(ace); }},
      {"ReadAll(ace, qual)",
       [](AceFile& a, const std::string& ace, const std::string& qual) { a.ReadAll(ace, qual); }},
  };
  for (const auto& e : entries) {
    StreamCapture errors(std::cerr);
    AceFile reused, fresh;
    e.read(reused, first, firstQual);
    ASSERT_EQ(reused.size(), 3) << e.entry;
    e.read(reused, second, secondQual);
    e.read(fresh, second, secondQual);
    ExpectSameAssembly(reused, fresh, e.entry);
    EXPECT_TRUE(reused.mConsistent) << e.entry;
    // mTotalLength is checked here because ExpectSameAssembly does not compare it.
    EXPECT_EQ(reused.mTotalLength, fresh.mTotalLength) << e.entry;
  }
}

TEST(WholeFileReader, ReadByNameRunsItsChainQuietly) {
  const std::string path = testsupport::WriteFile("chain.ace", AceText(2, {3, 2}));
  AceFile ace;
  ace.mReadTrimQuality = 0;  // every forced 0 reaches it
  ace.mContigTrimQuality = 20;
  ace.mMinContigLength = 1;
  // Standard output is captured to show that the chain prints nothing there either.
  testsupport::CaptureStdout();
  {
    StreamCapture errors(std::cerr);
    ace.Read(path);
    EXPECT_EQ(errors.Text(), "");
  }
  EXPECT_EQ(testsupport::GetCapturedStdout(), "");
  ASSERT_EQ(ace.size(), 2);
  EXPECT_TRUE(ace.mConsistent);
  EXPECT_EQ(ace.mReadContigs.count("Contig2.1"), 1u);
  EXPECT_EQ(ace[1].mReadIdxMap["Contig2.1"], 1);
  ASSERT_EQ(ace.mContigQualities.size(), 2u);
  // The contig quality record equals the contig's consensus quality values.
  EXPECT_EQ(ace.mContigQualities[0], (SequenceQuality(ace[0].mConsensusQuality)));
  // Both contigs carry the same BQ line, so both trim to columns 1..6. With no quality file each
  // 4-base read gets four 0 values, and at threshold 0 its trim runs 0..3.
  for (const Contig& contig : ace) {
    EXPECT_EQ(contig.mTrimStart, 1);
    EXPECT_EQ(contig.mTrimEnd, 6);
    for (const SequenceQuality& record : contig.mReadQuality)
      EXPECT_EQ(record, (SequenceQuality(testsupport::MakeQuality({0, 0, 0, 0}))));
    EXPECT_EQ(contig.mReadTrimStart, std::vector<int>(contig.mReads.size(), 0));
    EXPECT_EQ(contig.mReadTrimEnd, std::vector<int>(contig.mReads.size(), 3));
  }
  // Two contigs of 8 columns give 16, and trimmed lengths 6 + 6 give 12. With mMinContigLength 1,
  // all 3 + 2 reads count as in large contigs.
  EXPECT_EQ(ace.mTotalLength, 16);
  EXPECT_EQ(ace.mTotalTrimmedLength, 12);
  EXPECT_EQ(ace.mReadsInLargeContigs, 5);
  // Five reads of 4 bases, all on the consensus, over 16 columns.
  EXPECT_FLOAT_EQ(ace.mAverageCoverage, 20.0f / 16.0f);
}

// The contigs stay, but the read failed: the assembly is not marked
// consistent, as if the missing file had been read.
TEST(WholeFileReader, AFileThatCannotBeOpenedLeavesTheContigsAndIsNoSuccess) {
  AceFile ace;
  ace.Read(testsupport::WriteFile("kept.ace", AceText(1, {2})));
  SequenceQualityVector quals;
  const std::string missing = testsupport::ScratchDir() + "/missing.ace";
  const std::string prefix = testsupport::ScratchDir() + "/missing";
  // All four entries are tried on the same assembly, which must keep Contig1 and its statistics
  // each time.
  for (int entry = 0; entry < 4; ++entry) {
    ASSERT_TRUE(ace.mConsistent) << entry;
    StreamCapture errors(std::cerr);
    if (entry == 0) ace.Read(missing);
    if (entry == 1) ace.Read(missing, quals);
    if (entry == 2) ace.ReadAll(missing, missing);
    // ReadAll(prefix) opens prefix + ".ace", the same missing path the other entries name.
    if (entry == 3) ace.ReadAll(prefix);
    // Only ReadAll(ace, qual) starts its output with a line feed, before the message.
    EXPECT_EQ(errors.Text(), std::string(entry == 2 ? "\n" : "") + "Unable to open " + missing +
                                 " as an ace file.\n")
        << entry;
    EXPECT_FALSE(ace.mConsistent) << entry;
    ASSERT_EQ(ace.size(), 1) << entry;
    EXPECT_EQ(ace[0].mName, "Contig1") << entry;
    EXPECT_EQ(ace.mTotalLength, 8) << entry;
    // The flag is reset so that the next entry's failure is seen on its own.
    ace.mConsistent = true;
  }
}

// Only a file whose first line is an AS line (its first word AS) announces
// an assembly. Any other file, an empty one included, is no ACE file: Open
// refuses it with -1, leaving the AceFile free to open another, and a whole
// read reads nothing, keeps the contigs held and is no success.
TEST(WholeFileReader, AFileWhoseFirstLineIsNoASLineIsNoAssembly) {
  // A \r goes before every line feed; at += 2 moves past the inserted \r and its \n.
  std::string crlf = "AS 1 2\n\n" + ContigText("Contig1", 2);
  for (std::size_t at = 0; (at = crlf.find('\n', at)) != std::string::npos; at += 2)
    crlf.insert(at, "\r");
  const struct {
    const char* what;
    std::string text;
    int reads;  // what Open returns, -1 when it refuses the file
    int contigs;
  } cases[] = {
      {"an AS line", "AS 1 2\n\n" + ContigText("Contig1", 2), 2, 1},
      {"an AS line behind blanks", "  AS 1 2\n\n" + ContigText("Contig1", 2), 2, 1},
      {"an AS line and CRLF line ends", crlf, 2, 1},
      {"an assembly of no contigs", "AS 0 0\n", 0, 0},
      {"an empty file", "", -1, 0},
      {"the AS line missing", ContigText("Contig1", 2), -1, 0},
      {"FASTA", ">read1\nACGT\n", -1, 0},
      {"text", "hello\n", -1, 0},
      {"AS behind another word", ">r1 AS 3 4\nACGT\n", -1, 0},
      {"a key glued to the counts", "AS1 2\n", -1, 0},
      {"a blank line before the AS line", "\nAS 1 2\n\n" + ContigText("Contig1", 2), -1, 0},
      {"a byte-order mark before the AS line",
       kByteOrderMark + "AS 1 2\n\n" + ContigText("Contig1", 2), 2, 1},
      {"two byte-order marks", kByteOrderMark + kByteOrderMark + "AS 1 2\n", -1, 0},
      {"a byte-order mark behind a blank", " " + kByteOrderMark + "AS 1 2\n", -1, 0},
  };
  const std::string later = testsupport::WriteFile("later.ace", AceText(1, {3}));
  // Each case goes first through Open, then through Read(path) into a second AceFile.
  for (const auto& c : cases) {
    const std::string path = testsupport::WriteFile("first-line.ace", c.text);
    // The refusal names the path, and each entry puts its own name in front of it.
    const std::string refusal = c.reads < 0 ? path + ": the first line is not an AS line.\n" : "";
    AceFile streamed;
    {
      StreamCapture errors(std::cerr);
      EXPECT_EQ(streamed.Open(path), c.reads) << c.what;
      EXPECT_EQ(errors.Text(), c.reads < 0 ? "AceFile::Open: " + refusal : "") << c.what;
    }
    EXPECT_EQ(streamed.size(), c.contigs) << c.what;
    // Open leaves mConsistent set only for a file it accepts.
    EXPECT_EQ(streamed.mConsistent, c.reads >= 0) << c.what;
    if (c.reads < 0) {
      EXPECT_EQ(streamed.ReadContigBatch(), -1) << c.what;
      EXPECT_EQ(streamed.Open(later), 3) << c.what;  // not counted as its one file
    }

    AceFile whole;
    StreamCapture out(std::cout);
    StreamCapture errors(std::cerr);
    whole.Read(path);
    EXPECT_EQ(errors.Text(), c.reads < 0 ? "AceFile::Read: " + refusal : "") << c.what;
    EXPECT_EQ(whole.size(), c.contigs) << c.what;
    // A refused file leaves mNumReads at 0.
    EXPECT_EQ(whole.mNumReads, std::max(c.reads, 0)) << c.what;
    EXPECT_EQ(whole.mConsistent, c.reads >= 0) << c.what;
  }
  // A whole read of a file that is no ACE file leaves the assembly held.
  const std::string fasta = testsupport::WriteFile("reads.fasta", ">read1\nACGT\n");
  AceFile ace;
  // The held assembly is Contig1 with three reads, and read 0 carries the quality 9s.
  ace.ReadAll(later, testsupport::WriteFile("later.qual", ">Contig1.0\n9 9 9 9\n"));
  for (int entry = 0; entry < 3; ++entry) {
    ASSERT_TRUE(ace.mConsistent) << entry;
    StreamCapture errors(std::cerr);
    SequenceQualityVector quals;
    if (entry == 0) ace.Read(fasta);
    if (entry == 1) ace.Read(fasta, quals);
    if (entry == 2) ace.ReadAll(fasta, fasta);
    // Each non-ACE read marks the assembly inconsistent yet keeps the contig, its reads and read
    // 0's first quality 9.
    EXPECT_FALSE(ace.mConsistent) << entry;
    ASSERT_EQ(ace.size(), 1) << entry;
    ASSERT_EQ(ace[0].mReads.size(), 3u) << entry;
    EXPECT_EQ(ace[0].mReadQuality.at(0).at(0), 9) << entry;
    ace.mConsistent = true;
  }
}

// A byte-order mark in front of an ACE or quality file is no part of its
// first line: every road reads the file as it reads the same file without
// the mark, plain or gzip.
TEST(WholeFileReader, AByteOrderMarkInFrontOfAFileIsSkippedOnEveryRoad) {
  using Road = std::function<void(AceFile&, const std::string& prefix, const std::string& ace,
                                  const std::string& qual)>;
  // Each road reads a clean file and the same file with a mark in front, and the two assemblies
  // must be equal.
  const std::pair<const char*, Road> roads[] = {
      {"Open and ReadContigBatch", [](AceFile& a, const std::string&, const std::string& ace,
                                      const std::string&) { testsupport::LoadAce(a, ace); }},
      {"Read(istream&), then GetReadsQuality",
       [](AceFile& a, const std::string&, const std::string& ace, const std::string& qual) {
         // igzstream serves both the plain and the gzip files of this loop.
         igzstream aceInput(ace.c_str());
         a.Read(aceInput);
         a.BuildReadHash();
         igzstream qualInput(qual.c_str());
         a.GetReadsQuality(qualInput);
       }},
      {"Read(path)", [](AceFile& a, const std::string&, const std::string& ace,
                        const std::string&) { a.Read(ace); }},
      {"Read(path, quals)",
       [](AceFile& a, const std::string&, const std::string& ace, const std::string&) {
         SequenceQualityVector none;
         a.Read(ace, none);
       }},
      {"ReadAll(prefix)", [](AceFile& a, const std::string& prefix, const std::string&,
                             const std::string&) { a.ReadAll(prefix); }},
      {"ReadAll(ace, qual)", [](AceFile& a, const std::string&, const std::string& ace,
                                const std::string& qual) { a.ReadAll(ace, qual); }},
  };
  // The ">Contig1.0 left" header carries a description word after the name.
  const std::string qual = ">Contig1.0 left\n7 7 7 7\n>Contig1.1\n31 32 33 34\n";
  std::vector<std::pair<std::string, std::string>> inputs = {
      {"made up", "AS 1 2\n\n" + ContigText("Contig1", 2)}};
  // An optional fixture: when its text reads empty it is not added, and only the made-up input
  // runs.
  const std::string flu = testsupport::ReadFile(testsupport::Fixture("jillion/fluSample.ace"));
  if (!flu.empty()) inputs.emplace_back("fluSample.ace", flu);
  const std::string dir = testsupport::ScratchDir() + "/";
  int files = 0;
  for (const auto& [what, text] : inputs) {
    for (const bool gzip : {false, true}) {
      // Names of their own, so that ReadAll(prefix) finds no twin of another.
      const std::string clean = "clean" + std::to_string(files);
      const std::string marked = "marked" + std::to_string(files++);
      const std::string gz = gzip ? ".gz" : "";
      // Picks the gzip or the plain writer, and adds ".gz" only for gzip.
      const auto write = [&](const std::string& name, const std::string& content) {
        return gzip ? testsupport::WriteGzipFile(name + gz, content)
                    : testsupport::WriteFile(name, content);
      };
      write(clean + ".ace", text);
      write(clean + ".qual", qual);
      write(marked + ".ace", kByteOrderMark + text);
      write(marked + ".qual", kByteOrderMark + qual);
      for (const auto& [road, read] : roads) {
        const std::string where = what + (gzip ? " gzip " : " ") + road;
        AceFile cleanAce, markedAce;
        StreamCapture output(std::cout);
        StreamCapture errors(std::cerr);
        // Each road gets the prefix and both full paths, and uses the ones it needs.
        read(cleanAce, dir + clean, dir + clean + ".ace" + gz, dir + clean + ".qual" + gz);
        read(markedAce, dir + marked, dir + marked + ".ace" + gz, dir + marked + ".qual" + gz);
        EXPECT_TRUE(cleanAce.mConsistent) << where;
        EXPECT_TRUE(markedAce.mConsistent) << where;
        EXPECT_EQ(cleanAce.size(), what == "made up" ? 1 : 8) << where;
        ExpectSameAssembly(cleanAce, markedAce, where);
      }
    }
  }

  // The Java road's quality files.
  const std::string ace = testsupport::WriteFile("java.ace", inputs[0].second);
  const std::string marked = testsupport::WriteFile("java.qual", kByteOrderMark + qual);
  // Ace holds the assembly in mAceFile. Its Open returns the AS read count 2, and the one batch
  // reaches the end.
  Ace java;
  ASSERT_EQ(java.Open(ace.c_str()), 2);
  EXPECT_EQ(java.ReadContigBatch(), -1);
  StreamCapture errors(std::cerr);
  // The marked quality file must still give Contig1.0 its 7s, under a name without the mark or the
  // word "left".
  EXPECT_EQ(java.GetReadQuality(marked.c_str()), 2);
  EXPECT_EQ(java.mAceFile[0].mReadQuality[0],
            (SequenceQuality(testsupport::MakeQuality({7, 7, 7, 7}))));
  EXPECT_EQ(java.mAceFile[0].mReadQuality[0].mName, "Contig1.0");
}

// Given records are attached by read name, and standard output announces the two records and the
// trim steps. Contig1.1 has three values for four bases and is complemented, so its values arrive
// reversed as 3 2 1. Contig1.2 has no record: it is reported and gets four 20s. Neither read is
// forced.
TEST(WholeFileReader, ReadWithQualityRecordsAttachesThemWithoutForcing) {
  const std::string path = testsupport::WriteFile("quals.ace", AceText(1, {3}));
  SequenceQualityVector quals;
  quals.push_back(testsupport::MakeQuality({40, 41, 42, 43}));
  quals.back().mName = "Contig1.0";
  quals.push_back(testsupport::MakeQuality({1, 2, 3}));  // one short; read 1 is 'C'
  quals.back().mName = "Contig1.1";
  AceFile ace;
  testsupport::CaptureStdout();
  std::string errors;
  {
    StreamCapture capture(std::cerr);
    ace.Read(path, quals);
    errors = capture.Text();
  }
  EXPECT_EQ(testsupport::GetCapturedStdout(),
            "AceFile::Add 2 read qualities.\nCalculateContigTrims...done.\n"
            "CalculateReadTrims...done.\n");
  EXPECT_NE(errors.find("Contig1.1 Hey tempsize=3 idx=3\t readsize=4"), std::string::npos);
  EXPECT_NE(errors.find("ERROR: read Contig1.2 reads.size=4 qualsize=0"), std::string::npos);
  EXPECT_EQ(errors.find("Forcing"), std::string::npos);
  const Contig& contig = ace[0];
  EXPECT_EQ(contig.mReadQuality[0], (SequenceQuality(testsupport::MakeQuality({40, 41, 42, 43}))));
  EXPECT_EQ(contig.mReadQuality[1], (SequenceQuality(testsupport::MakeQuality({3, 2, 1}))));
  EXPECT_EQ(contig.mReadQuality[2], (SequenceQuality(testsupport::MakeQuality({20, 20, 20, 20}))));
  // Read 1, with its short record, gets trims of -1, while reads 0 and 2 trim 0 to 3.
  EXPECT_EQ(contig.mReadTrimStart, (std::vector<int>{0, -1, 0}));
  EXPECT_EQ(contig.mReadTrimEnd, (std::vector<int>{3, -1, 3}));
  EXPECT_EQ(contig.mTrimStart, 1);
  EXPECT_EQ(ace.mTotalLength, 8);
}

// For each prefix, PREFIX.ace and PREFIX.qual are read, and a ".gz" twin is preferred over the
// plain file for both. "both" thus gives Zipped1 with the 50s, and "plain" gives Contig1 with
// 5..8.
TEST(WholeFileReader, ReadAllOfAPrefixPrefersGzipTwinsAndNeedsNoQualityFile) {
  const std::string dir = testsupport::ScratchDir() + "/";
  const std::string plainAce = AceText(1, {1}), gzipAce = "AS 1 1\n\n" + ContigText("Zipped1", 1);
  testsupport::WriteFile("both.ace", plainAce);
  testsupport::WriteGzipFile("both.ace.gz", gzipAce);
  testsupport::WriteFile("both.qual", ">Zipped1.0\n5 6 7 8\n");
  testsupport::WriteGzipFile("both.qual.gz", ">Zipped1.0\n50 51 52 53\n");
  testsupport::WriteFile("plain.ace", plainAce);
  testsupport::WriteFile("plain.qual", ">Contig1.0\n5 6 7 8\n");
  // Gzip data under a plain ".ace" name, with no quality file beside it, is still read.
  testsupport::WriteGzipFile("unnamed.ace", gzipAce);  // gzip data without ".gz"
  const struct {
    const char* prefix;
    const char* contig;
    std::vector<int> quality;
  } cases[] = {
      {"both", "Zipped1", {50, 51, 52, 53}},
      {"plain", "Contig1", {5, 6, 7, 8}},
      {"unnamed", "Zipped1", {0, 0, 0, 0}},  // no quality file: passed over in silence
  };
  for (const auto& c : cases) {
    AceFile ace;
    StreamCapture errors(std::cerr);
    ace.ReadAll(dir + c.prefix);
    EXPECT_EQ(errors.Text(), "") << c.prefix;
    ASSERT_EQ(ace.size(), 1) << c.prefix;
    EXPECT_EQ(ace[0].mName, c.contig) << c.prefix;
    EXPECT_EQ(ace[0].mReadQuality.at(0), (SequenceQuality(testsupport::MakeQuality(c.quality))))
        << c.prefix;
    EXPECT_EQ(ace[0].mTrimStart, 1) << c.prefix;
    EXPECT_EQ(ace[0].mReadTrimStart.size(), 1u) << c.prefix;
    EXPECT_EQ(ace.mTotalLength, 0) << c.prefix;  // no statistics
  }
  // A prefix with no ACE file at all is reported and leaves the earlier assembly in place.
  AceFile ace;
  ace.ReadAll(dir + "plain");
  StreamCapture errors(std::cerr);
  ace.ReadAll(dir + "neither");
  EXPECT_EQ(errors.Text(), "Unable to open " + dir + "neither.ace as an ace file.\n");
  EXPECT_EQ(ace[0].mName, "Contig1");
}

// ReadAll(prefix) reads PREFIX.ace and PREFIX.qual as if a directory named
// after their ".gz" twin were not there; a file that cannot be opened is
// named as the file it is.
TEST(WholeFileReader, ReadAllOfAPrefixTakesATwinThatIsADirectoryForNone) {
  const std::string dir = testsupport::ScratchDir() + "/";
  const std::string text = "AS 1 2\n\n" + ContigText("Contig1", 2);
  const std::string qual = ">Contig1.0\n7 7 7 7\n";
  const auto folder = [&](const std::string& name) {
    // A directory under a twin's name; the assert stops the case if it cannot be made.
    ASSERT_TRUE(std::filesystem::create_directory(dir + name)) << name;
  };
  testsupport::WriteFile("qualtwin.ace", text);
  testsupport::WriteFile("qualtwin.qual", qual);
  folder("qualtwin.qual.gz");
  testsupport::WriteFile("acetwin.ace", text);
  testsupport::WriteFile("acetwin.qual", qual);
  folder("acetwin.ace.gz");
  testsupport::WriteFile("lonetwin.ace", text);
  folder("lonetwin.qual.gz");
  const struct {
    const char* prefix;
    int value;  // of read Contig1.0's qualities
  } cases[] = {
      {"qualtwin", 7},
      {"acetwin", 7},
      {"lonetwin", 0},  // no quality file, as without the directory
  };
  for (const auto& c : cases) {
    AceFile ace;
    StreamCapture errors(std::cerr);
    ace.ReadAll(dir + c.prefix);
    EXPECT_EQ(errors.Text(), "") << c.prefix;
    EXPECT_TRUE(ace.mConsistent) << c.prefix;
    ASSERT_EQ(ace.size(), 1) << c.prefix;
    ASSERT_EQ(ace[0].mReads.size(), 2u) << c.prefix;
    EXPECT_EQ(ace[0].mReadQuality[0],
              (SequenceQuality(testsupport::MakeQuality({c.value, c.value, c.value, c.value}))))
        << c.prefix;
  }

  if (geteuid() == 0) return;  // permissions do not bind root
  // A twin that is a file but cannot be read, with no plain file beside it.
  const std::string lockedAce = testsupport::WriteGzipFile("locked.ace.gz", text);
  const std::string lockedQual = testsupport::WriteGzipFile("lockedqual.qual.gz", qual);
  testsupport::WriteFile("lockedqual.ace", text);
  // Mode 0 takes every permission away, so the twin exists but cannot be opened.
  chmod(lockedAce.c_str(), 0);
  chmod(lockedQual.c_str(), 0);
  const struct {
    const char* prefix;
    std::string message;
  } locked[] = {
      {"locked", "Unable to open " + lockedAce + " as an ace file.\n"},
      {"lockedqual", "Unable to open " + lockedQual + "\n"},
  };
  for (const auto& c : locked) {
    AceFile ace;
    StreamCapture errors(std::cerr);
    ace.ReadAll(dir + c.prefix);
    EXPECT_EQ(errors.Text(), c.message) << c.prefix;
    EXPECT_FALSE(ace.mConsistent) << c.prefix;
  }
}

// With two names, each file goes through the gzip stream, so ".gz" in a name decides nothing: a
// plain file named .gz and gzip data named without it both read.
TEST(WholeFileReader, ReadAllOfTwoNamesReadsEachThroughTheGzipStream) {
  const std::string text = "AS 1 2\n\n" + ContigText("Contig1", 2);
  const struct {
    const char* what;
    std::string ace, qual;
    bool qualOpens;
  } cases[] = {
      {"plain names", testsupport::WriteFile("pair.ace", text),
       testsupport::WriteFile("pair.qual", ">Contig1.0\n7 7 7 7\n"), true},
      {"a plain file named .gz", testsupport::WriteFile("run.gz.ace", text),
       testsupport::WriteGzipFile("run.qual.gz", ">Contig1.0\n7 7 7 7\n"), true},
      {"gzip data named without .gz", testsupport::WriteGzipFile("zipped.ace", text),
       testsupport::WriteGzipFile("zipped.qual", ">Contig1.0\n7 7 7 7\n"), true},
      {"a missing quality file", testsupport::WriteFile("alone.ace", text),
       testsupport::ScratchDir() + "/alone.qual", false},
  };
  for (const auto& c : cases) {
    AceFile ace;
    StreamCapture errors(std::cerr);
    ace.ReadAll(c.ace, c.qual);
    // A quality file that cannot be opened is no success, and is not read.
    EXPECT_EQ(errors.Text(), "\nReading " + c.ace + "...done.\n" +
                                 (c.qualOpens ? "Reading " + c.qual + "...done.\n"
                                              : "Unable to open " + c.qual + "\n"))
        << c.what;
    EXPECT_EQ(ace.mConsistent, c.qualOpens) << c.what;
    ASSERT_EQ(ace.size(), 1) << c.what;
    ASSERT_EQ(ace[0].mReads.size(), 2u) << c.what;
    // A missing quality file leaves read 0 at zeros, and read 1 has no record in any case.
    const int value = c.qualOpens ? 7 : 0;
    EXPECT_EQ(ace[0].mReadQuality[0],
              (SequenceQuality(testsupport::MakeQuality({value, value, value, value}))))
        << c.what;
    EXPECT_EQ(ace[0].mReadQuality[1], (SequenceQuality(testsupport::MakeQuality({0, 0, 0, 0}))))
        << c.what;
    EXPECT_EQ(ace[0].mReadTrimStart, (std::vector<int>{-1, -1})) << c.what;  // threshold 20
    // The contig trim ends at column 6 whatever the read qualities are.
    EXPECT_EQ(ace[0].mTrimEnd, 6) << c.what;
  }
}

// A quality file named or found that cannot be read to its end is no
// success: not opened (a folder), damaged gzip data, a line longer than the
// line buffer. No "done." is said for it; the chain goes on, and the records
// read before the failure stay attached. Only ReadAll(prefix) may find no
// quality file at all, which is no failure.
TEST(WholeFileReader, AQualityFileThatCannotBeReadIsNoSuccess) {
  // Contig1.0's record comes first, and 3000 more records of 20 seeded random values follow, so
  // half of the gzip file breaks off in compressed data after that first record has been read.
  std::string records = ">Contig1.0\n7 7 7 7\n";
  std::minstd_rand random(5);
  for (int r = 0; r < 3000; ++r) {
    records += ">other" + std::to_string(r) + "\n";
    for (int k = 0; k < 20; ++k) records += std::to_string(random() % 60) + " ";
    records += "\n";
  }
  const std::string whole =
      testsupport::ReadFile(testsupport::WriteGzipFile("intact.qual.gz", records));
  const std::string cut = whole.substr(0, whole.size() / 2);
  // The over-long line comes after Contig1.0's record, so that record is read before the failure.
  const std::string tooLong = ">Contig1.0\n7 7 7 7\n" + std::string(300000, '1') + "\n";
  const std::string dir = testsupport::ScratchDir() + "/";
  const std::string text = "AS 1 2\n\n" + ContigText("Contig1", 2);

  const struct {
    const char* what;
    std::string qual;
    std::string message;  // what the failure adds, in place of "done."
  } named[] = {
      {"a folder", dir, "Unable to open " + dir + "\n"},
      {"damaged gzip data", testsupport::WriteFile("cut.qual.gz", cut),
       "compressed data is damaged"},
      {"an over-long line", testsupport::WriteFile("long.qual", tooLong),
       "reading stopped at a line longer than 299999 characters"},
  };
  const std::string ace = testsupport::WriteFile("named.ace", text);
  for (const auto& c : named) {
    AceFile assembly;
    StreamCapture errors(std::cerr);
    assembly.ReadAll(ace, c.qual);
    EXPECT_FALSE(assembly.mConsistent) << c.what;
    EXPECT_NE(errors.Text().find(c.message), std::string::npos) << c.what << ": " << errors.Text();
    EXPECT_EQ(Occurrences(errors.Text(), "done."), 1) << c.what;  // the ACE file's
    // rfind at position 0 tests that the output starts with the ACE file's header and its "done.".
    EXPECT_EQ(errors.Text().rfind("\nReading " + ace + "...done.\n", 0), 0u) << c.what;
    ASSERT_EQ(assembly[0].mReadQuality.size(), 2u) << c.what;
    // A folder yields no record, so read 0 stays at 0; the other two failures come after its 7s.
    const int first = c.qual == dir ? 0 : 7;  // read before the failure
    EXPECT_EQ(assembly[0].mReadQuality[0],
              (SequenceQuality(testsupport::MakeQuality({first, first, first, first}))))
        << c.what;
    // Both reads have trims, so the later steps ran after the failure.
    EXPECT_EQ(assembly[0].mReadTrimStart.size(), 2u) << c.what;  // the chain went on
  }

  // ReadAll(prefix): PREFIX.qual or its twin, when either exists.
  testsupport::WriteFile("none.ace", text);
  testsupport::WriteFile("folder.ace", text);
  std::filesystem::create_directory(dir + "folder.qual");
  testsupport::WriteFile("zipped.ace", text);
  testsupport::WriteFile("zipped.qual.gz", cut);
  testsupport::WriteFile("plain.ace", text);
  testsupport::WriteFile("plain.qual", tooLong);
  const struct {
    const char* prefix;
    bool consistent;
    std::string message;
  } found[] = {
      {"none", true, ""},
      {"folder", false, "Unable to open " + dir + "folder.qual\n"},
      {"zipped", false, "compressed data is damaged"},
      {"plain", false, "reading stopped at a line longer than 299999 characters"},
  };
  // A prefix with no quality file succeeds without a message. Each of the others finds a file that
  // fails as in the named cases.
  for (const auto& c : found) {
    AceFile assembly;
    StreamCapture errors(std::cerr);
    assembly.ReadAll(dir + c.prefix);
    EXPECT_EQ(assembly.mConsistent, c.consistent) << c.prefix;
    EXPECT_NE(errors.Text().find(c.message), std::string::npos)
        << c.prefix << ": " << errors.Text();
    if (c.message.empty()) {
      EXPECT_EQ(errors.Text(), "") << c.prefix;
    }
    ASSERT_EQ(assembly[0].mReadQuality.size(), 2u) << c.prefix;
  }
}

// Two contigs are built by hand, with read "b" in both. CleanInitFromContigs rebuilds the read
// index and the statistics from them alone.
TEST(WholeFileReader, CleanInitFromContigsRebuildsTheIndexAndStatistics) {
  AceFile ace;
  ace.push_back(testsupport::MakeContig("ACGTACGT", {{"a", 1, "ACGT"}, {"b", 3, "GTAC"}}));
  ace.push_back(testsupport::MakeContig("ACG", {{"b", 1, "ACG"}}));
  ace.CleanInitFromContigs();
  // "b" maps to both contigs, and within contig 0 it is read 1. Lengths 8 + 3 give 11, the longest
  // is 8, and all three reads count as in large contigs.
  EXPECT_EQ(ace.mReadContigs.count("b"), 2u);
  EXPECT_EQ(ace[0].mReadIdxMap["b"], 1);
  EXPECT_EQ(ace.mTotalLength, 11);
  EXPECT_EQ(ace.mMaxContigLength, 8);
  EXPECT_EQ(ace.mReadsInLargeContigs, 3);
}

// Every real assembler file, plain and gzip, read whole equals the streaming
// road: Open and batches, the quality attach of Ace_GetReadQuality (read
// trims at threshold 1), and contig trims at the same threshold as the whole
// read's. The consed project is read with its quality file; the others with
// a quality file that does not exist.
TEST(WholeFileReader, RealAssemblerFilesEqualTheStreamingRoad) {
  // When this returns true, the test ends without any checks.
  if (testsupport::SkipWithoutFixtures()) return;
  const std::string projectQual =
      testsupport::Fixture("bioperl/consed_project/test_project.fasta.screen.qual");
  const std::string noQual = testsupport::ScratchDir() + "/no.qual";
  for (const std::string& fixture : testsupport::FixtureFiles()) {
    const std::string plain = testsupport::Fixture(fixture);
    std::string flat = fixture;
    // Slashes become underscores, so the gzip copy's name is a single file name in the scratch
    // directory.
    for (char& ch : flat) ch = ch == '/' ? '_' : ch;
    const std::string gzip = testsupport::WriteGzipFile(flat + ".gz", testsupport::ReadFile(plain));
    const bool project = fixture.find("test_project") != std::string::npos;
    for (const std::string& path : {plain, gzip}) {
      StreamCapture errors(std::cerr);
      StreamCapture output(std::cout);
      // The streaming road, without and with the quality file.
      Ace bare, attached;
      // Both Ace objects stream the file the same way. Only `attached` of the project file gets
      // the real quality file; every other run gets a path that does not exist.
      for (Ace* road : {&bare, &attached}) {
        ASSERT_GE(road->Open(path.c_str()), 0) << path;
        // Batches are drained until -1 marks the end of the contigs.
        while (road->ReadContigBatch() != -1) {
        }
        road->Close();
        road->GetReadQuality(road == &attached && project ? projectQual.c_str() : noQual.c_str());
        // Contig trims at 20 match the whole readers' mContigTrimQuality below.
        road->mAceFile.CalculateContigTrims(20);
      }

      AceFile whole;
      whole.mReadTrimQuality = 1;
      whole.mContigTrimQuality = 20;
      whole.Read(path);
      // Read(path) is compared with the road that had no quality file, and ReadAll with the road
      // that had one.
      ExpectSameAssembly(whole, bare.mAceFile, path + " Read(path)");

      AceFile all;
      all.mReadTrimQuality = 1;
      all.mContigTrimQuality = 20;
      all.ReadAll(path, project ? projectQual : noQual);
      ExpectSameAssembly(all, attached.mAceFile, path + " ReadAll(ace, qual)");
      // Every AF line of these files places the RD record of its position.
      EXPECT_EQ(errors.Text().find(" positions disagree."), std::string::npos)
          << path << ": " << errors.Text();
    }
  }
}

// Values worked from the files: the quality records of the two placed reads
// (ML4924R is complemented, so it gets its values reversed; neither read has
// pads), their trims at threshold 20 (ML4924R's end moves past its 'X'-masked
// tail), and the contig trim at threshold 20.
TEST(WholeFileReader, ConsedProjectWithItsQualityFile) {
  if (testsupport::SkipWithoutFixtures()) return;
  const std::string ace =
      testsupport::Fixture("bioperl/consed_project/test_project.fasta.screen.ace.1");
  const std::string qual =
      testsupport::Fixture("bioperl/consed_project/test_project.fasta.screen.qual");
  AceFile project;
  // Both thresholds are 20, giving the trims stated in the table.
  project.mReadTrimQuality = 20;
  project.mContigTrimQuality = 20;
  {
    StreamCapture errors(std::cerr);
    project.ReadAll(ace, qual);
    // Each file's header with its "done." appears, and nothing else.
    EXPECT_EQ(errors.Text(), "\nReading " + ace + "...done.\nReading " + qual + "...done.\n");
  }
  EXPECT_TRUE(project.mConsistent);
  ASSERT_EQ(project.size(), 1);
  const Contig& contig = project[0];
  const struct {
    const char* name;
    std::size_t values;
    std::vector<int> first, last;
    // The number of values, the first five, the last three, the value at index 100, and the read's
    // trim.
    int at100, trimStart, trimEnd;
  } reads[] = {
      {"ML4924F", 734, {10, 16, 19, 19, 8}, {6, 6, 6}, 35, 14, 703},
      {"ML4924R", 763, {11, 16, 19, 12, 17}, {6, 6, 6}, 25, 10, 707},
  };
  ASSERT_EQ(contig.mReadQuality.size(), 2u);
  for (int r = 0; r < 2; ++r) {
    const SequenceQuality& record = contig.mReadQuality[r];
    EXPECT_EQ(record.mName, reads[r].name);
    // The record keeps the header's description after the name.
    EXPECT_EQ(record.mDescription, std::string("PHD_FILE: ") + reads[r].name + ".phd.1");
    ASSERT_EQ(record.size(), reads[r].values) << r;
    EXPECT_EQ(std::vector<int>(record.begin(), record.begin() + 5), reads[r].first) << r;
    EXPECT_EQ(std::vector<int>(record.end() - 3, record.end()), reads[r].last) << r;
    EXPECT_EQ(record[100], reads[r].at100) << r;
    EXPECT_EQ(contig.mReadTrimStart[r], reads[r].trimStart) << r;
    EXPECT_EQ(contig.mReadTrimEnd[r], reads[r].trimEnd) << r;
  }
  EXPECT_EQ(contig.mTrimStart, 5);
  EXPECT_EQ(contig.mTrimEnd, 706);
  // The contig quality record has 708 values, beyond the trim end of 706.
  EXPECT_EQ(project.mContigQualities.at(0).size(), 708u);
}
