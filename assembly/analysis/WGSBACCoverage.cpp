// Read depth split into whole-genome-shotgun reads (names holding "gnl") and
// BAC reads (every other read).
#include "AceFile.h"
#include "DepthSweep.h"
#include "ReadOffsets.h"

using namespace readplacement;

void Contig::GetWGSBACCoverage(std::vector<int>& wgs, std::vector<int>& bac) const {
  DepthSweep wgsDepth(size());
  DepthSweep bacDepth(size());
  for (int r = 0, n = ReadsWithPlacement(*this); r < n; ++r) {
    const bool isWGS = mReads[r].mName.find("gnl") != std::string::npos;
    (isWGS ? wgsDepth : bacDepth).AddRead(*this, r, ReadOnConsensus(*this, r));
  }
  wgsDepth.Fill(wgs);
  bacDepth.Fill(bac);
}
