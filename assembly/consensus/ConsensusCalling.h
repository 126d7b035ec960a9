// The consensus operations as steps of a larger operation: they throw when
// memory runs out, leaving the contig as it was, so that a caller which runs
// them inside its own guard is abandoned as a whole. The public members of
// Contig run the same steps under their own guard.
#pragma once

#include "AceFile.h"

namespace consensuscalling {

// Contig::ComputeConsensus(from, to): the vote over columns from..to, held to
// the consensus; the base segments are emptied.
void RecomputeRange(Contig& contig, int from, int to);

// Contig::CreateConsensusForCopy: align starts shifted so the smallest is 0,
// and the consensus voted afresh over the columns the reads reach. A
// consensus the bound refuses (ConsensusBound.h) leaves the contig as it was.
void ConsensusForCopy(Contig& contig);

// Contig::ComputeSyntheticBS: the base segments rebuilt greedily.
void RebuildBaseSegments(Contig& contig);

}  // namespace consensuscalling
