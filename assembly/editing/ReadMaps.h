// The read-name index and the three template maps of a contig, rebuilt from
// its reads after reads were taken out or moved in.
#pragma once

#include "AceFile.h"
#include "AnalysisSteps.h"

namespace editing {

// Empties the read-name index and the template maps: a contig whose index
// lacks reads still holds together, one whose maps name the wrong reads
// does not.
inline void ClearReadMaps(Contig& contig) noexcept {
  contig.mReadIdxMap.clear();
  contig.mTemplateReads.clear();
  contig.mReadTemplate.clear();
  contig.mReadDirection.clear();
}

// Rebuilds the index and the template maps from the reads; a rebuild that
// fails part-way (out of memory) leaves them empty rather than half-built,
// and passes the failure on.
inline void RebuildReadMaps(Contig& contig) {
  try {
    analysis::RebuildTemplateInfo(contig);
  } catch (...) {
    ClearReadMaps(contig);
    throw;
  }
}

// A copy of a contig's read-name index and template maps, to be put back
// where an edit that changed them is abandoned: a copy keeps the bucket count
// and chain order, so the maps come back exactly as they were.
class SavedReadMaps {
 public:
  explicit SavedReadMaps(const Contig& contig)
      : mTemplateReads(contig.mTemplateReads),
        mReadTemplate(contig.mReadTemplate),
        mReadDirection(contig.mReadDirection),
        mReadIdxMap(contig.mReadIdxMap) {}

  void PutBack(Contig& contig) noexcept {
    contig.mTemplateReads.swap(mTemplateReads);
    contig.mReadTemplate.swap(mReadTemplate);
    contig.mReadDirection.swap(mReadDirection);
    contig.mReadIdxMap.swap(mReadIdxMap);
  }

 private:
  String2IntMultiMap mTemplateReads;
  String2StringMap mReadTemplate;
  Int2IntMap mReadDirection;
  String2IntMap mReadIdxMap;
};

}  // namespace editing
