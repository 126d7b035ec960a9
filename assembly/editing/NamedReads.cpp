// Reads that a caller names.
#include "NamedReads.h"

#include <iostream>
#include <string_view>
#include <unordered_map>

namespace editing {

std::optional<std::size_t> IndexedRead(const Contig& contig, const std::string& name) {
  const auto entry = contig.mReadIdxMap.find(name);
  if (entry == contig.mReadIdxMap.end() || entry->second < 0) return std::nullopt;
  const auto read = static_cast<std::size_t>(entry->second);
  // The name check is what rejects a stale entry: an entry of 3 for "r7" while mReads[3] is named
  // "r9" gives none.
  if (read >= contig.mReads.size() || contig.mReads[read].mName != name) return std::nullopt;
  return read;
}

void WarnAmbiguousName(const Contig& contig, const std::string& name, std::size_t carriers) {
  std::cerr << "WARNING: " << name << " names " << carriers << " reads of " << contig.mName
            << "; each mention takes the last one left." << std::endl;
}

void WarnAmbiguousNames(const Contig& contig, const std::vector<std::string>& names) {
  // Reads per named name, counted in one pass over the reads.
  std::unordered_map<std::string_view, std::size_t> carriers;
  // Seeding each named name first means only those names get counted, and a name listed twice
  // shares one key.
  for (const std::string& name : names) carriers.try_emplace(name, 0);
  for (const Sequence& read : contig.mReads) {
    const auto found = carriers.find(read.mName);
    if (found != carriers.end()) ++found->second;
  }
  for (const std::string& name : names) {
    // The lookup cannot fail, since every name was seeded above.
    std::size_t& count = carriers.find(name)->second;
    if (count < 2) continue;
    WarnAmbiguousName(contig, name, count);
    // Zeroing makes a repeated mention skip: names {"r1", "r1"} with three carriers warn once.
    count = 0;  // warned once
  }
}

}  // namespace editing
