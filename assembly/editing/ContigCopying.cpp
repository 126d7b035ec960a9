// Making one contig a copy of another, stage by stage with progress texts.
#include <iostream>

#include "AceFile.h"
#include "ReadArrays.h"

namespace {

// Each stage is announced on one line that no line end closes.
void Announce(const char* stage) { std::cout << stage << std::flush; }

// Empties `to` (its bucket count stays) and inserts `from`'s entries in
// `from`'s iteration order.
template <class Map>
void Refill(Map& to, const Map& from) {
  to.clear();
  for (const auto& entry : from) to.insert(entry);
}

}  // namespace

void Contig::CopyContig(Contig& destination) {
  // Onto itself: the texts, and nothing to change (emptying the maps first
  // would leave nothing to refill them from).
  const bool self = &destination == this;

  Announce("copy consensus...\t");
  if (!self) {
    destination.assign(begin(), end());
    destination.mName = mName;
    destination.mDescription = mDescription;
  }

  Announce("quality..\t");
  if (!self) destination.mConsensusQuality = mConsensusQuality;

  Announce("data struc...\t");
  if (!self) {
    destination.mNumPaddedBases = mNumPaddedBases;
    destination.mNumReads = mNumReads;
    destination.mNumBaseSeqs = mNumBaseSeqs;
    Refill(destination.mTemplateReads, mTemplateReads);
    Refill(destination.mReadTemplate, mReadTemplate);
    Refill(destination.mReadDirection, mReadDirection);
    Refill(destination.mReadIdxMap, mReadIdxMap);
  }

  Announce("reads...\t");
  if (self) return;
  readarrays::CopyArrays(*this, destination);
  destination.mTemplateInfo = mTemplateInfo;
  destination.mBaseSegments = mBaseSegments;
  destination.mTrimStart = mTrimStart;
  destination.mTrimEnd = mTrimEnd;
  destination.mBACStart = mBACStart;
  destination.mBACEnd = mBACEnd;
  destination.mBACTrimStart = mBACTrimStart;
  destination.mBACTrimEnd = mBACTrimEnd;
}
