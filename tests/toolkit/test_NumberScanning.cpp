// Integer and decimal number scanners.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "ParseUtils.h"

TEST(NumberScanning, FindNextIntegerLocatesDigitRuns) {
  const struct {
    std::string s;
    int start, result, first, last;
  } cases[] = {
      {"ab12", 0, 0, 2, 3},   {"ab12cd", 0, 0, 2, 3}, {"7", 0, 0, 0, 0},
      {"12 34", 1, 0, 1, 1},  {"12 34", 2, 0, 3, 4},  {"abc", 0, -1, -1, -1},
      {"12", -1, -1, -1, -1}, {"12", 2, -1, -1, -1},  {"", 0, -1, -1, -1},
  };
  // First and last are inclusive indices of the digit run at or after start, and the search does
  // not back up: "12 34" from 1 finds only the "2". With no run, or start below zero or at the
  // end, the result and both indices are -1.
  for (const auto& c : cases) {
    int first = 99, last = 99;
    EXPECT_EQ(FindNextInteger(c.s, c.start, first, last), c.result) << c.s;
    EXPECT_EQ(first, c.first) << c.s;
    EXPECT_EQ(last, c.last) << c.s;
  }
}

TEST(NumberScanning, GetNextIntegerWalksALine) {
  const std::string s = "AS 12 345";
  int next = 0;
  // Passing next as both start and output walks the line: after "12" at indices 3-4, next is 5,
  // one past the last digit; after "345" it is 9, the string's size.
  EXPECT_EQ(GetNextInteger(s, next, next), 12);
  EXPECT_EQ(next, 5);
  EXPECT_EQ(GetNextInteger(s, next, next), 345);
  EXPECT_EQ(next, 9);
  EXPECT_EQ(GetNextInteger(s, next, next), 0);
  EXPECT_EQ(next, -1);
  // A -1 start reads nothing and keeps next at -1, so a loop can stop on it.
  EXPECT_EQ(GetNextInteger(s, next, next), 0);  // -1 passed back finds nothing
  EXPECT_EQ(next, -1);
}

TEST(NumberScanning, SignRules) {
  const struct {
    std::string s;
    int start, value, next;
  } cases[] = {
      {"x-7", 0, -7, 3}, {"-7", 1, -7, 2},  // the '-' may lie before start
      {"+7", 0, 7, 2},   {"- 7", 0, 7, 3}, {"10-20", 0, 10, 2},   {"10-20", 2, -20, 5},
      {"3.7", 0, 3, 1},  {"3.7", 1, 7, 3}, {"letters", 0, 0, -1},
  };
  // A '-' right before the first digit negates, even when it lies before start ("-7" from 1); a
  // blank between sign and digits drops the sign; a decimal point is only a separator, so "3.7"
  // gives 3, then 7.
  for (const auto& c : cases) {
    int next = 99;
    EXPECT_EQ(GetNextInteger(c.s, c.start, next), c.value) << c.s << " from " << c.start;
    EXPECT_EQ(next, c.next) << c.s << " from " << c.start;
  }
}

TEST(NumberScanning, OutOfRangeValuesClamp) {
  int next = 0;
  // Overflow clamps to INT_MAX, and negative overflow to -INT_MAX rather than INT_MIN; next still
  // moves past all 11 digits, and leading zeros do not keep the value in range.
  EXPECT_EQ(GetNextInteger("99999999999", 0, next), INT_MAX);
  EXPECT_EQ(next, 11);
  EXPECT_EQ(GetNextInteger("-99999999999", 0, next), -INT_MAX);
  EXPECT_EQ(GetNextInteger("2147483647", 0, next), INT_MAX);
  EXPECT_EQ(GetNextInteger("0002147483648", 0, next), INT_MAX);

  // The long reader holds 11-digit values exactly and clamps 30 nines to the long maximum.
  EXPECT_EQ(GetNextLong("99999999999", 0, next), 99999999999L);
  EXPECT_EQ(GetNextLong("-99999999999", 0, next), -99999999999L);
  EXPECT_EQ(GetNextLong(std::string(30, '9'), 0, next), std::numeric_limits<long>::max());
  EXPECT_EQ(next, 30);
}

TEST(NumberScanning, PositionEntryPoints) {
  const std::string s = "AF r1 U -12 9.5";
  int pos = 0;
  // In "AF r1 U -12 9.5" the first digit run is the "1" of "r1". After -12, pos is 11, one past
  // its last digit; pos 8 sits on the '-', so the float reader yields -12.
  EXPECT_EQ(NextInt(s, pos), 1);
  EXPECT_EQ(NextLong(s, pos), -12L);
  EXPECT_EQ(pos, 11);
  EXPECT_DOUBLE_EQ(NextDouble(s, pos), 9.5);
  EXPECT_EQ(pos, 15);
  pos = 8;
  EXPECT_FLOAT_EQ(NextFloat(s, pos), -12.0f);
}

