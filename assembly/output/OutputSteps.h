// The ACE contig writer as a step of a larger operation (the debug copy of a
// split): it throws when memory runs out, so that the caller's own guard
// abandons the operation as a whole and reports it once, under its own name.
// Contig::WriteAce runs the same step under its own guard.
#pragma once

#include <ostream>

#include "AceFile.h"

namespace output {

// AceContigWriter.cpp: Contig::WriteAce.
void WriteAce(Contig& contig, std::ostream& os);

}  // namespace output
