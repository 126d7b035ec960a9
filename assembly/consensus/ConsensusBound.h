// How long a consensus an operation may build from its reads: no longer than
// its input holds, the columns of the contigs it is given and the bases of
// their reads, plus the offsets its caller passes. Reads that lie within or
// near their consensus always fit, as their bases fill any gap the consensus
// leaves; reads placed far apart do not, and without the bound one align
// start in a small file could ask for gigabytes of columns.
#pragma once

#include <cstdint>
#include <string>

#include "AceFile.h"

namespace consensusbound {

// The contig's consensus columns plus the bases of its reads.
std::int64_t HeldBy(const Contig& contig);

// Whether a consensus of `columns` columns fits an input that holds `held`;
// one column more always fits, as a consensus of no reads takes one. When it
// does not, one line on standard error: "ERROR: ", operation, ": ", what,
// " would take ", columns, " columns, more than its input holds (", held,
// " columns and read bases); nothing was changed." The caller then changes
// nothing.
bool Fits(const char* operation, const std::string& what, std::int64_t columns, std::int64_t held);

}  // namespace consensusbound
