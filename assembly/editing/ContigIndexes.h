// Contig indexes as the assembly-level edits check them: signed, valid in
// [0, number of contigs).
#pragma once

#include <iostream>

#include "AceFile.h"

namespace editing {

inline bool IsContigIndex(const AceFile& assembly, int i) { return i >= 0 && i < assembly.size(); }

// True for a contig of the assembly; otherwise one line on standard error
// naming the operation that was given `i`.
inline bool CheckContigIndex(const AceFile& assembly, int i, const char* operation) {
  if (IsContigIndex(assembly, i)) return true;
  std::cerr << "ERROR: " << operation << " given contig " << i << " out of " << assembly.size()
            << std::endl;
  return false;
}

}  // namespace editing
