// Whether a contig's per-read arrays, read-name index and template maps agree,
// for the tests and fuzzers that prove an edit leaves a contig whole. The
// library never asks: its operations keep the arrays in step through the
// keeper in ReadArrays.h, and these checks watch that they do.
#pragma once

#include <string>

#include "AceFile.h"

namespace readarrays {

// How far a contig is expected to be filled.
enum class Stage {
  // As the record parsers or an append leave it: the placement arrays hold
  // one entry per read, the lagging arrays at most one (the two trim arrays
  // as many as each other), and the read-name index may lack reads.
  kAsRead,
  // After qualities and trims: all seven arrays hold one entry per read and
  // the read-name index holds every read name.
  kComplete,
};

// The first disagreement between the per-read arrays, the read-name index
// (mReadIdxMap) and the template maps (mTemplateReads, mReadTemplate,
// mReadDirection) of a contig at `stage`, as one line of text; empty when
// they agree. In either stage every index and template entry must name a read
// the contig holds: an index entry the read of that name (the later of two),
// a template pair a read that mReadTemplate puts in that template, a
// direction 0 or 1 of an existing read.
std::string FirstDisagreement(const Contig& contig, Stage stage);

}  // namespace readarrays
