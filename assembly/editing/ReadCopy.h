// Appending a copy of one read of a contig, by read index, to another contig:
// what CopyRead does for a named read, and what the splits and the merge do
// for every read they move. The copies are made before anything changes, and
// room is made for them before they are appended, so that running out of
// memory leaves the destination's arrays as they were or holding every copy.
#pragma once

#include <cstddef>
#include <cstdint>

#include "AceFile.h"
#include "ReadArrays.h"

namespace editing {

// The entries a copy of read `read` of `source` takes: every per-read entry,
// the fill value where an array has none, except mQALines: a read without a
// QA line gets none in the copy either, so that it is written with the
// default line. `startShift` moves the copied align start where the source
// has one.
readarrays::ReadEntries CopyEntries(const Contig& source, std::size_t read,
                                    std::int64_t startShift = 0);

// The arrays that appending `entries` writes.
readarrays::ReadArraySet ArraysWritten(const readarrays::ReadEntries& entries);

// Room in each array of `arrays` for `added` reads more than mReads holds;
// where it runs short the room grows to at least twice the reads, so that
// appending one read at a time stays linear.
void ReserveAppends(Contig& destination, readarrays::ReadArraySet arrays, std::size_t added);

// Appends a copy made by CopyEntries and returns its read index; a surplus
// QA line at that index is cut first, so it cannot pass for the copy's. Does
// not allocate where ReserveAppends made room.
std::size_t AppendCopy(Contig& destination, readarrays::ReadEntries copy);

// Enters read `copy` of `destination`, a copy of read `read` of `source`, in
// the destination's read-name index and template maps as the source holds
// them, and sets the destination's contig trims to 0, as CopyRead does. The
// template maps are keyed by name: where names repeat, rebuild the maps from
// the reads instead.
void EnterReadCopy(const Contig& source, std::size_t read, Contig& destination, std::size_t copy);

}  // namespace editing
