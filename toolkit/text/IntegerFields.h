// The scanner of whitespace-separated integer fields that quality values are
// read with (BQ records, quality files, GetIntsFromLine).
//
// A field is a run of characters other than blank, TAB and LF. Its value is
// what strtol reads at its start in base 10, clamped to the int range: CR, VT
// and FF before the number are skipped, one '+' or '-' is read, no digit there
// gives 0, and the rest of the field is passed over. Every field gives exactly
// one value, so blank lines and trailing blanks give none.
//
// The scan tests no bound per character: a NUL always follows the text (the
// terminator of a C string, or the one std::string keeps behind its data()),
// and every loop stops at it.
#pragma once

#include <string>

#include "AsciiClasses.h"

namespace integerfields {

// A text that ends at its first NUL.
struct NulTerminated {
  bool EndsAt(const char* p) const { return *p == '\0'; }
};

// A text that ends at `end`, where a NUL stands; a NUL before it is an
// ordinary character.
struct Sized {
  const char* end;
  bool EndsAt(const char* p) const { return p == end; }
};

// strtol's base-10 value of the text at `p`, clamped to the int range, and
// where the reading stopped, inside the field. Returned by value (in
// registers), so that the scan's position never has its address taken and
// stays in a register in the callers' loops.
struct LeadingNumber {
  int value;
  const char* end;
};
LeadingNumber ReadLeadingNumber(const char* p);

inline const char* SkipWhiteSpace(const char* p) {
  while (ascii::IsWhiteSpace(*p)) ++p;
  return p;
}

template <class Text>
bool EndsField(const char* p, Text text) {
  return ascii::IsWhiteSpace(*p) || text.EndsAt(p);
}

// The value of the field that starts at `p`; `p` is left at the field's end.
template <class Text>
int TakeFieldValue(const char*& p, Text text) {
  // One or two bare digits, nearly every quality value, in one look.
  if (ascii::IsDigit(p[0])) {
    int value = p[0] - '0';
    const char* end = p + 1;
    if (ascii::IsDigit(*end)) value = value * 10 + (*end++ - '0');
    if (EndsField(end, text)) {
      p = end;
      return value;
    }
  }
  const LeadingNumber number = ReadLeadingNumber(p);
  p = number.end;
  while (!EndsField(p, text)) ++p;
  return number.value;
}

// Calls emit(value) for each field of the text at `p`, in order.
template <class Text, class Emit>
void ForEachFieldValue(const char* p, Text text, Emit&& emit) {
  while (true) {
    p = SkipWhiteSpace(p);
    if (text.EndsAt(p)) return;
    emit(TakeFieldValue(p, text));
  }
}

template <class Emit>
void ForEachFieldValue(const char* line, Emit&& emit) {
  ForEachFieldValue(line, NulTerminated{}, emit);
}

template <class Emit>
void ForEachFieldValue(const std::string& line, Emit&& emit) {
  ForEachFieldValue(line.data(), Sized{line.data() + line.size()}, emit);
}

}  // namespace integerfields
