// Removing many reads of a contig at once, for the splits and trims that move
// or drop a list of reads.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "AceFile.h"

namespace editing {

// Marks in `erased` (one entry per read) the read that Contig::RemoveRead
// would take for each name in order, the reads marked already counting as
// gone: until a read is marked the contig's own index answers, stale or not;
// after that the last remaining read of the name, as the rebuilt index
// would. A name it cannot place gets RemoveRead's message, and with
// `warnAmbiguous` a name that several remaining reads carry gets its warning.
// Returns how many reads it marked.
std::size_t MarkRemovals(const Contig& contig, const std::vector<std::string>& names,
                         std::vector<bool>& erased, bool warnAmbiguous);

// Erases the `count` reads marked in `erased`, empties the base segments and
// lowers the read count, in steps that cannot fail. The index and template
// maps still hold the old read indexes: the caller rebuilds them next.
void EraseMarkedReads(Contig& contig, const std::vector<bool>& erased, std::size_t count);

// Erases the `count` reads marked in `erased` as EraseMarkedReads does, with
// the index and template maps rebuilt for the reads that stay. The maps are
// rebuilt first and the reads erased after, in steps that cannot fail: out
// of memory, the contig is left as it was.
void RemoveMarkedReads(Contig& contig, const std::vector<bool>& erased, std::size_t count);

// The end state of Contig::RemoveRead called for each name in order (arrays,
// read-name index, template maps, base segments, read count, and the same
// messages in the same order), with the index and template maps rebuilt once
// instead of after every read.
void RemoveReadsInOrder(Contig& contig, const std::vector<std::string>& names);

}  // namespace editing
