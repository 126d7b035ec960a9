// Appending a copy of one read of a contig, by read index, to another contig:
// what CopyRead does for a named read, and what the splits and the merge do
// for every read they move.
#pragma once

#include <cstddef>

#include "AceFile.h"

namespace editing {

// Appends a copy of read `read` of `source` to `destination` and returns its
// index there. The copy takes every per-read entry of the read; an array
// without an entry for it takes the fill value, except mQALines: a read that
// had no QA line gets none in the destination either, so that it is written
// with the default line.
std::size_t AppendReadCopy(const Contig& source, std::size_t read, Contig& destination);

// Enters read `copy` of `destination`, a copy of read `read` of `source`, in
// the destination's read-name index and template maps as the source holds
// them, and sets the destination's contig trims to 0, as CopyRead does. The
// template maps are keyed by name: where names repeat, rebuild the maps from
// the reads instead.
void EnterReadCopy(const Contig& source, std::size_t read, Contig& destination, std::size_t copy);

}  // namespace editing
