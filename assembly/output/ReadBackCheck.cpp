// The lines of an ACE block as the reader will take them: the CO line, the
// consensus, the AF run and the BS line that ends it, and per read its RD
// line, bases, QA and DS lines. Text is made only for a problem found: each
// check is given a callable that names what it checks.
#include "ReadBackCheck.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "AceFile.h"
#include "CLibraryAdditions.h"
#include "MissingReadEntries.h"

using namespace outputdefaults;

namespace {

constexpr std::size_t kBasesPerLine = 50;
constexpr std::size_t kLongestLine = kReadBufferSize - 1;

bool Holds(std::string_view text, char c) {
  return !text.empty() && std::memchr(text.data(), c, text.size()) != nullptr;
}

// A line feed splits a line and a NUL ends it.
bool HoldsLineBreak(std::string_view text) { return Holds(text, '\n') || Holds(text, '\0'); }

// The readers take a carriage return right before a line feed as part of
// the line end, so one that ends a line is lost.
bool EndsInCarriageReturn(std::string_view text) { return !text.empty() && text.back() == '\r'; }

// Names are read as one word. They are short: one look at each character.
bool IsOneWord(std::string_view text) {
  for (const char c : text)
    if (c == ' ' || c == '\t' || c == '\n' || c == '\0') return false;
  return true;
}

// Characters of a number in decimal, its sign included.
std::size_t DigitsOf(std::int64_t value) {
  std::uint64_t magnitude =
      value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  std::size_t digits = value < 0 ? 1 : 0;
  do {
    ++digits;
    magnitude /= 10;
  } while (magnitude != 0);
  return digits;
}

// Whether a line of `fixed` characters, a text of `textLength` and the
// numbers is too long to read. The numbers are counted only near the limit.
bool TooLong(std::size_t fixed, std::size_t textLength,
             std::initializer_list<std::int64_t> numbers) {
  constexpr std::size_t kLongestNumber = 20;
  std::size_t length = fixed + textLength;
  if (length + kLongestNumber * numbers.size() <= kLongestLine) return false;
  for (const std::int64_t number : numbers) length += DigitsOf(number);
  return length > kLongestLine;
}

// Names and DS texts stand after a blank, and names before a blank or the
// line's end, so a key in the line is a key in them.
bool HoldsKey(const std::string& text, const char* key) {
  return text.find(key) != std::string::npos && ContainsWSPadded(text, key);
}

// What a check found, or nothing; its text is made only when it found one.
using Problem = std::optional<std::string>;

template <class What>
Problem NameProblem(const std::string& name, What what) {
  if (name.empty()) return what() + " is empty";
  if (!IsOneWord(name)) return what() + " holds whitespace or a NUL";
  return std::nullopt;
}

template <class What>
Problem LineTooLong(What what) {
  return what() + " is longer than 299,999 characters";
}

// What is wrong with a line of bases, if anything: blank (blanks and TABs
// only), ending in a carriage return, or holding `endKey` as a record key.
// Only a line that begins with a blank or TAB can be blank, so most lines
// cost a look at their two ends.
Problem LineOfBasesProblem(std::string_view text, const char* endKey) {
  const char first = text.front();
  if ((first == ' ' || first == '\t') && text.find_first_not_of(" \t") == std::string_view::npos)
    return "would be blank";
  if (EndsInCarriageReturn(text)) return "end in a carriage return";
  if (endKey != nullptr && text.find(endKey) != std::string_view::npos &&
      ContainsWSPadded(std::string(text), endKey))
    return "hold the record key " + std::string(endKey);
  return std::nullopt;
}

// Whether any character is at most a blank: every one that can break, blank
// or end a line (NUL, TAB, LF, CR, blank) is. Eight at a time: bases of
// letters and pads, which hold none, are the common case.
bool HoldsBlankOrControl(std::string_view text) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + at, 8);
    // A byte below 0x21 borrows into its high bit, unless that was set.
    if (((word - kOnes * 0x21) & ~word & kHighBits) != 0) return true;
  }
  for (; at < text.size(); ++at)
    if (static_cast<unsigned char>(text[at]) <= ' ') return true;
  return false;
}

// Bases are written 50 to a line; a line of blanks and TABs ends them, and
// the consensus also ends at a BQ line.
template <class What>
Problem BasesProblem(const std::vector<char>& bases, const char* endKey, What what) {
  const std::string_view all(bases.data(), bases.size());
  const char* key = endKey != nullptr && Holds(all, endKey[0]) ? endKey : nullptr;
  if (key == nullptr && !HoldsBlankOrControl(all)) return std::nullopt;
  if (HoldsLineBreak(all)) return what() + " hold a line feed or NUL";
  for (std::size_t at = 0; at < all.size(); at += kBasesPerLine) {
    if (Problem problem = LineOfBasesProblem(all.substr(at, kBasesPerLine), key))
      return what() + ", line " + std::to_string(at / kBasesPerLine + 1) + ", " + *problem;
  }
  return std::nullopt;
}

