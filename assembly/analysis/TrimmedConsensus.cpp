// The contig's quality-trimmed consensus without pads.
#include <algorithm>

#include "AceFile.h"

void Contig::GetTrimmedDepadded(Sequence& out) const {
  out.mName = mName;
  out.mDescription = mDescription;
  const int first = std::max(mTrimStart, 0);
  const int last = std::min(mTrimEnd, size() - 1);
  for (int c = first; c <= last; ++c) {
    const char base = (*this)[static_cast<std::size_t>(c)];
    if (base != '*') out.push_back(base);
  }
}
