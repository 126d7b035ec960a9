// Internal helpers for the scanners' int positions.
#pragma once

#include <climits>
#include <cstddef>
#include <string>

// Kept out of the global namespace: these are not part of the toolkit's API.
namespace scanpositions {

// A start at which a scan of `s` can find something.
inline bool IsScanStart(const std::string& s, int start) {
  return start >= 0 && static_cast<std::size_t>(start) < s.size();
}

// A string position as the scanners' int; -1 (nothing) past the int range.
inline int ToScanPosition(std::size_t p) {
  return p <= static_cast<std::size_t>(INT_MAX) ? static_cast<int>(p) : -1;
}

}  // namespace scanpositions
