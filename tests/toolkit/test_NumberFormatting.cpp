// Conversions between numbers and text.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <string>

#include "CLibraryAdditions.h"

// Each row must come out the same from both conversions, INT_MIN included, whose magnitude has no
// positive int counterpart.
TEST(NumberFormatting, IntegersInDecimal) {
  const struct {
    int value;
    const char* text;
  } cases[] = {
      {0, "0"}, {7, "7"}, {-42, "-42"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(itoa(c.value), c.text);
    EXPECT_EQ(itostring(c.value), c.text);
  }
}

TEST(NumberFormatting, FloatsInFixedNotation) {
  // The default format is printf-style fixed notation with six decimals, so 0.1f prints as
  // "0.100000" rather than its nearest float digits.
  EXPECT_EQ(ftoa(2.5f), "2.500000");
  EXPECT_EQ(ftostring(2.5f), "2.500000");
  EXPECT_EQ(ftoa(-0.125f), "-0.125000");
  EXPECT_EQ(ftoa(0.1f), "0.100000");
  // The widest float still fits: sign, 39 digits, the point and six decimals.
  EXPECT_EQ(ftoa(-FLT_MAX).size(), 47u);
}

TEST(NumberFormatting, FloatsWithCallerFormat) {
  EXPECT_EQ(ftoa(2.5f, "%.2f"), "2.50");
  EXPECT_EQ(ftoa(1.0f, "x=%g!"), "x=1!");
  // Literal text around the conversion is kept ("x=%g!" gives "x=1!"), and in the cut below, "1.0"
  // would sit at the far right of a 70000-wide field, so the kept first 65535 characters are all
  // padding.
  EXPECT_EQ(ftoa(2.5f, "%8.1f"), "     2.5");
  // Output longer than the limit is cut, never overrun.
  EXPECT_EQ(ftoa(1.0f, "%70000.1f"), std::string(65535, ' '));
}

TEST(NumberFormatting, AtoiReadsTheLeadingNumber) {
  const struct {
    std::string text;
    int value;
  } cases[] = {
      {"  \t42abc", 42},
      {"-17", -17},
      {"+8", 8},
      {"letters", 0},
      {"", 0},
      {"- 5", 0},
      {"99999999999", INT_MAX},
      {"-99999999999", INT_MIN},
      {"\r\v\f 3", 3},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
  };
  // Leading whitespace, including \r, \v and \f, is skipped; a sign must touch the digits ("- 5"
  // gives 0); values past the int range clamp to INT_MAX or INT_MIN.
  for (const auto& c : cases) EXPECT_EQ(atoi(c.text), c.value) << "text: " << c.text;
}

TEST(NumberFormatting, SprintfIsBoundedBySize) {
  std::string out = "old";
  // The result replaces the old text rather than being appended to it.
  sprintf(100, out, "%s-%d", "abc", 12);
  EXPECT_EQ(out, "abc-12");

  // Size counts the terminator as snprintf does, so 4 keeps 3 characters.
  sprintf(4, out, "%s", "0123456789");
  EXPECT_EQ(out, "012");  // size includes the terminator

  sprintf(1, out, "%d", 5);
  EXPECT_EQ(out, "");

  // Sizes of zero or below still empty the output string.
  out = "old";
  sprintf(0, out, "%d", 5);
  EXPECT_EQ(out, "");
  out = "old";
  sprintf(-3, out, "%d", 5);
  EXPECT_EQ(out, "");
}

TEST(NumberFormatting, SprintfStopsAtFirstNul) {
  std::string out;
  // The %c of 0 puts a NUL in the formatted text, and the string is taken only up to it, dropping
  // "de".
  sprintf(20, out, "ab%cde", 0);
  EXPECT_EQ(out, "ab");
}
