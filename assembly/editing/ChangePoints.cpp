// The consensus columns that a list of reads covers.
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "AceFile.h"
#include "ReadArrays.h"
#include "ReadColumns.h"

void Contig::FindConsensusChangePoints(std::vector<std::string>& names, int& first, int& last) {
  std::int64_t low = size();
  std::int64_t high = 0;
  for (const std::string& name : names) {
    const auto entry = mReadIdxMap.find(name);
    // An index entry that names no placed read counts as no entry.
    if (entry == mReadIdxMap.end() ||
        !readarrays::HasEntries(*this, entry->second, readarrays::kAlignStart)) {
      std::cerr << "ERROR: mReadIdxMap does not contain " << name << std::endl;
      continue;
    }
    low = std::min(low, editing::FirstColumn(*this, entry->second));
    high = std::max(high, editing::LastColumn(*this, entry->second));
  }
  const std::int64_t lastColumn = static_cast<std::int64_t>(size()) - 1;
  first = static_cast<int>(std::min(std::max<std::int64_t>(low, 0), lastColumn));
  last = static_cast<int>(std::min(std::max<std::int64_t>(high, 0), lastColumn));
}
