// An assembly written back as one ACE file: the AS line with the contigs and
// reads it holds, then each contig's block through Contig::WriteAce.
#pragma once

#include <algorithm>
#include <cstddef>
#include <ostream>

#include "AceFile.h"

namespace testsupport {

// The contigs the reader filled: slots past them were announced by the AS
// line but never parsed.
inline int ParsedContigs(const AceFile& ace) { return std::clamp(ace.mNextContig, 0, ace.size()); }

inline void WriteAssembly(AceFile& ace, std::ostream& os) {
  std::size_t reads = 0;
  const int contigs = ParsedContigs(ace);
  for (int c = 0; c < contigs; ++c) reads += ace[c].mReads.size();
  os << "AS " << contigs << " " << reads << "\n";  // each block begins with an empty line
  for (int c = 0; c < contigs; ++c) ace[c].WriteAce(os);
}

}  // namespace testsupport
