// Removing many reads of a contig at once, for the splits and trims that move
// or drop a list of reads.
#pragma once

#include <string>
#include <vector>

#include "AceFile.h"

namespace editing {

// The end state of Contig::RemoveRead called for each name in order (arrays,
// read-name index, template maps, base segments, read count, and the same
// messages in the same order), with the index and template maps rebuilt once
// instead of after every read.
void RemoveReadsInOrder(Contig& contig, const std::vector<std::string>& names);

}  // namespace editing
