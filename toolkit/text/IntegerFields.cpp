// The general field conversion, for the fields that are not one or two bare
// digits.
#include "IntegerFields.h"

#include <climits>

namespace integerfields {

LeadingNumber ReadLeadingNumber(const char* p) {
  // The blanks strtol skips that can stand inside a field.
  while (*p == '\r' || *p == '\v' || *p == '\f') ++p;
  const bool negative = *p == '-';
  if (*p == '+' || *p == '-') ++p;
  // Stops growing once past the int range, so it cannot overflow; the clamp
  // below then decides.
  long long magnitude = 0;
  for (; ascii::IsDigit(*p); ++p)
    if (magnitude <= INT_MAX) magnitude = magnitude * 10 + (*p - '0');
  const long long value = negative ? -magnitude : magnitude;
  if (value > INT_MAX) return {INT_MAX, p};
  if (value < INT_MIN) return {INT_MIN, p};
  return {static_cast<int>(value), p};
}

}  // namespace integerfields
