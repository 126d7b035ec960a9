// Taking one contig out of the assembly.
#include <cstddef>
#include <cstdint>

#include "AceFile.h"
#include "ContigIndexes.h"
#include "SaturatedInt.h"

// The read-name index and the statistics keep their old contents: callers
// removing several contigs rebuild them once, with CleanInitFromContigs.
void AceFile::RemoveContig(int i) {
  if (!editing::CheckContigIndex(*this, i, "RemoveContig")) return;
  const std::int64_t reads = static_cast<std::int64_t>((*this)[i].mReads.size());
  erase(begin() + i);
  // Before any qualities were copied there is no record to remove.
  if (static_cast<std::size_t>(i) < mContigQualities.size())
    mContigQualities.erase(mContigQualities.begin() + i);
  mNumReads = SaturatedInt(std::int64_t{mNumReads} - reads);
  mNumContigs = SaturatedInt(std::int64_t{mNumContigs} - 1);
}
