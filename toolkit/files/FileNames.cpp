// Unique file names and file suffixes.
#include <climits>

#include "CLibraryAdditions.h"
#include "FileUtils.h"

// Tries base0, base1, … with `suffix` appended, returning the first name FileExists rejects; ""
// once INT_MAX is taken as well.
std::string UniquifyName(const std::string& base, const std::string& suffix) {
  for (int n = 0;; ++n) {
    std::string candidate = base + itoa(n) + suffix;
    if (!FileExists(candidate)) return candidate;
    if (n == INT_MAX) return "";
  }
}

std::string GetFileSuffix(const std::string& name) {
  // Text after the last dot: "a.tar.gz" gives "gz", and a name without a dot gives "".
  const std::string::size_type dot = name.rfind('.');
  return dot == std::string::npos ? "" : name.substr(dot + 1);
}
