// The alignment printouts, without and with qualities: block layout, cells,
// the block loop, and that they stay inside their data on real files; the
// same text as rows built whole give, and rows of any width written without
// holding one.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "AceFile.h"
#include "AllocationLimit.h"
#include "HandMadeContig.h"
#include "OutputCapture.h"
#include "RandomContig.h"
#include "RequireFixtures.h"
#include "ScratchFiles.h"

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

// The printouts as their rules state them, each row built whole.
namespace plain {

std::string RowStart(const std::string& name, std::int64_t number) {
  const std::string digits = std::to_string(number);
  return name + std::string(name.size() < 16 ? 16 - name.size() : 0, ' ') +
         std::string(digits.size() < 7 ? 7 - digits.size() : 0, ' ') + digits + " ";
}

bool InTrim(std::int64_t i, std::int64_t first, std::int64_t last) {
  return first <= i && i <= last;
}

char ConsensusCell(const Contig& c, std::int64_t i) {
  if (InTrim(i, c.mTrimStart, c.mTrimEnd) && i >= 0 && i < c.size()) return c[i];
  return i > c.size() ? '.' : '-';
}

char ReadCell(const Contig& c, std::size_t r, std::int64_t k) {
  const Sequence& read = c.mReads[r];
  if (k < 0 || k >= static_cast<std::int64_t>(read.size())) return '.';
  const bool trimmed = r < c.mReadTrimStart.size() && r < c.mReadTrimEnd.size();
  if (trimmed && InTrim(k, c.mReadTrimStart[r], c.mReadTrimEnd[r])) return read[k];
  return read[k] == 'X' || read[k] == 'x' ? '%' : '-';
}

std::int64_t Shift(const Contig& c, std::size_t r) {
  return (r < c.mAlignStart.size() ? c.mAlignStart[r] : 1) - 1;
}

std::string Print(const Contig& c, int start, int end, bool withQuality) {
  const std::int64_t last = end < 0 ? c.size() - 1 : end;
  const std::int64_t width = std::max(c.mLineWidth, 1);
  auto cell = [withQuality](char x) {
    return withQuality ? std::string(" ") + x + " " : std::string(1, x);
  };
  std::string out;
  std::int64_t b = start;
  do {
    std::string row = RowStart(c.mName, b);
    for (std::int64_t i = b; i < b + width; ++i) row += cell(ConsensusCell(c, i));
    out += row + "\n";
    if (withQuality) {
      row = RowStart("", b);
      for (std::int64_t i = b; i < b + width; ++i) {
        const char shown = ConsensusCell(c, i);
        if (!InTrim(i, c.mTrimStart, c.mTrimEnd) || i < 0 || i >= c.size()) {
          row += std::string(1, shown) + "  ";
        } else if (static_cast<std::size_t>(i) < c.mConsensusQuality.size()) {
          const std::string value = std::to_string(c.mConsensusQuality[i]);
          row += value + std::string(value.size() < 3 ? 3 - value.size() : 0, ' ');
        } else {
          row += "   ";
        }
      }
      out += row + "\n\n";
    }
    for (std::size_t r = 0; r < c.mReads.size(); ++r) {
      const std::int64_t shift = Shift(c, r);
      row = RowStart(c.mReads[r].mName, b - shift);
      for (std::int64_t i = b; i < b + width; ++i) row += cell(ReadCell(c, r, i - shift));
      out += row + "\n";
      if (!withQuality) continue;
      row = std::string(24, ' ');
      for (std::int64_t i = b; i < b + width; ++i) {
        const std::int64_t k = i - shift;
        if (r < c.mReadQuality.size() && k >= 0 &&
            k < static_cast<std::int64_t>(c.mReadQuality[r].size())) {
          const int value = c.mReadQuality[r][k];
          row += (value <= 9 ? " " : "") + std::to_string(value) + " ";
        } else {
          row += "   ";
        }
      }
      out += row + "\n";
    }
    out += withQuality ? "\n\n" : "\n";
    b += width;
  } while (b < c.size() && b <= last);
  return out;
}

}  // namespace plain

// Takes the first `capacity` characters and fails at the next one.
class BoundedBuffer : public std::streambuf {
 public:
  explicit BoundedBuffer(std::size_t capacity) : mCapacity(capacity) {}
  const std::string& Text() const { return mText; }

 protected:
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    const std::size_t taken = std::min(static_cast<std::size_t>(n), mCapacity - mText.size());
    mText.append(s, taken);
    return static_cast<std::streamsize>(taken);
  }
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    if (mText.size() == mCapacity) return traits_type::eof();
    mText.push_back(traits_type::to_char_type(c));
    return c;
  }

 private:
  std::size_t mCapacity;
  std::string mText;
};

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

