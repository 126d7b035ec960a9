// Making one contig a copy of another, stage by stage with progress texts.
#include <iostream>
#include <string>
#include <vector>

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

// What a copy takes from the source besides the maps, made aside before the
// destination changes: the copy allocates here.
struct CopiedParts {
  explicit CopiedParts(const Contig& source)
      : bases(source.begin(), source.end()),
        name(source.mName),
        description(source.mDescription),
        quality(source.mConsensusQuality) {}

  void CopyReadData(const Contig& source) {
    readarrays::CopyArrays(source, reads);
    templates = source.mTemplateInfo;
    segments = source.mBaseSegments;
  }

  std::vector<char> bases;
  std::string name;
  std::string description;
  SequenceQuality quality;
  Contig reads;  // only its per-read arrays
  std::vector<TemplateInfo> templates;
  std::vector<BaseSegment> segments;
};

// The parts made aside take the destination's place, with the source's
// counts and trims; nothing here allocates.
void PutInPlace(const Contig& source, CopiedParts& parts, Contig& destination) noexcept {
  static_cast<std::vector<char>&>(destination).swap(parts.bases);
  destination.mName.swap(parts.name);
  destination.mDescription.swap(parts.description);
  destination.mConsensusQuality.swap(parts.quality);
  destination.mReads.swap(parts.reads.mReads);
  destination.mReadQuality.swap(parts.reads.mReadQuality);
  destination.mAlignStart.swap(parts.reads.mAlignStart);
  destination.mComplement.swap(parts.reads.mComplement);
  destination.mReadTrimStart.swap(parts.reads.mReadTrimStart);
  destination.mReadTrimEnd.swap(parts.reads.mReadTrimEnd);
  destination.mQALines.swap(parts.reads.mQALines);
  destination.mTemplateInfo.swap(parts.templates);
  destination.mBaseSegments.swap(parts.segments);
  destination.mNumPaddedBases = source.mNumPaddedBases;
  destination.mNumReads = source.mNumReads;
  destination.mNumBaseSeqs = source.mNumBaseSeqs;
  destination.mTrimStart = source.mTrimStart;
  destination.mTrimEnd = source.mTrimEnd;
  destination.mBACStart = source.mBACStart;
  destination.mBACEnd = source.mBACEnd;
  destination.mBACTrimStart = source.mBACTrimStart;
  destination.mBACTrimEnd = source.mBACTrimEnd;
}

// The maps are refilled in place, keeping the destination's bucket counts;
// everything else is made aside first and put in place last. A copy
// abandoned on the way (out of memory) leaves the destination as it was.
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
  Announce("quality..\t");
  CopiedParts parts(source);
  parts.CopyReadData(source);

  Announce("data struc...\t");
  editing::SavedReadMaps before(destination);
  try {
    Refill(destination.mTemplateReads, source.mTemplateReads);
    Refill(destination.mReadTemplate, source.mReadTemplate);
    Refill(destination.mReadDirection, source.mReadDirection);
    Refill(destination.mReadIdxMap, source.mReadIdxMap);
  } catch (...) {
    before.PutBack(destination);
    throw;
  }
  Announce("reads...\t");
  PutInPlace(source, parts, destination);
}

}  // namespace

void Contig::CopyContig(Contig& destination) {
  RunGuarded("CopyContig", [&] { CopyStages(*this, destination); });
}
