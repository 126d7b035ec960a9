// The integer-field scanner in each of its forms: over a std::string, over a
// C string, and through both GetIntsFromLine.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "IntegerFieldCases.h"
#include "IntegerFields.h"
#include "ParseUtils.h"

using testsupport::FieldLine;
using testsupport::RandomFieldLine;
using testsupport::StrtolFieldValues;
using testsupport::TrickyFieldLines;
using Values = std::vector<int>;

namespace {

// Collects, in order, every value the std::string overload hands its callback.
Values ScanString(const std::string& text) {
  Values values;
  integerfields::ForEachFieldValue(text, [&values](int value) { values.push_back(value); });
  return values;
}

Values ScanCString(const std::string& text) {
  Values values;
  // The C-string overload sees the text only up to its first NUL.
  integerfields::ForEachFieldValue(text.c_str(), [&values](int value) { values.push_back(value); });
  return values;
}

// GetIntsFromLine on a NUL-terminated copy of `text`; `cut` receives the copy
// afterwards, up to the text's first NUL.
Values IntsFromCString(const std::string& text, std::string& cut) {
  // The copy runs up to and including the first NUL, because GetIntsFromLine writes into its
  // buffer.
  std::vector<char> buffer(text.c_str(), text.c_str() + std::strlen(text.c_str()) + 1);
  Values values;
  GetIntsFromLine(buffer.data(), values);
  // size() - 1 drops the terminating NUL; NULs written inside the buffer stay in cut.
  cut.assign(buffer.data(), buffer.size() - 1);
  return values;
}

Values IntsFromString(const std::string& text) {
  Values values;
  GetIntsFromLine(text, values);
  return values;
}

// The text as GetIntsFromLine leaves it: the whitespace character behind each
// field turned into a NUL, every other character as it was.
std::string CutAtFieldEnds(std::string text) {
  // Space, tab and newline are the only separators.
  const char* const kWhiteSpace = " \t\n";
  std::size_t first = 0;
  while ((first = text.find_first_not_of(kWhiteSpace, first)) != std::string::npos) {
    const std::size_t end = text.find_first_of(kWhiteSpace, first);
    // A field running to the end has no whitespace behind it, so nothing is written.
    if (end == std::string::npos) break;
    text[end] = '\0';
    first = end + 1;
  }
  return text;
}

}  // namespace

TEST(IntegerFields, TrickyLinesGiveTheSameValuesInEveryForm) {
  for (const FieldLine& line : TrickyFieldLines()) {
    SCOPED_TRACE(testing::PrintToString(line.text));
    ASSERT_EQ(StrtolFieldValues(line.text), line.values);  // the table itself
    EXPECT_EQ(ScanString(line.text), line.values);
    EXPECT_EQ(ScanCString(line.text), line.values);
    EXPECT_EQ(IntsFromString(line.text), line.values);
    std::string cut;
    EXPECT_EQ(IntsFromCString(line.text, cut), line.values);
    // The buffer must differ from the input only by the NULs at field ends.
    EXPECT_EQ(cut, CutAtFieldEnds(line.text));
  }
}

TEST(IntegerFields, NulEndsACStringButIsAFieldCharacterOfAString) {
  const struct {
    std::string text;
    Values ofString;
    Values ofCString;
  } cases[] = {
      {std::string("5\0 7", 4), {5, 7}, {5}},
      {std::string("12\0003 4", 6), {12, 4}, {12}},
      {std::string("\0 8", 3), {0, 8}, {}},
      {std::string("9 \0", 3), {9, 0}, {9}},
  };
  // In a std::string a NUL belongs to its field, which yields the digits before it or 0 when none
  // come first; in a C string the scan ends there.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    EXPECT_EQ(ScanString(c.text), c.ofString);
    EXPECT_EQ(IntsFromString(c.text), c.ofString);
    EXPECT_EQ(ScanCString(c.text), c.ofCString);
    std::string cut;
    EXPECT_EQ(IntsFromCString(c.text, cut), c.ofCString);
  }
}

TEST(IntegerFields, RandomLinesMatchStrtolOnEachField) {
  // A fixed seed gives the same 200000 lines on every run.
  std::mt19937 random(1214);
  for (int i = 0; i < 200000; ++i) {
    const std::string text = RandomFieldLine(random, /*withNul=*/true);
    // Constructing from c_str() keeps only the text before the first NUL.
    const std::string cString = text.c_str();  // up to the first NUL
    // Each field parsed with strtol is the reference for all four forms.
    const Values expected = StrtolFieldValues(text);
    const Values expectedUpToNul = StrtolFieldValues(cString);
    ASSERT_EQ(ScanString(text), expected) << testing::PrintToString(text);
    ASSERT_EQ(IntsFromString(text), expected) << testing::PrintToString(text);
    ASSERT_EQ(ScanCString(text), expectedUpToNul) << testing::PrintToString(text);
    std::string cut;
    ASSERT_EQ(IntsFromCString(text, cut), expectedUpToNul) << testing::PrintToString(text);
    // The buffer is checked against the cut made on the text before the NUL, since nothing after
    // it is touched.
    ASSERT_EQ(cut, CutAtFieldEnds(cString)) << testing::PrintToString(text);
  }
}
