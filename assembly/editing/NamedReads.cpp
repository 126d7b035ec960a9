// Reads that a caller names.
#include "NamedReads.h"

namespace editing {

std::optional<std::size_t> IndexedRead(const Contig& contig, const std::string& name) {
  const auto entry = contig.mReadIdxMap.find(name);
  if (entry == contig.mReadIdxMap.end() || entry->second < 0) return std::nullopt;
  const auto read = static_cast<std::size_t>(entry->second);
  if (read >= contig.mReads.size() || contig.mReads[read].mName != name) return std::nullopt;
  return read;
}

}  // namespace editing
