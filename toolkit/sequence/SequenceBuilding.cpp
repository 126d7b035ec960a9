// Building a Sequence's bases from strings and other sequences.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include "AsciiClasses.h"
#include "ParseUtils.h"
#include "Sequence.h"

void Sequence::InitFromString(std::string& s) {
  // The caller's string loses its whitespace too.
  StripWhiteSpace(s);
  insert(end(), s.begin(), s.end());
}

void Sequence::InitFromCString(const char* s) { assign(s, s + std::strlen(s)); }

void Sequence::InitFromCString(char* s) { InitFromCString(static_cast<const char*>(s)); }

void Sequence::ConcatenateCString(const char* s) { insert(end(), s, s + std::strlen(s)); }

void Sequence::ConcatenateString(const std::string& s) { insert(end(), s.begin(), s.end()); }

void Sequence::ConcatenateNonWhiteSpace(const std::string& s) {
  for (const char c : s)
    if (!ascii::IsWhiteSpace(c)) push_back(c);
}

// The vector grows geometrically: reserving exactly the new size before each
// append would copy the whole sequence every time, and a run of appends would
// take quadratic time.
void Sequence::ConcatenateStringSafe(const std::string& s) {
  const std::size_t start = size();
  resize(start + s.size());
  std::transform(s.begin(), s.end(), begin() + static_cast<std::ptrdiff_t>(start),
                 [](char c) { return IsBase(c) ? c : '\0'; });
}

void Sequence::Concatenate(const Sequence& other) {
  // Copy first: appending a sequence to itself must not read moved storage.
  const std::vector<char> bases(other.begin(), other.end());
  insert(end(), bases.begin(), bases.end());
}

void Sequence::GetSubSequence(Sequence& out, long start, long end) const {
  const long count = static_cast<long>(size());
  if (end >= 0) {
    if (start < 0) start = 0;
    if (end >= count) end = count - 1;
  }
  if (end < 0 || end < start) {
    out.clear();
    return;
  }
  // Built aside so that `out` may be this sequence itself.
  std::vector<char> bases(begin() + start, begin() + end + 1);
  std::string description =
      mDescription + "[" + std::to_string(start) + "," + std::to_string(end) + "]";
  std::string name = mName;
  out.assign(bases.begin(), bases.end());
  out.mDescription = std::move(description);
  out.mName = std::move(name);
}
