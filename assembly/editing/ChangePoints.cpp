// The consensus columns that a list of reads covers.
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "AceFile.h"
#include "NamedReads.h"
#include "ReadArrays.h"
#include "ReadColumns.h"

void Contig::FindConsensusChangePoints(std::vector<std::string>& names, int& first, int& last) {
  std::int64_t low = size();
  std::int64_t high = 0;
  for (const std::string& name : names) {
    // An index entry that names no placed read of that name counts as none.
    const std::optional<std::size_t> read = editing::IndexedRead(*this, name);
    if (!read || !readarrays::HasEntries(*this, static_cast<int>(*read), readarrays::kAlignStart)) {
      std::cerr << "ERROR: mReadIdxMap does not contain " << name << std::endl;
      continue;
    }
    low = std::min(low, editing::FirstColumn(*this, static_cast<int>(*read)));
    high = std::max(high, editing::LastColumn(*this, static_cast<int>(*read)));
  }
  const std::int64_t lastColumn = static_cast<std::int64_t>(size()) - 1;
  first = static_cast<int>(std::min(std::max<std::int64_t>(low, 0), lastColumn));
  last = static_cast<int>(std::min(std::max<std::int64_t>(high, 0), lastColumn));
}
