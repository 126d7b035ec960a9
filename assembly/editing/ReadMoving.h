// Moving reads, picked by read index, out of a contig into a new contig: the
// core of the splits. The splits build the new contig and the contig left
// aside and put them in place only when both are done, so that an operation
// ended on the way (out of memory) leaves both as they were.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "AceFile.h"

namespace editing {

// Appends copies of `reads` of `source`, in order, to `destination`, their
// align starts moved by `startShift`, and enters them in its index and
// template maps as CopyRead does. Where a name repeats among them or in the
// destination, the maps are rebuilt from the destination's reads instead:
// maps keyed by name cannot follow two reads of one name through copies.
// Out of memory, the destination's arrays hold none of the copies or all of
// them, and maps left half entered are emptied.
void AppendCopies(const Contig& source, const std::vector<std::size_t>& reads, Contig& destination,
                  std::int64_t startShift = 0);

// A copy of newContig with the reads appended, its smallest align start
// made 0 (its leftmost read starts one column before its consensus) and its
// consensus resized to PieceColumns; `end` is its last column.
Contig StartPiece(const Contig& source, const std::vector<std::size_t>& reads,
                  const Contig& newContig, int& end);

// The columns of the consensus StartPiece gives the piece, counted before
// anything is copied: over the reads newContig will hold, its own among
// them (ConsensusBound.h).
std::int64_t PieceColumns(const Contig& source, const std::vector<std::size_t>& reads,
                          const Contig& newContig);

// Whether that piece fits what the source and newContig hold
// (ConsensusBound.h); when it does not, the refusal line names `what`.
bool PieceFits(const char* operation, const std::string& what, const Contig& source,
               const std::vector<std::size_t>& reads, const Contig& newContig);

// Takes the reads marked in `erased` (`count` of them) out of `contig`
// and, when reads left, ends as RemoveRead does (base segments emptied, read
// count lowered, index and template maps rebuilt).
void TakeOut(Contig& contig, const std::vector<bool>& erased, std::size_t count);

// The marks of `reads` among the contig's reads.
std::vector<bool> Marks(const Contig& contig, const std::vector<std::size_t>& reads);

// The reads that the mentions of `names` take, in mention order, as the
// splits move named reads: a name's first mention takes the read its index
// entry gives, each further mention the last read of that name not taken
// yet. A mention of a name without a valid index entry, or beyond its reads,
// takes none and gets CopyRead's "Can't move" line.
std::vector<std::size_t> MentionedReads(const Contig& contig,
                                        const std::vector<std::string>& names);

}  // namespace editing
