// The alignment printouts, without and with qualities: block layout, cells,
// the block loop, and that they stay inside their data on real files.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "AceFile.h"
#include "Fixtures.h"
#include "HandMadeContig.h"
#include "OutputCapture.h"

using testsupport::MakeContig;
using testsupport::MakeQuality;

namespace {

// Consensus ACGTACGTACGT (12 columns), contig trim 1..10, blocks of 10.
// r1 starts at 5 and has its trim at offsets 1..5; r2 starts at -1 and has
// no trim entries.
Contig Example() {
  Contig contig =
      MakeContig("ACGTACGTACGT", {{"r1", 5, "acgXxTxA"}, {"r2", -1, "GGACGXACGTACGTAA"}});
  contig.mName = "ctg";
  contig.mLineWidth = 10;
  contig.mTrimStart = 1;
  contig.mTrimEnd = 10;
  contig.mReadTrimStart = {1};
  contig.mReadTrimEnd = {5};
  contig.mConsensusQuality = MakeQuality({0, 7, 25, 100, 30, 5, 40, 40, 9});  // none for 9..11
  contig.mReadQuality.push_back(MakeQuality({1, 2, 3, 4, 10, 99, -1}));       // r2 has none
  return contig;
}

// Name in 16 columns, number right-aligned in 7, a blank, the cells.
std::string Row(const std::string& name, int number, const std::string& cells) {
  std::string numberText = std::to_string(number);
  return name + std::string(16 - name.size(), ' ') + std::string(7 - numberText.size(), ' ') +
         numberText + " " + cells + "\n";
}

std::string Print(const Contig& contig, int start, int end, bool withQuality = false) {
  std::ostringstream os;
  if (withQuality)
    contig.PrintAlignmentWithQuality(os, start, end);
  else
    contig.PrintAlignment(os, start, end);
  return os.str();
}

// The column of each block's consensus row.
std::vector<int> BlockStarts(const std::string& text, const std::string& name) {
  std::vector<int> starts;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    if (line.compare(0, name.size() + 1, name + " ") == 0)
      starts.push_back(std::stoi(line.substr(16, 7)));
  return starts;
}

}  // namespace

TEST(AlignmentPrintout, BlocksOfConsensusAndReadRows) {
  const std::string text = Print(Example(), 0, -1);
  EXPECT_EQ(text.substr(0, text.find('\n') + 1), "ctg" + std::string(19, ' ') + "0 -CGTACGTAC\n");
  EXPECT_EQ(text, Row("ctg", 0, "-CGTACGTAC") + Row("r1", -4, "....-cgXxT") +
                      Row("r2", 2, "---%------") + "\n" +  // no trim entries: no base shown
                      Row("ctg", 10, "G--.......") + Row("r1", 6, "%-........") +
                      Row("r2", 12, "----......") + "\n");
}

TEST(AlignmentPrintout, BlocksWithQualityCells) {
  const std::string blanks24(24, ' ');
  const std::string text = Print(Example(), 0, -1, true);
  EXPECT_EQ(text,
            Row("ctg", 0, " -  C  G  T  A  C  G  T  A  C ") +
                Row("", 0, "-  7  25 10030 5  40 40 9     ") + "\n" +
                Row("r1", -4, " .  .  .  .  -  c  g  X  x  T ") + blanks24 +
                "             1  2  3  4 10 99 \n" +
                Row("r2", 2, " -  -  -  %  -  -  -  -  -  - ") + blanks24 + std::string(30, ' ') +
                "\n" + "\n\n" + Row("ctg", 10, " G  -  -  .  .  .  .  .  .  . ") +
                Row("", 10, "   -  -  .  .  .  .  .  .  .  ") + "\n" +
                Row("r1", 6, " %  -  .  .  .  .  .  .  .  . ") + blanks24 + " -1 " +
                std::string(27, ' ') + "\n" + Row("r2", 12, " -  -  -  -  .  .  .  .  .  . ") +
                blanks24 + std::string(30, ' ') + "\n" + "\n\n");
}

