// Integer and decimal number scanners.
#include <locale.h>

#include <climits>
#include <clocale>
#include <cstdlib>
#include <limits>

#include "AsciiClasses.h"
#include "IntegerFields.h"
#include "ParseUtils.h"
#include "ScanPositions.h"

using ascii::IsDigit;
using scanpositions::IsScanStart;
using scanpositions::ToScanPosition;

namespace {

// Value of the digit run s[first..last], saturating at the largest T.
template <typename T>
T DigitRunValue(const std::string& s, int first, int last) {
  constexpr T kMax = std::numeric_limits<T>::max();
  T value = 0;
  for (int i = first; i <= last; ++i) {
    const T digit = s[static_cast<std::size_t>(i)] - '0';
    if (value > (kMax - digit) / 10) return kMax;
    value = value * 10 + digit;
  }
  return value;
}

bool IsNegated(const std::string& s, int first) {
  return first > 0 && s[static_cast<std::size_t>(first) - 1] == '-';
}

template <typename T>
T ScanInteger(const std::string& s, int start, int& next) {
  int first = -1;
  int last = -1;
  if (FindNextInteger(s, start, first, last) != 0) {
    next = -1;
    return 0;
  }
  next = last + 1;
  const T value = DigitRunValue<T>(s, first, last);
  return IsNegated(s, first) ? -value : value;
}

// The decimal conversion of a number's text, independent of the process
// locale (a host application may have set one with a ',' decimal point).
double ReadDecimal(const std::string& text) {
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
  if (cLocale == nullptr) return std::strtod(text.c_str(), nullptr);
  return strtod_l(text.c_str(), nullptr, cLocale);
}

// Appends every value that `scan` finds, walking `s` from its start.
template <typename T>
int AppendEveryNumber(const std::string& s, std::vector<T>& out,
                      T (*scan)(const std::string&, int, int&)) {
  int next = 0;
  do {
    const T value = scan(s, next, next);
    if (next >= 0) out.push_back(value);
  } while (next > 0);
  return static_cast<int>(out.size());
}

}  // namespace

int FindNextInteger(const std::string& s, int start, int& first, int& last) {
  first = -1;
  last = -1;
  if (!IsScanStart(s, start)) return -1;
  const std::size_t f = s.find_first_of(gNumbers, static_cast<std::size_t>(start));
  if (f == std::string::npos || ToScanPosition(f) < 0) return -1;
  const std::size_t g = s.find_first_not_of(gNumbers, f);
  const std::size_t end = (g == std::string::npos) ? s.size() : g;
  const int lastPosition = ToScanPosition(end - 1);
  // A run reaching past the int positions cannot be reported.
  if (lastPosition < 0 || lastPosition == INT_MAX) return -1;
  first = static_cast<int>(f);
  last = lastPosition;
  return 0;
}

int GetNextInteger(const std::string& s, int start, int& next) {
  return ScanInteger<int>(s, start, next);
}

long GetNextLong(const std::string& s, int start, int& next) {
  return ScanInteger<long>(s, start, next);
}

int NextInt(const std::string& s, int& pos) { return GetNextInteger(s, pos, pos); }

long NextLong(const std::string& s, int& pos) { return GetNextLong(s, pos, pos); }

int FindNextDouble(const std::string& s, int start, int& first, int& last) {
  if (FindNextInteger(s, start, first, last) != 0) return -1;
  // Positions near INT_MAX cannot be extended without overflowing.
  if (last > INT_MAX - 3) return 0;
  const int length = ToScanPosition(s.size());
  auto charAt = [&s](int i) { return s[static_cast<std::size_t>(i)]; };

  // Fraction: a '.' directly followed by a digit.
  if (length >= 0 && last + 2 < length && charAt(last + 1) == '.' && IsDigit(charAt(last + 2))) {
    int runFirst = -1;
    int runLast = -1;
    FindNextInteger(s, last + 2, runFirst, runLast);
    last = runLast;
  }
  // Exponent: an 'e' or 'E', then the next run of digits wherever it stands.
  if (length >= 0 && last + 1 < length && (charAt(last + 1) == 'e' || charAt(last + 1) == 'E')) {
    int runFirst = -1;
    int runLast = -1;
    if (FindNextInteger(s, last + 2, runFirst, runLast) == 0) last = runLast;
  }
  return 0;
}

double GetNextDouble(const std::string& s, int start, int& next) {
  int first = -1;
  int last = -1;
  if (FindNextDouble(s, start, first, last) != 0) {
    next = -1;
    return 0.0;
  }
  next = last + 1;
  const int from = IsNegated(s, first) ? first - 1 : first;
  return ReadDecimal(
      s.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(last - from + 1)));
}

double NextDouble(const std::string& s, int& pos) { return GetNextDouble(s, pos, pos); }

float NextFloat(const std::string& s, int& pos) {
  return static_cast<float>(GetNextDouble(s, pos, pos));
}

int GetAllIntegers(const std::string& s, std::vector<int>& out) {
  return AppendEveryNumber(s, out, GetNextInteger);
}

int GetAllDoubles(const std::string& s, std::vector<double>& out) {
  return AppendEveryNumber(s, out, GetNextDouble);
}

void GetIntsFromLine(char* line, std::vector<int>& out) {
  if (line == nullptr) return;
  const char* p = line;
  while (true) {
    p = integerfields::SkipWhiteSpace(p);
    if (*p == '\0') return;
    out.push_back(integerfields::TakeFieldValue(p, integerfields::NulTerminated{}));
    if (*p == '\0') return;
    // This form cuts the caller's text at each field's end: a caller that
    // needs the line afterwards keeps a copy.
    line[p - line] = '\0';
    ++p;
  }
}

void GetIntsFromLine(std::string line, std::vector<int>& out) {
  integerfields::ForEachFieldValue(line, [&out](int value) { out.push_back(value); });
}
