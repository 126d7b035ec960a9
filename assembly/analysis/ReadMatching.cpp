// How far one read agrees with the consensus, and read-name tests.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "AceFile.h"
#include "AsciiClasses.h"
#include "ReadOffsets.h"

using namespace readplacement;

namespace {

// Offsets of `offsets` at which the read agrees with a non-pad consensus
// column, letter case ignored.
int CountMatches(const Contig& contig, int read, OffsetRange offsets) {
  const Sequence& bases = contig.mReads[read];
  const std::int64_t shift = static_cast<std::int64_t>(contig.mAlignStart[read]) - 1;
  int matches = 0;
  for (std::int64_t k = offsets.first; k < offsets.last; ++k) {
    const char consensus = ascii::ToLower(contig[static_cast<std::size_t>(k + shift)]);
    if (consensus != '*' && consensus == ascii::ToLower(bases[static_cast<std::size_t>(k)]))
      ++matches;
  }
  return matches;
}

bool IsPlacedRead(const Contig& contig, int read) {
  return read >= 0 && read < ReadsWithPlacement(contig);
}

}  // namespace

int Contig::GetMatchingBases(int read) const {
  if (!IsPlacedRead(*this, read)) return 0;
  return CountMatches(*this, read, ReadOnConsensus(*this, read));
}

int Contig::GetMatchingBasesTrimmed(int read) const {
  if (mTrimStart > mTrimEnd || !IsPlacedRead(*this, read)) return 0;
  // The contig trim in read offsets, cut to the read's own trim.
  const std::int64_t shift = static_cast<std::int64_t>(mAlignStart[read]) - 1;
  const OffsetRange readTrim = TrimmedOffsets(*this, read);
  OffsetRange offsets{
      std::max<std::int64_t>(mTrimStart - shift, readTrim.first),
      std::min<std::int64_t>(static_cast<std::int64_t>(mTrimEnd) + 1 - shift, readTrim.last)};
  return CountMatches(*this, read, OnConsensus(*this, read, offsets));
}

int Contig::CountReadsMatching(std::string text) const {
  return static_cast<int>(std::count_if(
      mReads.begin(), mReads.end(),
      [&text](const Sequence& read) { return read.mName.find(text) != std::string::npos; }));
}

bool Contig::AllReadsMatch(std::string text) const {
  return static_cast<std::size_t>(CountReadsMatching(std::move(text))) == mReads.size();
}

bool Contig::NoReadsMatch(std::string text) const {
  return CountReadsMatching(std::move(text)) == 0;
}
