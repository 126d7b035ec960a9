// Text scanning and string utilities of the toolkit.
//
// Conventions shared by every function here:
// - whitespace is exactly space, TAB and LF (a CR is an ordinary character);
// - digits are '0'..'9';
// - positions are 0-based ints; a negative start, or one at or beyond the
//   end of the string, finds nothing; -1 means "not found";
// - scanners taking `start` and `next` set `next` to where the following scan
//   should begin, -1 when nothing was found. A whitespace-delimited token that
//   ends the string also comes with next -1: take the token, then test next.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// text/TokenScanning.cpp: the character sets and the token reader.

// " \t\n": the whitespace characters.
extern const std::string gWS;
// "1234567890": the digits.
extern const std::string gNumbers;

// The next run of non-whitespace at or after `start`.
std::string GetNextWSDelimitedString(const std::string& s, int start, int& next);
// The same run, as a view into `s`, for callers that keep no copy.
std::string_view NextWSDelimitedView(const std::string& s, int start, int& next);
// GetNextWSDelimitedString(s, pos, pos).
std::string SplitNext(const std::string& s, int& pos);
std::string NextString(const std::string& s, int& pos);

// text/NumberScanning.cpp: integer and decimal number scanners.

// Locates the next run of digits at or after `start`: 0 when found (with the
// positions of its first and last digit), -1 when not (both set to -1).
int FindNextInteger(const std::string& s, int start, int& first, int& last);
// Value of the next run of digits, negated when a '-' stands directly before
// it; 0 and next -1 when there is none. Values beyond the result type's range
// are clamped to its largest value (before the sign is applied).
int GetNextInteger(const std::string& s, int start, int& next);
long GetNextLong(const std::string& s, int start, int& next);
int NextInt(const std::string& s, int& pos);
long NextLong(const std::string& s, int& pos);

// Locates the next decimal number: digits, an optional '.' and digits, an
// optional exponent. 0 when found, -1 when not.
int FindNextDouble(const std::string& s, int start, int& first, int& last);
// Value of the next decimal number, with a directly preceding '-' as sign;
// 0 and next -1 when there is none.
double GetNextDouble(const std::string& s, int start, int& next);
double NextDouble(const std::string& s, int& pos);
float NextFloat(const std::string& s, int& pos);

// Append every integer (decimal number) of `s` to `out`, which is not
// cleared first; return the size of `out`.
int GetAllIntegers(const std::string& s, std::vector<int>& out);
int GetAllDoubles(const std::string& s, std::vector<double>& out);

// Append the value of every whitespace-separated field of a NUL-terminated
// line (one value per field; 0 for a field that is not a number). The field
// ends are overwritten with NULs, so the caller's text is cut into pieces.
void GetIntsFromLine(char* line, std::vector<int>& out);
// The same on a string, one value per token; `line` is left untouched.
void GetIntsFromLine(std::string line, std::vector<int>& out);

// text/ContentChecks.cpp: tests on the content of a string or a character.
// A null text counts as the empty one, which every string contains.
bool Contains(const std::string& s, const char* text);
bool Contains(const std::string& s, const std::string& text);
bool ContainsOnlyWS(const std::string& s);
// No character other than a digit at positions start..end; true when start
// lies outside `s`, and for any negative end.
bool ContainsOnlyDigits(const std::string& s, int start, int end);
// One of A, C, G, T, N, X in either case.
bool IsBase(char c);

// text/WhiteSpaceStripping.cpp: whitespace removed in place.
void StripLeadingSpaces(std::string& s);
void StripTrailingSpace(std::string& s);
void StripWhiteSpace(std::string& s);

// text/StringUtils.cpp: splitting, cutting, prefix and keyword searches,
// case changes.

// Replaces `out` by the fields of `s` between occurrences of `delimiter`;
// a string without the delimiter has no fields, and an empty delimiter
// gives two: the empty text and `s`.
void Split(const std::string& s, std::vector<std::string>& out, std::string delimiter);
// Field `n` (1-based) of `s` split on `delimiter` (the last field runs to
// the end). n = 0 gives the whole of `s`. False, with `out` empty, for n < 0
// or when `s` has fewer than n - 1 delimiters.
bool CutString(const std::string& s, std::string& out, int n, char delimiter);
bool Cut(const std::string& s, std::string& out, int n, char delimiter);
// A null text counts as the empty one.
bool StartsWith(const std::string& s, const char* text);
bool StartsWith(const std::string& s, const std::string& text);

// Index of the key occurring earliest in `s` at or after `start` (ties go to
// the earlier key) with its first and last position. When no key occurs the
// result is 0 and `first` is -1: test `first`, not the result.
int FindNextOf(const std::vector<std::string>& keys, const std::string& s, int start, int& first,
               int& last);
// The earliest key at or after `start` as text, `next` just after it; false,
// with next -1 and `keyword` as it was, when none occurs.
bool GetNextKeyword(const std::vector<std::string>& keys, const std::string& s, int start,
                    int& next, std::string& keyword);
// The text of `s` after the first occurrence of `key`, or empty (also for a
// null or empty key).
void GetRemainderAfter(const char* key, const std::string& s, std::string& out);

void ToLowerCase(std::string& s);
void ToUpperCase(std::string& s);
// One line "<index>:<char>" per character, naming SPACE, TAB and NEWLINE.
void ShowHidden(const std::string& s, std::ostream& os);

// text/LineSearch.cpp: reading lines with GetLine until one contains the
// key(s), or the input ends or fails. The result is whether the last line
// read passed; `line` holds it.

bool GetNextLineContaining(std::istream& is, const std::string& key, std::string& line);
bool GetNextLineContaining(std::istream& is, const char* key, std::string& line);
bool GetNextLineContaining(std::istream& is, const char* key1, const char* key2, std::string& line);
// `keyIndex` is FindNextOf over `keys` on each line read (0 when none occurs).
bool GetNextLineContaining(std::istream& is, const std::vector<std::string>& keys,
                           std::string& line, int& keyIndex);
