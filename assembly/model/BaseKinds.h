// What a read base or a quality value counts as in the analyses.
#pragma once

namespace basekinds {

// Quality 20 or more.
inline bool IsHighQuality(int value) { return value > 19; }

// A base masked by vector or quality screening, in either letter case.
inline bool IsMasked(char base) { return base == 'X' || base == 'x'; }

}  // namespace basekinds
