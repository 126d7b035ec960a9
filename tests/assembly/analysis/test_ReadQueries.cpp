// Matching bases, read-name tests, the trimmed consensus, window queries and
// aligned characters, on hand-made contigs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AceFile.h"
#include "HandMadeContig.h"

using testsupport::MakeContig;

namespace {

// Columns 0..5. Read m lies on columns 0..5 and runs two characters past the
// right end; read n starts two columns left of column 0.
Contig MatchingContig() { return MakeContig("AC*GTA", {{"m", 1, "aC*cTAAA"}, {"n", -1, "GGAC"}}); }

std::string AsString(const Sequence& s) { return std::string(s.begin(), s.end()); }

}  // namespace

TEST(MatchingBases, CountsCaseInsensitiveAgreementAtNonPadColumns) {
  const Contig contig = MatchingContig();
  EXPECT_EQ(contig.GetMatchingBases(0), 4);  // a/A, C/C, T/T, A/A; */* and c/G do not match
  EXPECT_EQ(contig.GetMatchingBases(1), 2);  // the two characters on columns 0 and 1
  EXPECT_EQ(contig.GetMatchingBases(-1), 0);
  EXPECT_EQ(contig.GetMatchingBases(2), 0);
}

TEST(MatchingBases, TrimmedCountKeepsToBothTheContigAndTheReadTrim) {
  Contig contig = MatchingContig();
  contig.mReadTrimStart = {0, 3};
  contig.mReadTrimEnd = {3, 3};
  struct Case {
    int trimStart, trimEnd, expectedM, expectedN;
  };
  const std::vector<Case> cases{
      {1, 4, 1, 1},    // m: columns 1..3 give C/C only; n: offset 3 on column 1
      {-5, 20, 2, 1},  // columns outside the consensus are skipped
      {-1, -1, 0, 0},  // no contig trim
      {4, 1, 0, 0},    // start after end
  };
  for (const Case& c : cases) {
    contig.mTrimStart = c.trimStart;
    contig.mTrimEnd = c.trimEnd;
    EXPECT_EQ(contig.GetMatchingBasesTrimmed(0), c.expectedM) << c.trimStart << ".." << c.trimEnd;
    EXPECT_EQ(contig.GetMatchingBasesTrimmed(1), c.expectedN) << c.trimStart << ".." << c.trimEnd;
  }
  contig.mTrimStart = 0;
  contig.mTrimEnd = 5;
  contig.mReadTrimEnd.pop_back();  // read n has no trim entries
  EXPECT_EQ(contig.GetMatchingBasesTrimmed(1), 0);
  EXPECT_EQ(contig.GetMatchingBasesTrimmed(7), 0);
}

TEST(ReadNames, SubstringTestsOverAllReads) {
  const Contig contig =
      MakeContig("ACGT", {{"gnl|ti|7", 1, "A"}, {"gnl|ti|8", 1, "A"}, {"K26-217c", 1, "A"}});
  EXPECT_EQ(contig.CountReadsMatching("gnl|ti|"), 2);
  EXPECT_EQ(contig.CountReadsMatching("GNL"), 0);  // case-sensitive
  EXPECT_EQ(contig.CountReadsMatching(""), 3);
  EXPECT_FALSE(contig.AllReadsMatch("gnl"));
  EXPECT_TRUE(contig.AllReadsMatch(""));
  EXPECT_TRUE(contig.NoReadsMatch("xyz"));
  EXPECT_FALSE(contig.NoReadsMatch("217"));

  const Contig empty;
  EXPECT_TRUE(empty.AllReadsMatch("a"));
  EXPECT_TRUE(empty.NoReadsMatch("a"));
}

TEST(TrimmedDepadded, AppendsTheNonPadCharactersOfTheTrimmedRange) {
  Contig contig = MakeContig("GA*C-GT", {});
  contig.mDescription = "assembled";
  struct Case {
    int trimStart, trimEnd;
    std::string expected;
  };
  const std::vector<Case> cases{
      {1, 5, "TTAC-G"},  // '-' is appended like a base
      {-3, 100, "TTGAC-GT"},
      {-1, -1, "TT"},
  };
  for (const Case& c : cases) {
    contig.mTrimStart = c.trimStart;
    contig.mTrimEnd = c.trimEnd;
    Sequence out = testsupport::MakeSequence("TT", "old name");
    contig.GetTrimmedDepadded(out);
    EXPECT_EQ(AsString(out), c.expected);
    EXPECT_EQ(out.mName, "Contig1");
    EXPECT_EQ(out.mDescription, "assembled");
  }
}