TEST(AlignmentPrintout, BlockLoop) {
  struct Case {
    const char* what;
    int width, start, end;
    std::vector<int> blocks;
  };
  // 150 columns.
  const std::vector<Case> cases = {
      {"to the last column", 100, 0, -1, {0, 100}},
      {"up to column 99", 100, 0, 99, {0}},
      {"a start past the end still writes one block", 100, 200, -1, {200}},
      {"a width below 1 is taken as 1", 0, 147, -1, {147, 148, 149}},
      {"a negative width too", -3, 148, -1, {148, 149}},
  };
  for (const Case& c : cases) {
    Contig contig = MakeContig(std::string(150, 'A'), {{"r", 1, "AAAA"}});
    contig.mLineWidth = c.width;
    EXPECT_EQ(BlockStarts(Print(contig, c.start, c.end), "Contig1"), c.blocks) << c.what;
    EXPECT_EQ(BlockStarts(Print(contig, c.start, c.end, true), "Contig1"), c.blocks) << c.what;
  }
  // Past the end every cell is '.'.
  Contig contig = MakeContig(std::string(150, 'A'), {{"r", 1, "AAAA"}});
  const std::string past = Print(contig, 200, -1);
  EXPECT_EQ(past, Row("Contig1", 200, std::string(100, '.')) +
                      Row("r", 200, std::string(100, '.')) + "\n");
}

TEST(AlignmentPrintout, TrimsReachingPastTheConsensusShowNoConsensusCell) {
  // A trim of -1/-1 with a block at -1 puts column -1 inside the trim; a
  // trim from the forced full-length quality record can reach past the
  // consensus; columns without a consensus quality value show blanks.
  Contig contig = MakeContig("AC*", {{"r", 1, "AC*"}});
  contig.mLineWidth = 5;
  contig.mTrimStart = -1;
  contig.mTrimEnd = -1;
  EXPECT_EQ(Print(contig, -1, 2), Row("Contig1", -1, "-----") + Row("r", -1, ".---.") + "\n");
  contig.mTrimStart = 0;
  contig.mTrimEnd = 6;
  contig.mConsensusQuality = MakeQuality({30, 31});
  const std::string text = Print(contig, 0, -1, true);
  EXPECT_EQ(text.substr(0, text.find("\n\n") + 2),
            Row("Contig1", 0, " A  C  *  -  . ") + Row("", 0, "30 31    -  .  ") + "\n");
}

TEST(AlignmentPrintout, EachPrintoutFlushesOnce) {
  const Contig contig = Example();
  for (int op = 0; op < 3; ++op) {
    testsupport::FlushCountingBuffer buffer;
    std::ostream os(&buffer);
    if (op == 0) contig.PrintAlignment(os, 0, -1);
    if (op == 1) contig.PrintAlignmentWithQuality(os, 0, -1);
    if (op == 2) contig.PrintBACTrimmedContig(os, -10);  // no BAC trim: nothing written
    EXPECT_EQ(buffer.Flushes(), op == 2 ? 0 : 1) << op;
  }
}

// Every real file, the CRLF ones too, through the quality and trim steps of
// the Java road: the contig trims come from the forced full-length records,
// while many consensus quality lists are shorter. Nothing is read past a
// vector (the sanitizer build checks), and every block has its rows.
TEST(AlignmentPrintout, RealFilesPrintWithinTheirData) {
  for (const std::string& file : testsupport::FixtureFiles()) {
    AceFile ace;
    testsupport::StreamCapture err(std::cerr);
    testsupport::StreamCapture out(std::cout);
    testsupport::LoadAce(ace, testsupport::Fixture(file));
    ace.BuildReadHash();
    ace.CopyBQToQuality();
    ace.AddFakeQualityValues();
    ace.CalculateReadTrims(1);
    ace.CalculateBACContigTrims(20);
    for (Contig& contig : ace) {
      contig.mLineWidth = 60;
      const std::string plain = Print(contig, 0, -1);
      const std::string quality = Print(contig, 0, -1, true);
      const std::size_t blocks = contig.size() == 0 ? 1 : (contig.size() + 59) / 60;
      const std::size_t rows = contig.mReads.size() + 2;  // consensus, reads, empty line
      EXPECT_EQ(static_cast<std::size_t>(std::count(plain.begin(), plain.end(), '\n')),
                blocks * rows)
          << file << " " << contig.mName;
      EXPECT_EQ(static_cast<std::size_t>(std::count(quality.begin(), quality.end(), '\n')),
                blocks * (2 * contig.mReads.size() + 5))
          << file << " " << contig.mName;
      std::ostringstream fasta;
      contig.PrintBACTrimmedContig(fasta, 0);
      std::ostringstream block;
      contig.WriteAce(block);
    }
  }
}
