// The read-name indexes through which quality records find their reads.
#include <algorithm>

#include "AbandonedOperation.h"
#include "AceFile.h"
#include "QualitySteps.h"

void qualities::BuildReadHash(AceFile& ace) {
  ace.mReadContigs.clear();
  AddToReadHash(ace, 0, ace.size());
}

namespace {

// Points every entry of the contig's index that names one of its reads to
// the last read of that name, as a whole pass leaves it; allocates nothing.
void PointToLastReads(Contig& contig) noexcept {
  for (std::size_t j = 0; j < contig.mReads.size(); ++j) {
    const auto entry = contig.mReadIdxMap.find(contig.mReads[j].mName);
    if (entry != contig.mReadIdxMap.end()) entry->second = static_cast<int>(j);
  }
}

}  // namespace

// The per-contig index is updated, not emptied: an entry for a name that
// the contig no longer holds keeps its old read index. A pass ended part-way
// leaves no entry on an earlier read of a repeated name.
void qualities::AddToReadHash(AceFile& ace, int first, int end) {
  end = std::min(end, ace.size());
  for (int c = std::max(first, 0); c < end; ++c) {
    Contig& contig = ace[c];
    const int reads = static_cast<int>(contig.mReads.size());
    try {
      for (int j = 0; j < reads; ++j) {
        const std::string& name = contig.mReads[j].mName;
        ace.mReadContigs.insert(name, c);
        contig.mReadIdxMap[name] = j;  // a repeated name keeps its later index
      }
    } catch (...) {
      PointToLastReads(contig);
      throw;
    }
  }
}

// An index built part-way would pass for a whole one: abandoned, both
// leave it empty. The contigs' own indexes keep the entries they gained,
// each on the last read of its name.
void AceFile::BuildReadHash() {
  if (!RunGuarded("BuildReadHash", [this] { qualities::BuildReadHash(*this); }))
    mReadContigs.clear();
}

void AceFile::AddToReadHash(int first, int end) {
  if (!RunGuarded("AddToReadHash", [&] { qualities::AddToReadHash(*this, first, end); }))
    mReadContigs.clear();
}
