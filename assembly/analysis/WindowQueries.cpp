// Reads that overlap a window of columns [from, to). A read's first character
// never places it in a window; its other characters do.
#include <algorithm>
#include <cstdint>

#include "AceFile.h"
#include "ReadOffsets.h"

using namespace readplacement;

namespace {

// Offsets 1 .. L-1 lie on columns s .. s + L - 2; the read overlaps the window
// when that run meets [from, to).
bool OverlapsWindow(const Contig& contig, int read, int from, int to) {
  const std::int64_t start = contig.mAlignStart[read];
  const std::int64_t length = static_cast<std::int64_t>(contig.mReads[read].size());
  const std::int64_t first = std::max<std::int64_t>(start, from);
  const std::int64_t last =
      std::min<std::int64_t>(start + length - 2, static_cast<std::int64_t>(to) - 1);
  return first <= last;
}

}  // namespace

int Contig::GetNumReadsInWindow(int from, int to) const {
  int count = 0;
  for (int r = 0, n = ReadsWithPlacement(*this); r < n; ++r)
    if (OverlapsWindow(*this, r, from, to)) ++count;
  return count;
}

std::string Contig::GetWindowReadName(int from, int to, int k) const {
  int seen = 0;
  for (int r = 0, n = ReadsWithPlacement(*this); r < n; ++r) {
    if (!OverlapsWindow(*this, r, from, to)) continue;
    if (seen == k) return mReads[r].mName;
    ++seen;
  }
  return "NOT FOUND";
}

std::string Contig::GetAlignedCharacters(int from, int to, int column) const {
  std::string characters;
  for (int r = 0, n = ReadsWithPlacement(*this); r < n; ++r) {
    if (!OverlapsWindow(*this, r, from, to)) continue;
    const Sequence& read = mReads[r];
    const std::int64_t j = OffsetAt(*this, r, column);
    const bool shown = j >= 1 && j < static_cast<std::int64_t>(read.size());
    characters.push_back(shown ? read[static_cast<std::size_t>(j)] : ' ');
  }
  return characters;
}
