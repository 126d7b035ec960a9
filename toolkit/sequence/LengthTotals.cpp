/*
 * Adds lengths in list order until the sum meets total / 2; lengths 5, 3, 2 with total 10 give 5.
 */
#include "LengthTotals.h"

int N50Of(const std::vector<int>& sortedLengths, std::int64_t total) {
  const std::int64_t half = total / 2;  // truncated toward zero
  std::int64_t sum = 0;
  for (const int length : sortedLengths) {
    sum += length;
    if (sum >= half) return length;
  }
  return 0;
}
