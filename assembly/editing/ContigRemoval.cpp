// Taking one contig out of the assembly.
#include <cstddef>
#include <cstdint>

#include "AbandonedOperation.h"
#include "AceFile.h"
#include "ContigIndexes.h"
#include "SaturatedInt.h"

namespace {

// The read-name index and the statistics keep their old contents: callers
// removing several contigs rebuild them once, with CleanInitFromContigs.
void Remove(AceFile& assembly, int i) {
  if (!editing::CheckContigIndex(assembly, i, "RemoveContig")) return;
  const std::int64_t reads = static_cast<std::int64_t>(assembly[i].mReads.size());
  assembly.erase(assembly.begin() + i);
  // Before any qualities were copied there is no record to remove.
  if (static_cast<std::size_t>(i) < assembly.mContigQualities.size())
    assembly.mContigQualities.erase(assembly.mContigQualities.begin() + i);
  assembly.mNumReads = SaturatedInt(std::int64_t{assembly.mNumReads} - reads);
  assembly.mNumContigs = SaturatedInt(std::int64_t{assembly.mNumContigs} - 1);
}

}  // namespace

void AceFile::RemoveContig(int i) {
  RunGuarded("RemoveContig", [&] { Remove(*this, i); });
}
