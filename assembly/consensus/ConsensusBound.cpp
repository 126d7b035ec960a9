// The longest consensus an operation may build from what its input holds.
#include "ConsensusBound.h"

#include <iostream>

namespace consensusbound {

std::int64_t HeldBy(const Contig& contig) {
  std::int64_t held = static_cast<std::int64_t>(contig.Sequence::size());
  for (const Sequence& read : contig.mReads) held += static_cast<std::int64_t>(read.size());
  return held;
}

bool Fits(const char* operation, const std::string& what, std::int64_t columns, std::int64_t held) {
  if (columns <= held + 1) return true;
  std::cerr << "ERROR: " << operation << ": " << what << " would take " << columns
            << " columns, more than its input holds (" << held
            << " columns and read bases); nothing was changed." << std::endl;
  return false;
}

}  // namespace consensusbound
