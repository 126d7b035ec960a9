// Making one contig a copy of another, stage by stage with progress texts.
#include <iostream>

#include "AbandonedOperation.h"
#include "AceFile.h"
#include "ReadArrays.h"
#include "ReadMaps.h"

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

// Takes the reads out of a contig whose maps and arrays a failed copy left
// from two different contigs: what stays, consensus and counts, holds
// together. Only shrinks, so it cannot fail.
void DropReads(Contig& contig) noexcept {
  editing::ClearReadMaps(contig);
  readarrays::Resize(contig, readarrays::kAllArrays, 0);
  contig.mBaseSegments.clear();
  contig.mTemplateInfo.clear();
}

void CopyReadData(const Contig& source, Contig& destination) {
  Announce("data struc...\t");
  destination.mNumPaddedBases = source.mNumPaddedBases;
  destination.mNumReads = source.mNumReads;
  destination.mNumBaseSeqs = source.mNumBaseSeqs;
  Refill(destination.mTemplateReads, source.mTemplateReads);
  Refill(destination.mReadTemplate, source.mReadTemplate);
  Refill(destination.mReadDirection, source.mReadDirection);
  Refill(destination.mReadIdxMap, source.mReadIdxMap);

  Announce("reads...\t");
  readarrays::CopyArrays(source, destination);
  destination.mTemplateInfo = source.mTemplateInfo;
  destination.mBaseSegments = source.mBaseSegments;
  destination.mTrimStart = source.mTrimStart;
  destination.mTrimEnd = source.mTrimEnd;
  destination.mBACStart = source.mBACStart;
  destination.mBACEnd = source.mBACEnd;
  destination.mBACTrimStart = source.mBACTrimStart;
  destination.mBACTrimEnd = source.mBACTrimEnd;
}

// Stage by stage into the destination itself. A copy abandoned on the way
// (out of memory) leaves the destination with the stages done; abandoned
// among the maps and reads, it leaves no read rather than the maps of one
// contig over the reads of another.
void CopyStages(const Contig& source, Contig& destination) {
  // Onto itself: the texts, and nothing to change (emptying the maps first
  // would leave nothing to refill them from).
  if (&destination == &source) {
    for (const char* stage :
         {"copy consensus...\t", "quality..\t", "data struc...\t", "reads...\t"})
      Announce(stage);
    return;
  }
  Announce("copy consensus...\t");
  destination.assign(source.begin(), source.end());
  destination.mName = source.mName;
  destination.mDescription = source.mDescription;

  Announce("quality..\t");
  destination.mConsensusQuality = source.mConsensusQuality;

  try {
    CopyReadData(source, destination);
  } catch (...) {
    DropReads(destination);
    throw;
  }
}

}  // namespace

void Contig::CopyContig(Contig& destination) {
  RunGuarded("CopyContig", [&] { CopyStages(*this, destination); });
}
