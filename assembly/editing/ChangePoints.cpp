// The consensus columns that a list of reads covers.
#include "ChangePoints.h"

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "AbandonedOperation.h"
#include "AceFile.h"
#include "NamedReads.h"
#include "ReadArrays.h"
#include "ReadColumns.h"

namespace editing {

ChangedColumns ChangePoints(const Contig& contig, const std::vector<std::size_t>& reads) {
  std::int64_t low = contig.size();
  std::int64_t high = 0;
  for (const std::size_t r : reads) {
    const int read = static_cast<int>(r);
    if (!readarrays::HasEntries(contig, read, readarrays::kAlignStart)) continue;
    low = std::min(low, FirstColumn(contig, read));
    high = std::max(high, LastColumn(contig, read));
  }
  const std::int64_t lastColumn = static_cast<std::int64_t>(contig.size()) - 1;
  return {static_cast<int>(std::min(std::max<std::int64_t>(low, 0), lastColumn)),
          static_cast<int>(std::min(std::max<std::int64_t>(high, 0), lastColumn))};
}

}  // namespace editing

namespace {

// The columns of the named reads, each name as the index gives it.
void FindChangePoints(const Contig& contig, const std::vector<std::string>& names, int& first,
                      int& last) {
  editing::WarnAmbiguousNames(contig, names);
  std::vector<std::size_t> reads;
  for (const std::string& name : names) {
    // An index entry that names no placed read of that name counts as none.
    const std::optional<std::size_t> read = editing::IndexedRead(contig, name);
    if (!read ||
        !readarrays::HasEntries(contig, static_cast<int>(*read), readarrays::kAlignStart)) {
      std::cerr << "ERROR: mReadIdxMap does not contain " << name << std::endl;
      continue;
    }
    reads.push_back(*read);
  }
  const editing::ChangedColumns columns = editing::ChangePoints(contig, reads);
  first = columns.first;
  last = columns.last;
}

}  // namespace

// Abandoned, the columns are those of a list that places no read.
void Contig::FindConsensusChangePoints(std::vector<std::string>& names, int& first, int& last) {
  if (RunGuarded("FindConsensusChangePoints", [&] { FindChangePoints(*this, names, first, last); }))
    return;
  const editing::ChangedColumns none = editing::ChangePoints(*this, {});
  first = none.first;
  last = none.last;
}