TEST(NumberScanning, FindNextDoubleExtents) {
  const struct {
    std::string s;
    int first, last;
  } cases[] = {
      {"1.5", 0, 2},      {"1.", 0, 0}, {"1.x", 0, 0},       {".5", 1, 1}, {"2.5e-3 x", 0, 5},
      {"1E10", 0, 3},     {"1e", 0, 0}, {"2e word 9", 0, 8},  // the exponent digits need not be
                                                              // adjacent
      {"ab -3.25", 4, 7},
  };
  // A point counts only when digits follow ("1." ends at 0, ".5" starts at 1), and the sign is
  // outside the extents ("ab -3.25" starts at 4). An 'e' takes in the next digits even across
  // other text.
  for (const auto& c : cases) {
    int first = 99, last = 99;
    EXPECT_EQ(FindNextDouble(c.s, 0, first, last), 0) << c.s;
    EXPECT_EQ(first, c.first) << c.s;
    EXPECT_EQ(last, c.last) << c.s;
  }
  int first = 99, last = 99;
  EXPECT_EQ(FindNextDouble("none", 0, first, last), -1);
  EXPECT_EQ(first, -1);
  EXPECT_EQ(last, -1);
}

TEST(NumberScanning, GetNextDoubleValues) {
  const struct {
    std::string s;
    double value;
    int next;
  } cases[] = {
      {"1.5", 1.5, 3},        {"-2.5", -2.5, 4}, {"-25", -25.0, 3},     {"1e-5", 1e-5, 4},
      {"1.", 1.0, 1},         {".5", 5.0, 2},    {"2.5e-3", 0.0025, 6}, {"2e word 9", 2.0, 9},
      {"x 3.25E2", 325.0, 8}, {"none", 0.0, -1}, {"", 0.0, -1},
  };
  for (const auto& c : cases) {
    int next = 99;
    // Values follow those extents: ".5" reads as 5 and "1." leaves next on the point. "2e word 9"
    // yields 2 while next still moves past the 9.
    EXPECT_DOUBLE_EQ(GetNextDouble(c.s, 0, next), c.value) << c.s;
    EXPECT_EQ(next, c.next) << c.s;
  }
}

TEST(NumberScanning, GetAllNumbersAppends) {
  std::vector<int> ints = {9};
  // The return is the vector's new size, not the count found: {9} plus three values gives 4, and
  // input without digits leaves 4.
  EXPECT_EQ(GetAllIntegers("1 2 3", ints), 4);
  EXPECT_EQ(ints, (std::vector<int>{9, 1, 2, 3}));
  EXPECT_EQ(GetAllIntegers("no digits", ints), 4);
  EXPECT_EQ(GetAllIntegers("", ints), 4);
  ints.clear();
  EXPECT_EQ(GetAllIntegers("BS 1 -50 read", ints), 2);
  EXPECT_EQ(ints, (std::vector<int>{1, -50}));

  std::vector<double> doubles;
  // A field without a point, such as "3", is read as 3.0.
  EXPECT_EQ(GetAllDoubles("0.5 x -1.25 3", doubles), 3);
  EXPECT_EQ(doubles, (std::vector<double>{0.5, -1.25, 3.0}));
  EXPECT_EQ(GetAllDoubles("none", doubles), 3);
}

TEST(NumberScanning, IntsFromNulTerminatedLine) {
  // One value per field, whatever whitespace surrounds the fields.
  const struct {
    const char* line;
    std::vector<int> values;
  } cases[] = {
      {"", {}},
      {"   ", {}},
      {"30 31", {30, 31}},
      {"30 31 ", {30, 31}},
      {"30 31  ", {30, 31}},
      {" \t30\n\n31\t", {30, 31}},
      {"x 7 -3 +4", {0, 7, -3, 4}},
      {"\r5 99999999999 -99999999999", {5, INT_MAX, INT_MIN}},
  };
  // Each whitespace-separated field gives one value, a non-numeric field gives 0, and out-of-range
  // fields clamp as atoi does. Values are appended after the leading 1.
  for (const auto& c : cases) {
    // A writable copy, NUL included, is needed because the parser writes into the text.
    std::vector<char> buffer(c.line, c.line + std::strlen(c.line) + 1);
    std::vector<int> out = {1};
    GetIntsFromLine(buffer.data(), out);
    std::vector<int> expected = {1};
    expected.insert(expected.end(), c.values.begin(), c.values.end());
    EXPECT_EQ(out, expected) << '"' << c.line << '"';
  }
}

TEST(NumberScanning, IntsFromLineCutsTheCallersText) {
  char line[] = "10 20";
  std::vector<int> out;
  // The blank ending the first field is overwritten with a NUL, so the caller's array now reads
  // "10".
  GetIntsFromLine(line, out);
  EXPECT_STREQ(line, "10");  // the field end became a NUL
}

TEST(NumberScanning, IntsFromString) {
  const struct {
    std::string line;
    std::vector<int> values;
  } cases[] = {
      {"30 31  ", {30, 31}}, {"", {}},        {" \t\n", {}},
      {"\t7\n8", {7, 8}},    {"a 5", {0, 5}}, {"40\r 41", {40, 41}},
  };
  for (const auto& c : cases) {
    std::string line = c.line;
    std::vector<int> out;
    // This overload reads a std::string, treats \r as whitespace, and leaves the caller's text
    // unchanged.
    GetIntsFromLine(line, out);
    EXPECT_EQ(out, c.values) << '"' << c.line << '"';
    EXPECT_EQ(line, c.line);
  }
}
