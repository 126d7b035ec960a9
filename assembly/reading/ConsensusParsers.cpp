// Parsers of a contig's CO line with its consensus, and of its BQ record.
#include <algorithm>
#include <climits>
#include <iostream>

#include "AceFile.h"
#include "AsciiClasses.h"
#include "CLibraryAdditions.h"
#include "ParseUtils.h"
#include "ReadArrays.h"

namespace {

bool IsFieldSeparator(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The value of one quality field as strtol reads it in base 10: leading
// white space of the C library's kind, a sign, digits; 0 without digits;
// clamped to the int range.
int FieldValue(const char* p, const char* end) {
  while (p < end && (*p == '\v' || *p == '\f' || *p == '\r')) ++p;
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  long long value = 0;
  for (; p < end && *p >= '0' && *p <= '9'; ++p) {
    if (value <= INT_MAX) value = value * 10 + (*p - '0');  // saturates above INT_MAX
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

bool EndsField(const char* p, const char* end) { return p == end || IsFieldSeparator(*p); }

// A field of one or two bare digits, the usual quality value, taken in one
// look: true with its value and `p` at its end; false, `p` unchanged, for
// any other field.
bool TakeShortField(const char*& p, const char* end, int& value) {
  if (!ascii::IsDigit(p[0])) return false;
  int digits = p[0] - '0';
  const char* fieldEnd = p + 1;
  if (fieldEnd < end && ascii::IsDigit(*fieldEnd)) digits = digits * 10 + (*fieldEnd++ - '0');
  if (!EndsField(fieldEnd, end)) return false;
  value = digits;
  p = fieldEnd;
  return true;
}

// Calls emit(value) for each whitespace-separated field of `line`, with the
// value GetIntsFromLine gives it, without its per-field string copies: BQ
// records are a large share of an ACE file.
template <class Emit>
void ForEachFieldValue(const std::string& line, Emit emit) {
  const char* p = line.data();
  const char* const end = p + line.size();
  while (true) {
    while (p < end && IsFieldSeparator(*p)) ++p;
    if (p == end) return;
    int value = 0;
    if (TakeShortField(p, end, value)) {
      emit(value);
      continue;
    }
    const char* fieldEnd = p;
    while (fieldEnd < end && !IsFieldSeparator(*fieldEnd)) ++fieldEnd;
    emit(FieldValue(p, fieldEnd));
    p = fieldEnd;
  }
}

}  // namespace

std::string AceFile::ParseCO(std::istream& is, std::string& line, int& contig) {
  if (contig < 0 || contig >= size()) {
    // More contigs than the AS line announced: this one is not stored, and
    // the reader stops here with everything parsed so far kept.
    std::cerr << "ContigNum=" << contig << " (*this).size=" << size() << std::endl;
    mInputEnded = true;
    return line;
  }
  Contig& c = (*this)[contig];
  c.clear();
  readarrays::Resize(c, readarrays::kPlacement, 0);

  int next = 0;
  c.mName = GetNextWSDelimitedString(line, 2, next);
  c.mNumPaddedBases = GetNextInteger(line, next, next);
  c.mNumReads = GetNextInteger(line, next, next);
  c.mNumBaseSeqs = GetNextInteger(line, next, next);
  // Room for the announced consensus, within a bound against damaged counts.
  constexpr int kMaxReserve = 1 << 24;
  if (c.mNumPaddedBases > 0) c.reserve(std::min(c.mNumPaddedBases, kMaxReserve));

  while (true) {
    if (!GetLine(is, line)) {
      line.clear();
      break;
    }
    if (ContainsWSPadded(line, "BQ") || ContainsOnlyWS(line)) break;
    c.ConcatenateString(line);
    if (is.eof()) break;
  }
  if (c.mNumPaddedBases != c.size()) {
    std::cerr << "WARNING: PaddedBases = " << c.mNumPaddedBases << " C.mConsensus.size=" << c.size()
              << std::endl;
  }
  return line;
}

std::string AceFile::ParseBQ(std::istream& is, std::string& line, int& contig) {
  if (contig < 0 || contig >= size()) return line;  // no such slot
  Contig& c = (*this)[contig];
  SequenceQuality& quality = c.mConsensusQuality;
  quality.clear();
  const std::size_t length = c.Sequence::size();
  std::size_t column = 0;
  quality.reserve(length);

  while (true) {
    if (!GetLine(is, line)) {
      line.clear();
      break;
    }
    if (ContainsWSPadded(line, "AF") || ContainsOnlyWS(line)) break;
    ForEachFieldValue(line, [&](int value) {
      // Pad columns carry no value in the record: they get 0.
      while (column < length && c[column] == '*') {
        quality.push_back(0);
        ++column;
      }
      quality.push_back(value);
      ++column;
    });
    if (is.eof()) break;
  }
  return line;
}