namespace {

// A fixture file streamed and given the Java road's quality and read trim
// steps, with no quality file: its messages are dropped.
void LoadWithJavaRoadQualities(AceFile& ace, const std::string& file) {
  testsupport::StreamCapture err(std::cerr);
  testsupport::StreamCapture out(std::cout);
  testsupport::LoadAce(ace, testsupport::Fixture(file));
  ace.BuildReadHash();
  ace.CopyBQToQuality();
  ace.AddFakeQualityValues();
  ace.CalculateReadTrims(1);
}

}  // namespace

// Every real file, the CRLF ones too, through the quality and trim steps of
// the Java road: the contig trims come from the forced full-length records,
// while many consensus quality lists are shorter. Nothing is read past a
// vector (the sanitizer build checks), and every block has its rows.
TEST(AlignmentPrintout, RealFilesPrintWithinTheirData) {
  if (testsupport::SkipWithoutFixtures()) return;
  for (const std::string& file : testsupport::FixtureFiles()) {
    AceFile ace;
    LoadWithJavaRoadQualities(ace, file);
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

// Real files and random contigs (lagging per-read arrays, reads past both
// ends, masked bases) give the text of rows built whole, in blocks of many
// widths and from many starts.
TEST(AlignmentPrintout, SameTextAsRowsBuiltWhole) {
  if (testsupport::SkipWithoutFixtures()) return;
  std::vector<Contig> contigs;
  for (const std::string& file : testsupport::FixtureFiles()) {
    AceFile ace;
    LoadWithJavaRoadQualities(ace, file);
    ace.CalculateContigTrims(20);
    for (int c = 0; c < std::min(ace.size(), 3); ++c) contigs.push_back(ace[c]);
  }
  std::mt19937 random(4242);
  for (int n = 0; n < 20; ++n) {
    Contig contig = testsupport::RandomContig(random, {60, 12, 10, true, false});
    contig.mTrimStart = static_cast<int>(random() % 30) - 5;
    contig.mTrimEnd = contig.mTrimStart + static_cast<int>(random() % 60);
    contigs.push_back(contig);
  }
  const std::size_t realContigs = contigs.size();
  contigs.push_back(Example());
  for (std::size_t n = 0; n < contigs.size(); ++n) {
    Contig& contig = contigs[n];
    // Narrow blocks on the small contigs only: they cost a row per column.
    const std::vector<int> widths =
        n < realContigs ? std::vector<int>{60, 1000} : std::vector<int>{1, 7, 60, 100};
    for (const int width : widths) {
      contig.mLineWidth = width;
      const int starts[] = {0, -3, contig.size() / 2, contig.size() + 5};
      for (const int start : starts) {
        const int end = start % 2 == 0 ? -1 : start + 2 * width;
        for (const bool withQuality : {false, true}) {
          ASSERT_EQ(Print(contig, start, end, withQuality),
                    plain::Print(contig, start, end, withQuality))
              << contig.mName << " width " << width << " start " << start << " quality "
              << withQuality;
        }
      }
    }
  }
}

// A width of 2^31 - 1 holds no row in memory: the cells go out as they come,
// with no allocation of even 4 MB, and the printout stops once its stream
// has failed.
TEST(AlignmentPrintout, RowsOfAnyWidthAreNotHeldWhole) {
  Contig contig = MakeContig("ACGT", {{"r", 3, "acgt"}});
  contig.mLineWidth = INT_MAX;
  for (const bool withQuality : {false, true}) {
    BoundedBuffer buffer(100000);
    std::ostream os(&buffer);
    testsupport::StreamCapture err(std::cerr);
    {
      testsupport::AllocationLimit limit(4u << 20);
      EXPECT_NO_THROW(withQuality ? contig.PrintAlignmentWithQuality(os, 0, -1)
                                  : contig.PrintAlignment(os, 0, -1));
    }
    EXPECT_EQ(err.Text(), "");
    // No contig trim: '-' up to the column equal to the length, '.' after.
    auto cell = [withQuality](char c) {
      return withQuality ? std::string(" ") + c + " " : std::string(1, c);
    };
    std::string expected = plain::RowStart("Contig1", 0);
    for (int i = 0; expected.size() < buffer.Text().size() + 3; ++i)
      expected += cell(i <= 4 ? '-' : '.');
    ASSERT_EQ(buffer.Text().size(), 100000u);
    EXPECT_EQ(buffer.Text(), expected.substr(0, buffer.Text().size())) << withQuality;
  }
}
