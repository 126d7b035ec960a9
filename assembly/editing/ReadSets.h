// The left, middle and right reads of a split at two columns, by read index.
#pragma once

#include <cstddef>
#include <vector>

#include "AceFile.h"

namespace editing {

struct ReadSets {
  std::vector<std::size_t> left;
  std::vector<std::size_t> middle;
  std::vector<std::size_t> right;
};

// Each placed read, in read order, in the set that Contig::FindReadSets puts
// its name in. Reads without an align start lie nowhere and join no set.
ReadSets PickReadSets(const Contig& contig, int a, int b);

}  // namespace editing
