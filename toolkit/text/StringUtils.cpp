// Splitting, cutting, prefix and keyword searches, case changes.
#include <cctype>
#include <climits>

#include "ParseUtils.h"

// The result is {"", s} for an empty delimiter and stays empty when the delimiter never occurs;
// otherwise every field is kept, even empty ones, so "a,,b" split on "," gives "a", "", "b", and a
// trailing delimiter adds a final empty field.
void Split(const std::string& s, std::vector<std::string>& out, std::string delimiter) {
  out.clear();
  if (delimiter.empty()) {
    // Every position would match: report the one split at the start.
    out.emplace_back();
    out.push_back(s);
    return;
  }
  std::size_t p = s.find(delimiter);
  if (p == std::string::npos) return;  // no delimiter, no fields
  std::size_t pos = 0;
  while (p != std::string::npos) {
    out.push_back(s.substr(pos, p - pos));
    pos = p + delimiter.size();
    p = s.find(delimiter, pos);
  }
  out.push_back(s.substr(pos));
}

// Fields are numbered from 1, and n == 0 returns all of s; for "a:b:c" with n = 2 the loop finds
// ':' at 1 and fieldStart becomes 2, then fieldEnd is 3, so out is "b", while n = 4 fails on its
// third search and returns false.
bool CutString(const std::string& s, std::string& out, int n, char delimiter) {
  out.clear();
  if (n < 0) return false;
  if (n == 0) {
    out = s;
    return true;
  }
  // Field n lies between occurrence n - 1 (or the start) and occurrence n
  // (or the end).
  std::size_t fieldStart = 0;
  for (int field = 1; field < n; ++field) {
    const std::size_t p = s.find(delimiter, fieldStart);
    if (p == std::string::npos) return false;  // fewer than n - 1 occurrences
    fieldStart = p + 1;
  }
  const std::size_t fieldEnd = s.find(delimiter, fieldStart);
  out = s.substr(fieldStart,
                 fieldEnd == std::string::npos ? std::string::npos : fieldEnd - fieldStart);
  return true;
}

// Same result as CutString, including its false return and its cleared out.
bool Cut(const std::string& s, std::string& out, int n, char delimiter) {
  return CutString(s, out, n, delimiter);
}

bool StartsWith(const std::string& s, const char* text) {
  // A null text counts as a prefix of anything; compare stops at the end of s, so a text longer
  // than s never matches.
  return text == nullptr || s.compare(0, std::char_traits<char>::length(text), text) == 0;
}

bool StartsWith(const std::string& s, const std::string& text) {
  return s.compare(0, text.size(), text) == 0;
}

// Returns the index of the key whose match starts earliest, a tie going to the earlier key because
// of the strict <; when nothing matches, first stays -1 and the result is still 0, so callers test
// first rather than the return value.
int FindNextOf(const std::vector<std::string>& keys, const std::string& s, int start, int& first,
               int& last) {
  first = -1;
  last = -1;
  int result = 0;
  if (start < 0) return result;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const std::size_t a = s.find(keys[i], static_cast<std::size_t>(start));
    if (a == std::string::npos) continue;
    const long long keyLast =
        static_cast<long long>(a) + static_cast<long long>(keys[i].size()) - 1;
    if (a > static_cast<std::size_t>(INT_MAX) || keyLast > INT_MAX)
      continue;  // beyond the reach of int positions
    if (first == -1 || static_cast<int>(a) < first) {
      first = static_cast<int>(a);
      last = static_cast<int>(keyLast);
      result = static_cast<int>(i);
    }
  }
  return result;
}

bool GetNextKeyword(const std::vector<std::string>& keys, const std::string& s, int start,
                    int& next, std::string& keyword) {
  int first = -1;
  int last = -1;
  FindNextOf(keys, s, start, first, last);
  if (first == -1) {
    next = -1;
    return false;
  }
  // next points just past the matched key, ready to be passed back in as start.
  next = last + 1;
  keyword = s.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(last - first + 1));
  return true;
}

void GetRemainderAfter(const char* key, const std::string& s, std::string& out) {
  out.clear();
  if (key == nullptr || *key == '\0') return;
  const std::size_t p = s.find(key);
  // Only the first occurrence counts; a missing key and a key ending s both leave out empty.
  if (p != std::string::npos) out = s.substr(p + std::char_traits<char>::length(key));
}

void ToLowerCase(std::string& s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

void ToUpperCase(std::string& s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

void ShowHidden(const std::string& s, std::ostream& os) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Each character is written on its own line after its index, and the three whitespace
    // characters are shown by name.
    os << i << ':';
    switch (s[i]) {
      case ' ':
        os << "SPACE";
        break;
      case '\t':
        os << "TAB";
        break;
      case '\n':
        os << "NEWLINE";
        break;
      default:
        os << s[i];
        break;
    }
    os << std::endl;
  }
}
