/*
 * Checks the stream printers that pad a number, a three-decimal float or a string to a minimum
 * width, and the eight-digit local date stamp. Printed runs any of the printers into a string
 * stream and returns what it wrote. The date test computes the stamp itself just before and just
 * after the call, so that a date change between the calls still passes.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <ctime>
#include <sstream>
#include <string>

#include "PrintUtils.h"

namespace {

// Print is any callable taking a stream, a width and a value, so each printer function can be
// passed by name.
template <typename Print, typename Value>
std::string Printed(Print print, int width, const Value& value) {
  std::ostringstream os;
  print(os, width, value);
  return os.str();
}

std::string TodayStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  char text[16];
  // The "%Y%m%d" format gives year, month and day as eight digits in the local time zone.
  std::strftime(text, sizeof text, "%Y%m%d", &parts);
  return text;
}

}  // namespace

TEST(PaddedPrinting, NumbersAreRightAligned) {
  const struct {
    int width, value;
    const char* text;
  } cases[] = {
      {5, 42, "   42"},
      {1, 42, "42"},
      {2, 42, "42"},
      {0, 42, "42"},
      {-3, 42, "42"},
      {4, -7, "  -7"},
      {12, INT_MIN, " -2147483648"},
  };
  // Widths at or below the text's length, zero or negative, print the bare number; a number is
  // never cut to fit.
  for (const auto& c : cases)
    EXPECT_EQ(Printed(PrintSpacePaddedNum, c.width, c.value), c.text) << c.width << " " << c.value;
}

TEST(PaddedPrinting, FloatsHaveThreeDecimalsAndAreRightAligned) {
  const struct {
    int width;
    float value;
    const char* text;
  } cases[] = {
      {8, 1.5f, "   1.500"},  {0, 1.5f, "1.500"},  {3, 0.0f, "0.000"},
      {7, -2.25f, " -2.250"}, {6, 0.1f, " 0.100"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Printed(PrintSpacePaddedFloat, c.width, c.value), c.text)
        << c.width << " " << c.value;

  // FLT_MAX has 39 integer digits, which with the point and three decimals make 43 characters
  // despite width 2; the sign of -FLT_MAX makes 44, and NaN pads like any text.
  const std::string huge = Printed(PrintSpacePaddedFloat, 2, FLT_MAX);  // never cut
  EXPECT_EQ(huge.size(), 43u);
  EXPECT_EQ(huge.substr(0, 6), "340282");
  EXPECT_EQ(Printed(PrintSpacePaddedFloat, 5, -FLT_MAX).size(), 44u);
  EXPECT_EQ(Printed(PrintSpacePaddedFloat, 5, std::nanf("")), "  nan");
}

TEST(PaddedPrinting, StringsAreLeftAligned) {
  const struct {
    int width;
    const char* text;
    const char* printed;
  } cases[] = {
      {6, "abc", "abc   "}, {3, "abc", "abc"}, {2, "abc", "abc"},
      {0, "", ""},          {-5, "x", "x"},    {3, "", "   "},
  };
  // Padding goes on the right, so an empty string at width 3 gives three blanks.
  for (const auto& c : cases)
    EXPECT_EQ(Printed(PrintSpacePaddedString, c.width, std::string(c.text)), c.printed)
        << c.width << c.text;
}

TEST(DateStamp, TodayIsEightDigitsOfTheLocalDate) {
  const std::string before = TodayStamp();
  const std::string stamp = GetDateStamp();
  const std::string after = TodayStamp();
  EXPECT_EQ(stamp.size(), 8u);
  // Either bracketing stamp is accepted, in case the date changes between the calls.
  EXPECT_TRUE(stamp == before || stamp == after) << stamp;
}
