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

}  // namespace editing
