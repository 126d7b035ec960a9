// Tests on the content of a string or a character.
#include "AsciiClasses.h"
#include "ParseUtils.h"
#include "ScanPositions.h"

bool Contains(const std::string& s, const char* text) {
  // A missing text is the empty text, which every string contains.
  return text == nullptr || s.find(text) != std::string::npos;
}

bool Contains(const std::string& s, const std::string& text) {
  return s.find(text) != std::string::npos;
}

bool ContainsOnlyWS(const std::string& s) {
  for (const char c : s)
    if (!ascii::IsWhiteSpace(c)) return false;
  return true;
}

bool ContainsOnlyDigits(const std::string& s, int start, int end) {
  if (!scanpositions::IsScanStart(s, start)) return true;  // nothing at or after start to look at
  const std::size_t p = s.find_first_not_of(gNumbers, static_cast<std::size_t>(start));
  return p == std::string::npos || end < 0 || p > static_cast<std::size_t>(end);
}

bool IsBase(char c) {
  switch (c) {
    case 'A':
    case 'C':
    case 'G':
    case 'T':
    case 'N':
    case 'X':
    case 'a':
    case 'c':
    case 'g':
    case 't':
    case 'n':
    case 'x':
      return true;
    default:
      return false;
  }
}
