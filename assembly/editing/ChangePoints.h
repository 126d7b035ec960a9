// The consensus columns that a set of reads covers, where a contig that lost
// or gained those reads needs its consensus computed again.
#pragma once

#include <cstddef>
#include <vector>

#include "AceFile.h"

namespace editing {

struct ChangedColumns {
  int first = 0;
  int last = 0;
};

// The first and last column covered by the placed reads of `reads`, from
// first = the consensus length and last = 0, each then clamped into the
// consensus (both -1 when it is empty).
ChangedColumns ChangePoints(const Contig& contig, const std::vector<std::size_t>& reads);

}  // namespace editing
