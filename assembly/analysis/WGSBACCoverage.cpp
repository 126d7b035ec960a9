// Read depth split into whole-genome-shotgun reads (names holding "gnl") and
// BAC reads (every other read).
#include "AbandonedOperation.h"
#include "AceFile.h"
#include "AnalysisSteps.h"
#include "DepthSweep.h"
#include "ReadOffsets.h"

using namespace readplacement;

// Only reads counted by ReadsWithPlacement take part, and each adds its on-consensus offsets to
// exactly one of the two sweeps.
void analysis::GetWGSBACCoverage(const Contig& contig, std::vector<int>& wgs,
                                 std::vector<int>& bac) {
  DepthSweep wgsDepth(contig.size());
  DepthSweep bacDepth(contig.size());
  for (int r = 0, n = ReadsWithPlacement(contig); r < n; ++r) {
    // The test is a case-sensitive substring search, so "gnl" anywhere in the name counts.
    const bool isWGS = contig.mReads[r].mName.find("gnl") != std::string::npos;
    (isWGS ? wgsDepth : bacDepth).AddRead(contig, r, ReadOnConsensus(contig, r));
  }
  wgsDepth.Fill(wgs);
  bacDepth.Fill(bac);
}

void Contig::GetWGSBACCoverage(std::vector<int>& wgs, std::vector<int>& bac) const {
  // If the operation is abandoned, both vectors are emptied, so the caller never gets wgs filled
  // without bac.
  if (!RunGuarded("GetWGSBACCoverage", [&] { analysis::GetWGSBACCoverage(*this, wgs, bac); })) {
    wgs.clear();
    bac.clear();
  }
}
