// The BAC-trimmed, depadded consensus as one FASTA record.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "AceFile.h"
#include "HandMadeContig.h"

namespace {

// 200 columns: ACGT repeated, with a pad at every column that is 7 mod 10.
std::string Consensus() {
  std::string s;
  for (int c = 0; c < 200; ++c) s += c % 10 == 7 ? '*' : "ACGT"[c % 4];
  return s;
}

std::string NonPads(const std::string& consensus, int from, int to) {
  std::string out;
  for (int c = from; c <= to; ++c)
    if (consensus[c] != '*') out += consensus[c];
  return out;
}

// The bases in lines of 50, the last one ended when it is not full.
std::string Lines(const std::string& bases) {
  std::string out;
  for (std::size_t at = 0; at < bases.size(); at += 50) out += bases.substr(at, 50) + "\n";
  return out;
}

}  // namespace

TEST(BACTrimmedFasta, RecordOfTheTrimmedNonPadBases) {
  const std::string consensus = Consensus();
  const std::string padless(200, 'C');
  struct Case {
    const char* what;
    const std::string& bases;
    int start, end, minLength;
    int expected;
  };
  const std::vector<Case> cases = {
      // The length test compares end - start (99 here), not the column count.
      {"span shorter than asked", padless, 10, 109, 100, 0},
      {"exactly 100 bases: two lines, no further line end", padless, 10, 109, 99, 100},
      {"120 bases: lines of 50, 50 and 20", padless, 0, 119, 0, 120},
      {"pads are left out", consensus, 5, 60, 10, 50},
      {"pads only: the header alone", consensus, 7, 7, 0, 0},
      {"no BAC trim", padless, -1, -1, -5, 0},
      {"a trim end past the consensus stops at its last column", padless, 150, 260, 0, 50},
  };
  for (const Case& c : cases) {
    Contig contig = testsupport::MakeContig(c.bases, {});
    contig.mName = "c1";
    contig.mDescription = "trimmed";
    contig.mBACTrimStart = c.start;
    contig.mBACTrimEnd = c.end;
    std::ostringstream os;
    EXPECT_EQ(contig.PrintBACTrimmedContig(os, c.minLength), c.expected) << c.what;
    const bool written = c.start >= 0 && c.end - c.start >= c.minLength;
    const std::string expected =
        written ? ">c1 trimmed\n" + Lines(NonPads(c.bases, c.start, std::min(c.end, 199))) : "";
    EXPECT_EQ(os.str(), expected) << c.what;
  }
}
