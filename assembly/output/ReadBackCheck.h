// Whether the ACE block the writer gives a contig reads back as written. The
// reader finds a record by its two-letter key anywhere in a line (the first
// occurrence of the key, followed by a blank, TAB, line feed or the line's
// end), ends a run of bases at a blank line, cuts a line at a NUL, takes a
// carriage return before the line feed as part of the line end and stops
// reading at a line longer than 299,999 characters; names and numbers are
// words between blanks.
#pragma once

#include <string>

#include "AceFile.h"

namespace acereadback {

// Why the block written for `contig` would read back otherwise, the first
// reason in the order of the block, as text; empty when it reads back as
// written. The block is taken to stand between blocks that read back.
std::string FirstProblem(const Contig& contig);

}  // namespace acereadback
