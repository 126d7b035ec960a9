// ASCII character classes and case conversions. The library's text is bytes:
// whitespace is exactly blank, TAB and LF, and letters are only A-Z and a-z,
// whatever the locale says, so a byte above 127 is never a letter or a digit.
#pragma once

namespace ascii {

constexpr bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n'; }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool IsLetter(char c) { return IsUpper(c) || IsLower(c); }
constexpr char ToUpper(char c) { return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char ToLower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace ascii
