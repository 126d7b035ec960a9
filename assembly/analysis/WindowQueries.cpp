// Reads that overlap a window of columns [from, to). A read's first character
// never places it in a window; its other characters do.
#include <algorithm>
#include <cstdint>

#include "AbandonedOperation.h"
#include "AceFile.h"
#include "AnalysisSteps.h"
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

// The name is copied into the result; abandoned, the result is empty.
std::string Contig::GetWindowReadName(int from, int to, int k) const {
  std::string name = "NOT FOUND";
  const bool done = RunGuarded("GetWindowReadName", [&] {
    int seen = 0;
    for (int r = 0, n = ReadsWithPlacement(*this); r < n; ++r) {
      if (!OverlapsWindow(*this, r, from, to)) continue;
      if (seen == k) {
        name = mReads[r].mName;
        return;
      }
      ++seen;
    }
  });
  if (!done) name.clear();
  return name;
}

std::string analysis::GetAlignedCharacters(const Contig& contig, int from, int to, int column) {
  std::string characters;
  for (int r = 0, n = ReadsWithPlacement(contig); r < n; ++r) {
    if (!OverlapsWindow(contig, r, from, to)) continue;
    const Sequence& read = contig.mReads[r];
    const std::int64_t j = OffsetAt(contig, r, column);
    const bool shown = j >= 1 && j < static_cast<std::int64_t>(read.size());
    characters.push_back(shown ? read[static_cast<std::size_t>(j)] : ' ');
  }
  return characters;
}

std::string Contig::GetAlignedCharacters(int from, int to, int column) const {
  return RunGuardedOr("GetAlignedCharacters", std::string(),
                      [&] { return analysis::GetAlignedCharacters(*this, from, to, column); });
}
