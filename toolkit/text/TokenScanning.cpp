// The character classes and the whitespace-delimited token reader.
#include "AsciiClasses.h"
#include "ParseUtils.h"
#include "ScanPositions.h"

using scanpositions::IsScanStart;
using scanpositions::ToScanPosition;

const std::string gWS = " \t\n";
const std::string gNumbers = "1234567890";

std::string_view NextWSDelimitedView(const std::string& s, int start, int& next) {
  next = -1;
  if (!IsScanStart(s, start)) return {};
  // The scans of gWS, written out: these run over every record line.
  const char* const end = s.data() + s.size();
  const char* a = s.data() + start;
  while (a < end && ascii::IsWhiteSpace(*a)) ++a;
  if (a == end) return {};
  const char* b = a;
  while (b < end && !ascii::IsWhiteSpace(*b)) ++b;
  // Only the one whitespace character at b is passed over; the next call
  // skips any further run.
  if (b < end) next = ToScanPosition(static_cast<std::size_t>(b - s.data()) + 1);
  return std::string_view(a, static_cast<std::size_t>(b - a));
}

std::string GetNextWSDelimitedString(const std::string& s, int start, int& next) {
  return std::string(NextWSDelimitedView(s, start, next));
}

std::string SplitNext(const std::string& s, int& pos) {
  return GetNextWSDelimitedString(s, pos, pos);
}

std::string NextString(const std::string& s, int& pos) {
  return GetNextWSDelimitedString(s, pos, pos);
}
