// What the writer and the printouts take for a read whose per-read entries
// stop short of mReads (an AF or QA line the file lacked): a read placed at
// the first column, uncomplemented, with the default QA line. The same
// defaults everywhere, so a printout shows what the writer would write.
#pragma once

#include <cstddef>

#include "AceFile.h"

namespace outputdefaults {

inline int AlignStartOf(const Contig& contig, std::size_t read) {
  return read < contig.mAlignStart.size() ? contig.mAlignStart[read] : 1;
}

// A flag the AF line lacked was parsed as NUL, which no text may carry.
inline char ComplementOf(const Contig& contig, std::size_t read) {
  return read < contig.mComplement.size() && contig.mComplement[read] != '\0'
             ? contig.mComplement[read]
             : 'U';
}

}  // namespace outputdefaults
