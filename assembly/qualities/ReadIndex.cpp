// The read-name indexes through which quality records find their reads.
#include <algorithm>

#include "AceFile.h"

void AceFile::BuildReadHash() {
  mReadContigs.clear();
  AddToReadHash(0, size());
}

// The per-contig index is updated, not emptied: an entry for a name that
// the contig no longer holds keeps its old read index.
void AceFile::AddToReadHash(int first, int end) {
  end = std::min(end, size());
  for (int c = std::max(first, 0); c < end; ++c) {
    Contig& contig = (*this)[c];
    const int reads = static_cast<int>(contig.mReads.size());
    for (int j = 0; j < reads; ++j) {
      const std::string& name = contig.mReads[j].mName;
      mReadContigs.insert(name, c);
      contig.mReadIdxMap[name] = j;  // a repeated name keeps its later index
    }
  }
}