Problem ContigLineProblem(const Contig& contig) {
  const std::string& name = contig.mName;
  if (Problem found = NameProblem(name, [] { return std::string("the contig name"); }))
    return found;
  // The CO line ends the read section of the contig before, which takes RD,
  // DS and QA lines first.
  for (const char* key : {"RD", "DS", "QA"})
    if (HoldsKey(name, key)) return "the contig name ends in the record key " + std::string(key);
  if (TooLong(3 + 1 + 1 + 1 + 2, name.size(),
              {contig.size(), static_cast<std::int64_t>(contig.mReads.size()),
               static_cast<std::int64_t>(contig.mBaseSegments.size())}))
    return LineTooLong([] { return std::string("the CO line"); });
  if (contig.empty())
    return "the consensus is empty, so a whole-file read does not count the contig";
  return BasesProblem(contig, "BQ", [] { return std::string("the consensus bases"); });
}

// The read by its name where that is one word, else by its place.
std::string ReadLabel(const Contig& contig, std::size_t r) {
  const std::string& name = contig.mReads[r].mName;
  return !name.empty() && IsOneWord(name) ? "read " + name : "read number " + std::to_string(r + 1);
}

Problem AlignedReadProblem(const Contig& contig, std::size_t r) {
  const auto of = [&contig, r](const char* what) { return what + ReadLabel(contig, r); };
  const std::string& name = contig.mReads[r].mName;
  if (Problem found = NameProblem(name, [&] { return of("the name of "); })) return found;
  const char flag = ComplementOf(contig, r);
  if (flag == ' ' || flag == '\t' || flag == '\n') return of("the flag of ") + " is whitespace";
  // The number scanner holds a digit run at the int maximum before negating it.
  const int start = AlignStartOf(contig, r);
  if (start == std::numeric_limits<int>::min())
    return of("the align start of ") + " reads back as -2147483647";
  if (TooLong(3 + 3, name.size(), {start}))
    return LineTooLong([&] { return of("the AF line of "); });
  return std::nullopt;
}

Problem SegmentProblem(const Contig& contig, std::size_t s) {
  const BaseSegment& segment = contig.mBaseSegments[s];
  const auto of = [s](const char* what) { return what + std::to_string(s + 1); };
  // An empty name reads back empty.
  if (!segment.mReadName.empty() && !IsOneWord(segment.mReadName))
    return of("the read name of base segment ") + " holds whitespace or a NUL";
  // The first BS line ends the AF run, unless it is taken for an AF line.
  if (s == 0 && !contig.mReads.empty() && HoldsKey(segment.mReadName, "AF"))
    return of("the read name of base segment ") + " ends in the record key AF";
  // The name ends the BS line.
  if (EndsInCarriageReturn(segment.mReadName))
    return of("the read name of base segment ") + " ends in a carriage return";
  if (TooLong(3 + 1 + 1, segment.mReadName.size(), {segment.mStart, segment.mEnd}))
    return LineTooLong([&] { return of("the BS line of base segment "); });
  return std::nullopt;
}

// The read section tests each line for RD, then DS, then QA.
template <class What>
Problem QALineProblem(const std::string& line, What what) {
  if (HoldsLineBreak(line)) return what() + " holds a line feed or NUL";
  if (ContainsWSPadded(line, "RD")) return what() + " is taken for an RD line";
  if (ContainsWSPadded(line, "DS")) return what() + " is taken for a DS line";
  if (!ContainsWSPadded(line, "QA")) return what() + " is not a QA line";
  if (EndsInCarriageReturn(line)) return what() + " ends in a carriage return";
  if (TooLong(0, line.size(), {})) return LineTooLong(what);
  return std::nullopt;
}

Problem ReadSectionProblem(const Contig& contig, std::size_t r) {
  const auto of = [&contig, r](const char* what) { return what + ReadLabel(contig, r); };
  const Sequence& read = contig.mReads[r];
  if (TooLong(3 + 1 + 4, read.mName.size(), {static_cast<std::int64_t>(read.size())}))
    return LineTooLong([&] { return of("the RD line of "); });
  if (Problem found = BasesProblem(read, nullptr, [&] { return of("the bases of "); }))
    return found;
  if (const std::string* stored = QALineOf(contig, r))
    if (Problem found = QALineProblem(*stored, [&] { return of("the QA line of "); })) return found;
  const std::string& text = read.mDescription;
  if (HoldsLineBreak(text)) return of("the DS text of ") + " holds a line feed or NUL";
  if (HoldsKey(text, "RD")) return of("the DS text of ") + " holds the record key RD";
  if (EndsInCarriageReturn(text)) return of("the DS text of ") + " ends in a carriage return";
  if (TooLong(3, text.size(), {})) return LineTooLong([&] { return of("the DS line of "); });
  return std::nullopt;
}

}  // namespace

namespace acereadback {

void BlockCheck::ContigLine() { Keep(ContigLineProblem(mContig)); }

void BlockCheck::AlignedRead(std::size_t read) {
  if (mProblem.empty()) Keep(AlignedReadProblem(mContig, read));
}

void BlockCheck::Segment(std::size_t segment) {
  if (mProblem.empty()) Keep(SegmentProblem(mContig, segment));
}

void BlockCheck::ReadSection(std::size_t read) {
  if (mProblem.empty()) Keep(ReadSectionProblem(mContig, read));
}

void BlockCheck::Keep(std::optional<std::string> problem) {
  if (problem && mProblem.empty()) mProblem = std::move(*problem);
}

}  // namespace acereadback
