// What the writer and the printouts take for a read whose per-read entries
// stop short of mReads (an AF or QA line the file lacked): a read placed at
// the first column, uncomplemented, with the default QA line. The same
// defaults everywhere, so a printout shows what the writer would write.
#pragma once

#include <cstddef>
#include <string>

#include "AceFile.h"
#include "ReadArrays.h"

namespace outputdefaults {

inline bool Has(const Contig& contig, std::size_t read, readarrays::ReadArray array) {
  return read < contig.mReads.size() &&
         readarrays::HasEntries(contig, static_cast<int>(read), array);
}

inline int AlignStartOf(const Contig& contig, std::size_t read) {
  return Has(contig, read, readarrays::kAlignStart) ? contig.mAlignStart[read] : 1;
}

// A flag the AF line lacked was parsed as NUL, which no text may carry.
inline char ComplementOf(const Contig& contig, std::size_t read) {
  return Has(contig, read, readarrays::kComplement) && contig.mComplement[read] != '\0'
             ? contig.mComplement[read]
             : 'U';
}

// The stored QA line of the read, or none: an empty stored line is none too,
// and gets the default line as a missing one does.
inline const std::string* QALineOf(const Contig& contig, std::size_t read) {
  return Has(contig, read, readarrays::kQALines) && !contig.mQALines[read].empty()
             ? &contig.mQALines[read]
             : nullptr;
}

}  // namespace outputdefaults
