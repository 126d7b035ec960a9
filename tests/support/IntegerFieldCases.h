// Lines of whitespace-separated integer fields for the tests of every reader
// of quality values: hand-made tricky lines with their values, random lines,
// and a plain reference conversion to check them against.
#pragma once

#include <climits>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace testsupport {

// The value of each run of characters other than blank, TAB and LF, as
// strtol reads it in base 10 from the run's own text, clamped to the int range.
inline std::vector<int> StrtolFieldValues(const std::string& text) {
  const char* const kWhiteSpace = " \t\n";
  std::vector<int> values;
  std::size_t first = 0;
  while ((first = text.find_first_not_of(kWhiteSpace, first)) != std::string::npos) {
    std::size_t end = text.find_first_of(kWhiteSpace, first);
    if (end == std::string::npos) end = text.size();
    const long value = std::strtol(text.substr(first, end - first).c_str(), nullptr, 10);
    values.push_back(value > INT_MAX   ? INT_MAX
                     : value < INT_MIN ? INT_MIN
                                       : static_cast<int>(value));
    first = end;
  }
  return values;
}

struct FieldLine {
  std::string text;
  std::vector<int> values;
};

// Signs, non-numeric fields, over-long numbers, CR/VT/FF, trailing blanks and
// empty lines, with the values that belong to them.
inline const std::vector<FieldLine>& TrickyFieldLines() {
  static const std::vector<FieldLine> lines = {
      {"", {}},
      {" \t ", {}},
      {"30 31", {30, 31}},
      {"30 31 ", {30, 31}},
      {"30 31  \t", {30, 31}},
      {"\t 7\t\t8  ", {7, 8}},
      {" 1\n2 ", {1, 2}},
      {"0 9 10 99 100 007 1234", {0, 9, 10, 99, 100, 7, 1234}},
      {"-5 +7 -0 +0 -12 +345", {-5, 7, 0, 0, -12, 345}},
      {"- + +-3 -+3 --3 - 5", {0, 0, 0, 0, 0, 0, 5}},
      {"3-4 12x 1x x12 0x1F 1.5 .5 1e5", {3, 12, 1, 0, 0, 1, 0, 1}},
      {"abc -x 9abc", {0, 0, 9}},
      {"\r5 \v6 \f7 \r\v\f-8 \r+9 \r\r10", {5, 6, 7, -8, 9, 10}},
      {"5\r 6\v 7\f 1\r2 \r", {5, 6, 7, 1, 0}},
      {"\r \v\f \r- -\r4", {0, 0, 0, 0}},
      {"1\x80 \xff"
       "2 \xa0"
       "3",
       {1, 0, 0}},
      {"2147483647 2147483648 -2147483648 -2147483649", {INT_MAX, INT_MAX, INT_MIN, INT_MIN}},
      {"99999999999 -99999999999 00000000000000000000042", {INT_MAX, INT_MIN, 42}},
      {"123456789012345678901234567890 -123456789012345678901234567890", {INT_MAX, INT_MIN}},
  };
  return lines;
}

// A random line built from the pieces that make fields tricky: short and
// long digit runs, signs, CR/VT/FF, blanks, TABs and LFs, letters, bytes above
// 127 and, when `withNul`, NULs.
inline std::string RandomFieldLine(std::mt19937& random, bool withNul) {
  static const char* const kPieces[] = {
      " ", " ", " ", "\t", "\n", "\r", "\v", "\f", "-", "+", "x", ".", "\xa0",
  };
  constexpr int kPieceCount = sizeof kPieces / sizeof kPieces[0];
  std::uniform_int_distribution<int> kind(0, 2 * kPieceCount);
  std::uniform_int_distribution<int> pieces(0, 30);
  std::uniform_int_distribution<int> shortRun(1, 3);
  std::uniform_int_distribution<int> longRun(4, 25);
  std::uniform_int_distribution<int> digit(0, 9);
  std::string line;
  for (int n = pieces(random); n > 0; --n) {
    const int k = kind(random);
    if (k < kPieceCount) {
      line += kPieces[k];
    } else if (k == kPieceCount && withNul) {
      line += '\0';
    } else {
      const int length = k % 8 == 0 ? longRun(random) : shortRun(random);
      for (int i = 0; i < length; ++i) line += static_cast<char>('0' + digit(random));
    }
  }
  return line;
}

// The text of `line`, written with a line feed behind it, as the line
// readers hand it over: up to its first NUL (where a line read into a C
// buffer ends), and without a CR right before the line feed, which belongs
// to the line end.
inline std::string SeenByLineReaders(const std::string& line) {
  std::string seen = line.c_str();
  if (seen.size() == line.size() && !seen.empty() && seen.back() == '\r') seen.pop_back();
  return seen;
}

// Lines for the line readers, each written with a line feed behind it: the
// tricky lines, then `count` random lines without LF, each with the values
// of the text that the readers see.
inline std::vector<FieldLine> ReaderFieldLines(unsigned seed, int count) {
  std::vector<FieldLine> lines = TrickyFieldLines();
  for (FieldLine& line : lines) {
    if (SeenByLineReaders(line.text) != line.text)
      line.values = StrtolFieldValues(SeenByLineReaders(line.text));
  }
  std::mt19937 random(seed);
  for (int i = 0; i < count; ++i) {
    std::string text = RandomFieldLine(random, /*withNul=*/true);
    for (char& c : text)
      if (c == '\n') c = ' ';
    lines.push_back({text, StrtolFieldValues(SeenByLineReaders(text))});
  }
  return lines;
}

}  // namespace testsupport
