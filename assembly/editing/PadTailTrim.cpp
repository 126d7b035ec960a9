// Dropping the pad columns at the end of the consensus.
#include <cstddef>

#include "AceFile.h"

void Contig::TrimPadTail() {
  if (empty() || back() != '*') return;
  std::size_t kept = Sequence::size();
  while (kept > 0 && (*this)[kept - 1] == '*') --kept;
  resize(kept);
  mConsensusQuality.resize(kept, 0);
  mNumPaddedBases = size();
}
