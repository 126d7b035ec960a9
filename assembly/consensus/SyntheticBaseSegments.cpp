// Base segments rebuilt greedily from the reads that agree with the
// consensus. Each pass starts at a column with the first read in index order
// and lets every later read that covers and agrees open the next segment;
// the covering reads come from a sweep instead of a visit of every read. The
// new list is built aside and replaces the old one whole.
#include <cstdint>
#include <iostream>
#include <utility>
#include <vector>

#include "AbandonedOperation.h"
#include "AceFile.h"
#include "AsciiClasses.h"
#include "ConsensusCalling.h"
#include "CoveringReadSweep.h"

using namespace consensusvote;

namespace {

constexpr int kMaxExampleColumns = 9;

// A read base agrees with a consensus column of the same letter in either
// case, and with any pad, 'N' or 'X' column.
bool Agrees(char readBase, char consensusBase) {
  const char c = ascii::ToUpper(consensusBase);
  return c == '*' || c == 'N' || c == 'X' || ascii::ToUpper(readBase) == c;
}

void WarnUncovered(const Contig& contig, int uncovered, const std::vector<int>& examples) {
  std::cerr << "\n"
            << contig.mName << "\tSyntheticBS WARNING: Unable to find read for " << uncovered
            << " consensus positions.\n"
            << "For example: \n";
  for (int column : examples) std::cout << "\tconsensus " << column << "\n";
  // Standard error is tied to standard output, so the example lines come out
  // before the counts.
  std::cerr << "mReads.size=" << contig.mReads.size() << "\n"
            << "mAlignStart.size=" << contig.mAlignStart.size() << "\n";
  std::cout.flush();
  std::cerr.flush();
}

}  // namespace

namespace consensuscalling {

void RebuildBaseSegments(Contig& contig) {
  const std::int64_t columns = contig.size();
  CoveringReadSweep sweep(contig);
  std::vector<BaseSegment> segments;
  int uncovered = 0;
  std::vector<int> examples;
  for (std::int64_t p = 0; p < columns; ++p) {
    sweep.MoveTo(p);
    const bool covered = sweep.AnyCovering();
    for (int r = sweep.NextCovering(0); r >= 0 && p < columns; r = sweep.NextCovering(r + 1)) {
      const Sequence& read = contig.mReads[static_cast<std::size_t>(r)];
      const std::int64_t shift = static_cast<std::int64_t>(contig.mAlignStart[r]) - 1;
      std::int64_t k = p - shift;
      if (!Agrees(read[static_cast<std::size_t>(k)], contig[static_cast<std::size_t>(p)])) continue;
      BaseSegment segment;
      segment.mStart = static_cast<int>(p + 1);
      segment.mReadName = read.mName;
      const std::int64_t length = static_cast<std::int64_t>(read.size());
      do {
        segment.mEnd = static_cast<int>(p + 1);
        ++k;
        ++p;
      } while (p < columns && k < length &&
               Agrees(read[static_cast<std::size_t>(k)], contig[static_cast<std::size_t>(p)]));
      segments.push_back(std::move(segment));
      if (p < columns) sweep.MoveTo(p);
    }
    if (!covered && ++uncovered <= kMaxExampleColumns) examples.push_back(static_cast<int>(p));
  }
  contig.mBaseSegments.swap(segments);
  contig.mNumBaseSeqs = static_cast<int>(contig.mBaseSegments.size());
  if (uncovered > 0) WarnUncovered(contig, uncovered, examples);
}

}  // namespace consensuscalling

void Contig::ComputeSyntheticBS() {
  RunGuarded("ComputeSyntheticBS", [this] { consensuscalling::RebuildBaseSegments(*this); });
}
