// Searching a stream for the next line that holds a key.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CLibraryAdditions.h"
#include "ParseUtils.h"
#include "RequireFixtures.h"
#include "ScratchFiles.h"

using Strings = std::vector<std::string>;

TEST(LineSearch, FindsTheNextMatchingLine) {
  std::istringstream is("AS 2 16\n\nCO c1 10\nBQ\nCO c2 20\n");
  std::string line;
  const std::string key = "CO";
  EXPECT_TRUE(GetNextLineContaining(is, key, line));
  EXPECT_EQ(line, "CO c1 10");
  EXPECT_TRUE(GetNextLineContaining(is, "CO", line));
  EXPECT_EQ(line, "CO c2 20");
  EXPECT_FALSE(GetNextLineContaining(is, "CO", line));
  EXPECT_EQ(line, "");
  EXPECT_TRUE(is.fail());
}

TEST(LineSearch, EndOfInputCases) {
  // The only line lacks the key and ends in LF.
  std::istringstream lf("AS 1 1\n");
  std::string line;
  EXPECT_FALSE(GetNextLineContaining(lf, "CO", line));
  EXPECT_EQ(line, "");

  // The last line holds the key and has no final LF.
  std::istringstream noLF("AS 1 1\nCO c1");
  EXPECT_TRUE(GetNextLineContaining(noLF, "CO", line));
  EXPECT_EQ(line, "CO c1");

  // The last line without LF lacks the key: the search stops on it.
  std::istringstream tail("AS\nxx");
  EXPECT_FALSE(GetNextLineContaining(tail, "CO", line));
  EXPECT_EQ(line, "xx");

  std::istringstream empty("");
  EXPECT_FALSE(GetNextLineContaining(empty, "CO", line));
  EXPECT_EQ(line, "");
}

TEST(LineSearch, StopsAfterAnOverlongLine) {
  std::istringstream is(std::string(kReadBufferSize + 10, 'A') + "\nCO c1\n");
  std::string line;
  EXPECT_FALSE(GetNextLineContaining(is, "CO", line));
  EXPECT_EQ(line.size(), kReadBufferSize - 1);
  EXPECT_TRUE(is.fail());
  EXPECT_FALSE(is.eof());

  // The cut text of that read is still tested.
  std::istringstream keyed("CO" + std::string(kReadBufferSize, 'A') + "\n");
  EXPECT_TRUE(GetNextLineContaining(keyed, "CO", line));
  EXPECT_TRUE(keyed.fail());
}

TEST(LineSearch, TwoKeys) {
  std::istringstream is("AS\nRD r1\nQA 1\nCO c\n");
  std::string line;
  EXPECT_TRUE(GetNextLineContaining(is, "QA", "CO", line));
  EXPECT_EQ(line, "QA 1");
  EXPECT_TRUE(GetNextLineContaining(is, "QA", "CO", line));
  EXPECT_EQ(line, "CO c");
  EXPECT_FALSE(GetNextLineContaining(is, "QA", "CO", line));
}

TEST(LineSearch, KeyListSetsTheKeyIndex) {
  std::istringstream is("AS\nxx BQ\nAF r1 U 1\nend\n");
  const Strings keys = {"AF", "BQ"};
  std::string line;
  int keyIndex = -5;
  EXPECT_TRUE(GetNextLineContaining(is, keys, line, keyIndex));
  EXPECT_EQ(line, "xx BQ");
  EXPECT_EQ(keyIndex, 1);
  EXPECT_TRUE(GetNextLineContaining(is, keys, line, keyIndex));
  EXPECT_EQ(line, "AF r1 U 1");
  EXPECT_EQ(keyIndex, 0);
  keyIndex = -5;
  EXPECT_FALSE(GetNextLineContaining(is, keys, line, keyIndex));
  EXPECT_EQ(keyIndex, 0);
}

TEST(LineSearch, FindsContigHeadersInARealFile) {
  if (testsupport::SkipWithoutFixtures()) return;
  const std::string path = testsupport::Fixture("biopython/contig1.ace");
  // Expected: every line of the file that starts a contig record.
  std::istringstream text(testsupport::ReadFile(path));
  Strings expected;
  for (std::string l; std::getline(text, l);)
    if (l.compare(0, 3, "CO ") == 0) expected.push_back(l);
  ASSERT_EQ(expected.size(), 2u);

  std::ifstream is(path);
  Strings found;
  std::string line;
  while (GetNextLineContaining(is, "CO ", line))
    if (StartsWith(line, "CO ")) found.push_back(line);
  EXPECT_EQ(found, expected);
}
