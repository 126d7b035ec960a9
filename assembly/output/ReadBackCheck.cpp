// The lines of an ACE block as the reader will take them: the CO line, the
// consensus, the AF run and the BS line that ends it, and per read its RD
// line, bases, QA and DS lines. Text is made only for a problem found: each
// check is given a callable that names what it checks.
#include "ReadBackCheck.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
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

// Names are read as one word.
bool IsOneWord(std::string_view text) {
  return !HoldsLineBreak(text) && !Holds(text, ' ') && !Holds(text, '\t');
}

std::size_t DigitsOf(std::int64_t value) { return std::to_string(value).size(); }

// Names and DS texts stand after a blank, and names before a blank or the
// line's end, so a key in the line is a key in them.
bool HoldsKey(const std::string& text, const char* key) {
  return text.find(key) != std::string::npos && ContainsWSPadded(text, key);
}

template <class What>
std::string NameProblem(const std::string& name, What what) {
  if (name.empty()) return what() + " is empty";
  if (!IsOneWord(name)) return what() + " holds whitespace or a NUL";
  return "";
}

template <class What>
std::string LengthProblem(std::size_t length, What what) {
  return length > kLongestLine ? what() + " is longer than 299,999 characters" : "";
}

// Bases are written 50 to a line; a line of blanks and TABs ends them, and
// the consensus also ends at a BQ line.
template <class What>
std::string BasesProblem(const std::vector<char>& bases, const char* endKey, What what) {
  const std::string_view all(bases.data(), bases.size());
  if (HoldsLineBreak(all)) return what() + " hold a line feed or NUL";
  for (std::size_t at = 0, line = 1; at < all.size(); at += kBasesPerLine, ++line) {
    const std::string_view text = all.substr(at, kBasesPerLine);
    if (text.find_first_not_of(" \t") == std::string_view::npos)
      return what() + ", line " + std::to_string(line) + ", would be blank";
    if (EndsInCarriageReturn(text))
      return what() + ", line " + std::to_string(line) + ", end in a carriage return";
    if (endKey != nullptr && text.find(endKey) != std::string_view::npos &&
        ContainsWSPadded(std::string(text), endKey))
      return what() + ", line " + std::to_string(line) + ", hold the record key " + endKey;
  }
  return "";
}

std::string ContigLineProblem(const Contig& contig) {
  const std::string& name = contig.mName;
  std::string found = NameProblem(name, [] { return std::string("the contig name"); });
  if (!found.empty()) return found;
  // The CO line ends the read section of the contig before, which takes RD,
  // DS and QA lines first.
  for (const char* key : {"RD", "DS", "QA"})
    if (HoldsKey(name, key)) return "the contig name ends in the record key " + std::string(key);
  const std::size_t coLine = 3 + name.size() + 1 + DigitsOf(contig.size()) + 1 +
                             DigitsOf(static_cast<std::int64_t>(contig.mReads.size())) + 1 +
                             DigitsOf(static_cast<std::int64_t>(contig.mBaseSegments.size())) + 2;
  found = LengthProblem(coLine, [] { return std::string("the CO line"); });
  if (!found.empty()) return found;
  return BasesProblem(contig, "BQ", [] { return std::string("the consensus bases"); });
}

// The read by its name where that is one word, else by its place.
std::string ReadLabel(const Contig& contig, std::size_t r) {
  const std::string& name = contig.mReads[r].mName;
  return !name.empty() && IsOneWord(name) ? "read " + name : "read number " + std::to_string(r + 1);
}

std::string AlignedReadProblem(const Contig& contig, std::size_t r) {
  const auto of = [&contig, r](const char* what) { return what + ReadLabel(contig, r); };
  const std::string& name = contig.mReads[r].mName;
  std::string found = NameProblem(name, [&] { return of("the name of "); });
  if (!found.empty()) return found;
  const char flag = ComplementOf(contig, r);
  if (flag == ' ' || flag == '\t' || flag == '\n') return of("the flag of ") + " is whitespace";
  // The number scanner holds a digit run at the int maximum before negating it.
  const int start = AlignStartOf(contig, r);
  if (start == std::numeric_limits<int>::min())
    return of("the align start of ") + " reads back as -2147483647";
  const std::size_t afLine = 3 + name.size() + 3 + DigitsOf(start);
  return LengthProblem(afLine, [&] { return of("the AF line of "); });
}

std::string SegmentProblem(const Contig& contig, std::size_t s) {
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
  const std::size_t bsLine =
      3 + DigitsOf(segment.mStart) + 1 + DigitsOf(segment.mEnd) + 1 + segment.mReadName.size();
  return LengthProblem(bsLine, [&] { return of("the BS line of base segment "); });
}

// The read section tests each line for RD, then DS, then QA.
template <class What>
std::string QALineProblem(const std::string& line, What what) {
  if (HoldsLineBreak(line)) return what() + " holds a line feed or NUL";
  if (ContainsWSPadded(line, "RD")) return what() + " is taken for an RD line";
  if (ContainsWSPadded(line, "DS")) return what() + " is taken for a DS line";
  if (!ContainsWSPadded(line, "QA")) return what() + " is not a QA line";
  if (EndsInCarriageReturn(line)) return what() + " ends in a carriage return";
  return LengthProblem(line.size(), what);
}

std::string ReadSectionProblem(const Contig& contig, std::size_t r) {
  const auto of = [&contig, r](const char* what) { return what + ReadLabel(contig, r); };
  const Sequence& read = contig.mReads[r];
  const std::size_t rdLine =
      3 + read.mName.size() + 1 + DigitsOf(static_cast<std::int64_t>(read.size())) + 4;
  std::string found = LengthProblem(rdLine, [&] { return of("the RD line of "); });
  if (found.empty()) found = BasesProblem(read, nullptr, [&] { return of("the bases of "); });
  if (!found.empty()) return found;
  if (const std::string* stored = QALineOf(contig, r)) {
    found = QALineProblem(*stored, [&] { return of("the QA line of "); });
    if (!found.empty()) return found;
  }
  const std::string& text = read.mDescription;
  if (HoldsLineBreak(text)) return of("the DS text of ") + " holds a line feed or NUL";
  if (HoldsKey(text, "RD")) return of("the DS text of ") + " holds the record key RD";
  if (EndsInCarriageReturn(text)) return of("the DS text of ") + " ends in a carriage return";
  return LengthProblem(3 + text.size(), [&] { return of("the DS line of "); });
}

}  // namespace

namespace acereadback {

std::string FirstProblem(const Contig& contig) {
  std::string found = ContigLineProblem(contig);
  for (std::size_t r = 0; found.empty() && r < contig.mReads.size(); ++r)
    found = AlignedReadProblem(contig, r);
  for (std::size_t s = 0; found.empty() && s < contig.mBaseSegments.size(); ++s)
    found = SegmentProblem(contig, s);
  for (std::size_t r = 0; found.empty() && r < contig.mReads.size(); ++r)
    found = ReadSectionProblem(contig, r);
  return found;
}

}  // namespace acereadback
