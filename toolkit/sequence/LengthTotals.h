// Totals and N50s over lengths, summed in 64 bits: the bases of a large
// assembly pass 2^31 easily. Each takes the lengths apart from the sequences
// that hold them, so that totals past the int range can be checked without
// holding gigabytes.
#pragma once

#include <cstdint>
#include <vector>

// The sum of size() over `items`.
template <class Items>
std::int64_t TotalLength(const Items& items) {
  std::int64_t total = 0;
  for (const auto& item : items) total += static_cast<std::int64_t>(item.size());
  return total;
}

// The first of `sortedLengths` (longest first) at which their running sum
// reaches half of `total` (truncated); 0 when it never does, as for no
// lengths. `total` is the exact sum of every length, which may exceed what
// the list holds (lengths left out of it still count).
int N50Of(const std::vector<int>& sortedLengths, std::int64_t total);
