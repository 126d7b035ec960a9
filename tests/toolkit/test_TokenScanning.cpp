// Whitespace-delimited tokens, content tests and whitespace strippers.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ParseUtils.h"

namespace {

// Every (token, next) pair of a walk from `start` until next < 0.
std::vector<std::pair<std::string, int>> Walk(const std::string& s, int start) {
  std::vector<std::pair<std::string, int>> steps;
  int next = start;
  do {
    // next serves as both the start and the output, as a caller walking a line would pass it.
    std::string token = GetNextWSDelimitedString(s, next, next);
    steps.emplace_back(token, next);
  } while (next >= 0);
  return steps;
}

using Steps = std::vector<std::pair<std::string, int>>;

}  // namespace

TEST(TokenScanning, ConstantStrings) {
  EXPECT_EQ(gWS, " \t\n");
  EXPECT_EQ(gNumbers, "1234567890");
}

// next is the index one past the single character after a token: CO ends at 1, so next is 3.
// Leading blanks are skipped within a call: AF at 2..3 gives 5, the second space, and the next
// call skips that space to reach x at 6 and gives 8. When the token ends the string, or nothing
// follows, next is -1.
TEST(TokenScanning, WalksALineTokenByToken) {
  // The last token of a line comes with next -1.
  EXPECT_EQ(Walk("CO name 12", 0), (Steps{{"CO", 3}, {"name", 8}, {"12", -1}}));
  // A trailing blank: the token is followed by a call that finds nothing.
  EXPECT_EQ(Walk("ab ", 0), (Steps{{"ab", 3}, {"", -1}}));
  // Runs of whitespace: only one character is passed over per call.
  EXPECT_EQ(Walk(" \tAF  x\n", 0), (Steps{{"AF", 5}, {"x", 8}, {"", -1}}));
  // A carriage return is part of a token.
  EXPECT_EQ(Walk("ab\r", 0), (Steps{{"ab\r", -1}}));
  // Starting mid-token gives the token's tail.
  EXPECT_EQ(Walk("CO name", 4), (Steps{{"ame", -1}}));
}

TEST(TokenScanning, NothingFoundGivesEmptyAndMinusOne) {
  for (const auto& [s, start] : std::vector<std::pair<std::string, int>>{
           {"   ", 0}, {"", 0}, {"abc", -1}, {"abc", 3}, {"abc", 100}}) {
    // Input that is only whitespace or empty, a negative start, and a start at or past the end all
    // give an empty token and next -1.
    int next = 99;
    EXPECT_EQ(GetNextWSDelimitedString(s, start, next), "") << '"' << s << "\" " << start;
    EXPECT_EQ(next, -1);
  }
}

TEST(TokenScanning, PositionEntryPoints) {
  std::string s = "RD read1 100";
  int pos = 0;
  // SplitNext and NextString move pos the way GetNextWSDelimitedString moves next, ending at -1
  // after the last token and staying there.
  EXPECT_EQ(SplitNext(s, pos), "RD");
  EXPECT_EQ(pos, 3);
  EXPECT_EQ(NextString(s, pos), "read1");
  EXPECT_EQ(pos, 9);
  EXPECT_EQ(NextString(s, pos), "100");
  EXPECT_EQ(pos, -1);
  EXPECT_EQ(SplitNext(s, pos), "");
  EXPECT_EQ(pos, -1);
}

TEST(ContentChecks, Contains) {
  const std::string s = "AS 2 16";
  const std::string empty;
  const std::string key = "2 1";
  EXPECT_TRUE(Contains(s, "AS"));
  EXPECT_TRUE(Contains(s, key));
  EXPECT_FALSE(Contains(s, "as"));  // case-sensitive
  // An empty needle is found in any string, even an empty one.
  EXPECT_TRUE(Contains(s, ""));
  EXPECT_TRUE(Contains(s, empty));
  EXPECT_TRUE(Contains(empty, ""));
  EXPECT_FALSE(Contains(empty, "A"));
}

TEST(ContentChecks, ContainsOnlyWS) {
  EXPECT_TRUE(ContainsOnlyWS(""));
  EXPECT_TRUE(ContainsOnlyWS(" \t\n "));
  // Only space, tab and newline, the characters of gWS, count as whitespace; a carriage return
  // does not.
  EXPECT_FALSE(ContainsOnlyWS(" \r"));
  EXPECT_FALSE(ContainsOnlyWS(" x "));
}

TEST(ContentChecks, ContainsOnlyDigits) {
  const struct {
    std::string s;
    int start, end;
    bool expected;
  } cases[] = {
      {"123", 0, 2, true},  {"12a", 0, 2, false},   {"12a", 0, 1, true}, {"a12", 1, 2, true},
      {"a12", 0, 2, false}, {"12a", 3, 5, true},    {"12a", 9, 9, true}, {"1a3", 2, 0, true},
      {"", 0, 0, true},     {"12a", 0, 100, false},
  };
  // end is inclusive, and only characters inside the string are checked. So 0..2 of 12a reaches
  // the a, while 3..5 and 9..9 lie past the end and the reversed range 2..0 checks nothing, which
  // lets all three pass.
  for (const auto& c : cases)
    EXPECT_EQ(ContainsOnlyDigits(c.s, c.start, c.end), c.expected)
        << c.s << " " << c.start << ".." << c.end;
}

TEST(ContentChecks, IsBaseAcceptsExactlyTwelveCharacters) {
  const std::string bases = "ACGTNXacgtnx";
  int count = 0;
  for (int c = -128; c < 128; ++c) {
    // Every char from -128 to 127 is tried, and negative ones, the bytes above 127 where char is
    // signed, must never count as bases.
    const bool expected = c > 0 && bases.find(static_cast<char>(c)) != std::string::npos;
    EXPECT_EQ(IsBase(static_cast<char>(c)), expected) << c;
    count += IsBase(static_cast<char>(c)) ? 1 : 0;
  }
  EXPECT_EQ(count, 12);
}

TEST(WhiteSpaceStripping, Strippers) {
  const struct {
    std::string in, leading, trailing, all;
  } cases[] = {
      {" \t A C\tG \n", "A C\tG \n", " \t A C\tG", "ACG"},
      {" \t \t", "", "", ""},
      {"", "", "", ""},
      {"x\r ", "x\r ", "x\r", "x\r"},  // a CR is no whitespace
      {"abc", "abc", "abc", "abc"},
  };
  // StripLeadingSpaces and StripTrailingSpace each trim one end, while StripWhiteSpace removes
  // whitespace everywhere, so A C\tG collapses to ACG.
  for (const auto& c : cases) {
    std::string s = c.in;
    StripLeadingSpaces(s);
    EXPECT_EQ(s, c.leading);
    s = c.in;
    StripTrailingSpace(s);
    EXPECT_EQ(s, c.trailing);
    s = c.in;
    StripWhiteSpace(s);
    EXPECT_EQ(s, c.all);
  }
}