namespace {

// Columns 0..9. "first" has its first character on column 2 and the rest on
// 3..6; "second" has its first on column 0 and the rest on 1..2; "third" has
// its first on column 6 and the rest on 7..9.
Contig WindowContig() {
  return MakeContig("ACGTACGTAC",
                    {{"first", 3, "xAGTa"}, {"second", 1, "ACG"}, {"third", 7, "CXtA"}});
}

}  // namespace

TEST(WindowQueries, AReadsFirstCharacterNeverPlacesItInAWindow) {
  const Contig contig = WindowContig();
  struct Case {
    int from, to;
    std::vector<std::string> names;
  };
  const std::vector<Case> cases{
      {0, 10, {"first", "second", "third"}},
      {2, 3, {"second"}},  // first's first character alone on column 2
      {6, 7, {"first"}},   // third's first character alone on column 6
      {0, 1, {}},          // second's first character alone
      {-100, 100, {"first", "second", "third"}},
      {5, 5, {}},
      {7, 3, {}},
  };
  for (const Case& c : cases) {
    const std::string window = std::to_string(c.from) + ".." + std::to_string(c.to);
    ASSERT_EQ(contig.GetNumReadsInWindow(c.from, c.to), static_cast<int>(c.names.size())) << window;
    for (std::size_t k = 0; k < c.names.size(); ++k)
      EXPECT_EQ(contig.GetWindowReadName(c.from, c.to, static_cast<int>(k)), c.names[k]) << window;
    EXPECT_EQ(contig.GetWindowReadName(c.from, c.to, static_cast<int>(c.names.size())),
              "NOT FOUND");
    EXPECT_EQ(contig.GetWindowReadName(c.from, c.to, -1), "NOT FOUND");
  }
  EXPECT_EQ(contig.CalcCoverage(0), 1);  // the column count does include first characters
}

TEST(WindowQueries, AlignedCharactersShowOneCharacterOrABlankPerOverlappingRead) {
  const Contig contig = WindowContig();
  EXPECT_EQ(contig.GetAlignedCharacters(0, 10, 2), " G ");  // first's first character is not shown
  EXPECT_EQ(contig.GetAlignedCharacters(0, 10, 8), "  t");
  EXPECT_EQ(contig.GetAlignedCharacters(0, 10, 4), "G  ");
  EXPECT_EQ(contig.GetAlignedCharacters(6, 7, 9), " ");  // the column need not lie in the window
  EXPECT_EQ(contig.GetAlignedCharacters(0, 1, 0), "");
  EXPECT_EQ(contig.GetAlignedCharacters(4, 4, 4), "");
}

TEST(AlignedCharacter, MarksEachCaseOfReadColumnAndTrim) {
  Contig contig = WindowContig();
  EXPECT_EQ(contig.GetAlignedCharacter(0, 3), '-');  // no trims computed: nothing lies inside one

  contig.mReadTrimStart = {1, -1};  // "third" has no trim entries
  contig.mReadTrimEnd = {4, -1};
  struct Case {
    int read, column;
    char expected;
  };
  const std::vector<Case> cases{
      {-1, 0, '#'}, {3, 0, '#'},  {3, 10, '#'},  // the read test comes first
      {0, 10, '@'}, {0, 11, '@'}, {0, 1, '.'},  {0, 7, '.'}, {0, -1, '.'},  // off the read
      {0, 2, '%'},                                                          // 'x' outside the trim
      {0, 3, 'A'},  {0, 5, 'T'},  {0, 6, 'a'},  // inside the trim, as stored
      {1, 0, '-'},  {1, 2, '-'},                // trim -1/-1
      {2, 7, '%'},  {2, 8, '-'},  {2, 6, '-'},  // no trim entries
  };
  for (const Case& c : cases)
    EXPECT_EQ(contig.GetAlignedCharacter(c.read, c.column), c.expected)
        << c.read << " @ " << c.column;
}
