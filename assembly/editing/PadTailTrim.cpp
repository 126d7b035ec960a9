// Dropping the pad columns at the end of the consensus.
#include <cstddef>

#include "AbandonedOperation.h"
#include "AceFile.h"
#include "EditingSteps.h"

// The qualities first: extending a short record may fail, cutting the
// consensus cannot.
void editing::TrimPadTail(Contig& contig) {
  if (contig.empty() || contig.back() != '*') return;
  std::size_t kept = contig.Sequence::size();
  while (kept > 0 && contig[kept - 1] == '*') --kept;
  contig.mConsensusQuality.resize(kept, 0);
  contig.resize(kept);
  contig.mNumPaddedBases = contig.size();
}

void Contig::TrimPadTail() {
  RunGuarded("TrimPadTail", [&] { editing::TrimPadTail(*this); });
}
