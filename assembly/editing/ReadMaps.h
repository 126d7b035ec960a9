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

// A contig's read-name index and template maps, taken out while an edit
// fills them anew and put back where the edit is abandoned. Taking them out
// allocates nothing and leaves the contig's maps empty with their bucket
// counts, as clear() would, so a finished edit fills them exactly as it did
// in place; putting them back gives the maps exactly as they were.
class SavedReadMaps {
 public:
  explicit SavedReadMaps(Contig& contig) noexcept {
    contig.mTemplateReads.HandEntriesTo(mTemplateReads);
    contig.mReadTemplate.HandEntriesTo(mReadTemplate);
    contig.mReadDirection.HandEntriesTo(mReadDirection);
    contig.mReadIdxMap.HandEntriesTo(mReadIdxMap);
  }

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
