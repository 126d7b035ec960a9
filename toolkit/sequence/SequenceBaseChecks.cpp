// Classification of base characters and whole-sequence or range checks.
#include <algorithm>
#include <utility>

#include "Sequence.h"

namespace {

// Upper-case A, C, G and T (0x41, 0x43, 0x47, 0x54) set neither bit 0x20 nor 0x08, so they pass;
// every lower-case letter sets 0x20.
bool HasLowerOrNonBaseBits(char c) {
  // A bit test, not a letter test: lower case, N, X and pads all fail it.
  return (static_cast<unsigned char>(c) & 0x28) != 0;
}

// Positions start .. start+count-1, clipped to the bases; a negative count is
// an empty range.
std::pair<Sequence::const_iterator, Sequence::const_iterator> ClippedRange(const Sequence& seq,
                                                                           int start, int count) {
  // Worked in long long so start + count cannot overflow int; for size 10, start 8 and count 5
  // give positions 8..9, and start -3 with count 5 gives 0..1.
  const long long size = static_cast<long long>(seq.size());
  const long long first = std::clamp<long long>(start, 0, size);
  const long long last = std::clamp<long long>(static_cast<long long>(start) + count, first, size);
  return {seq.begin() + first, seq.begin() + last};
}

}  // namespace

bool Sequence::IsBase(char c) {
  switch (c) {
    case 'A':
    case 'C':
    case 'G':
    case 'T':
    case 'a':
    case 'c':
    case 'g':
    case 't':
      return true;
    default:
      return false;
  }
}

bool Sequence::IsBaseNX(char c) {
  switch (c) {
    case 'N':
    case 'X':
    case 'n':
    case 'x':
      return true;
    default:
      return IsBase(c);
  }
}

// Case is kept; any other character, N, X and pads included, comes back unchanged.
char Sequence::ComplementBase(char c) {
  switch (c) {
    case 'A':
      return 'T';
    case 'T':
      return 'A';
    case 'C':
      return 'G';
    case 'G':
      return 'C';
    case 'a':
      return 't';
    case 't':
      return 'a';
    case 'c':
      return 'g';
    case 'g':
      return 'c';
    default:
      return c;
  }
}

bool Sequence::OnlyUpperCaseBases() const {
  return std::none_of(begin(), end(), HasLowerOrNonBaseBits);
}

bool Sequence::OnlyUpperCaseBases(int start, int count) const {
  const auto [first, last] = ClippedRange(*this, start, count);
  return std::none_of(first, last, HasLowerOrNonBaseBits);
}

bool Sequence::ContainsOnlyBasesSafe() const { return std::all_of(begin(), end(), IsBase); }

bool Sequence::ContainsOnlyBasesSafe(int start, int count) const {
  const auto [first, last] = ClippedRange(*this, start, count);
  return std::all_of(first, last, IsBase);
}

// A window that clips to nothing counts as all bases, so this returns false for it.
bool Sequence::ContainsNonBaseSafe(int start, int count) const {
  return !ContainsOnlyBasesSafe(start, count);
}
