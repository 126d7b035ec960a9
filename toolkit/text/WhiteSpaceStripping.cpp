// In-place removal of whitespace (space, TAB, LF).
#include <algorithm>

#include "AsciiClasses.h"
#include "ParseUtils.h"
#include "ScanPositions.h"

void StripLeadingSpaces(std::string& s) {
  const std::size_t a = s.find_first_not_of(gWS);
  // A string of only whitespace is erased entirely.
  s.erase(0, a == std::string::npos ? s.size() : a);
}

void StripTrailingSpace(std::string& s) {
  const std::size_t b = s.find_last_not_of(gWS);
  s.erase(b == std::string::npos ? 0 : b + 1);
}

void StripWhiteSpace(std::string& s) {
  // Unlike the two above, this removes whitespace anywhere in s, not just at its ends.
  s.erase(std::remove_if(s.begin(), s.end(), ascii::IsWhiteSpace), s.end());
}
