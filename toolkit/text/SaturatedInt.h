// 64-bit counts and positions handed out as int: held at the int limits
// instead of wrapping.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

inline int SaturatedInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}
