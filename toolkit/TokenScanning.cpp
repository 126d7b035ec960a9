// The character classes and the whitespace-delimited token reader.
#include "ParseUtils.h"
#include "ScanPositions.h"

using parse_detail::IsScanStart;
using parse_detail::ToScanPosition;

const std::string gWS = " \t\n";
const std::string gNumbers = "1234567890";

std::string GetNextWSDelimitedString(const std::string& s, int start, int& next) {
  next = -1;
  if (!IsScanStart(s, start)) return std::string();
  const std::size_t a = s.find_first_not_of(gWS, static_cast<std::size_t>(start));
  if (a == std::string::npos) return std::string();
  const std::size_t b = s.find_first_of(gWS, a);
  if (b == std::string::npos) return s.substr(a);
  // Only the one whitespace character at b is passed over; the next call
  // skips any further run.
  next = ToScanPosition(b + 1);
  return s.substr(a, b - a);
}

std::string SplitNext(const std::string& s, int& pos) {
  return GetNextWSDelimitedString(s, pos, pos);
}

std::string NextString(const std::string& s, int& pos) {
  return GetNextWSDelimitedString(s, pos, pos);
}
