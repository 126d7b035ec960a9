// The contig's quality-trimmed consensus without pads.
#include <algorithm>
#include <string>
#include <vector>

#include "AbandonedOperation.h"
#include "AceFile.h"

// Everything is copied, and room taken, before `out` changes, so that an
// abandoned call leaves it as it was.
void Contig::GetTrimmedDepadded(Sequence& out) const {
  RunGuarded("GetTrimmedDepadded", [&] {
    std::string name = mName;
    std::string description = mDescription;
    std::vector<char> bases;
    const int first = std::max(mTrimStart, 0);
    const int last = std::min(mTrimEnd, size() - 1);
    for (int c = first; c <= last; ++c) {
      const char base = (*this)[static_cast<std::size_t>(c)];
      if (base != '*') bases.push_back(base);
    }
    out.reserve(out.size() + bases.size());
    // Nothing below allocates.
    out.insert(out.end(), bases.begin(), bases.end());
    out.mName.swap(name);
    out.mDescription.swap(description);
  });
}
