// Contigs written as one ACE file: the AS line with the number of contigs and
// of the reads they hold, then each contig's block through Contig::WriteAce.
// The tests and fuzzers read such text back, the benches time its writing.
#pragma once

#include <ostream>
#include <vector>

#include "AceFile.h"

namespace testsupport {

// The contigs the streaming reader filled: slots past them were announced by
// the AS line but never parsed.
int ParsedContigs(const AceFile& ace);

// Contigs 0 .. count-1 of an assembly, count held to its size.
std::vector<Contig*> FirstContigs(AceFile& ace, int count);

// The AS line, then each contig's block (which begins with an empty line).
void WriteAssembly(std::ostream& os, const std::vector<Contig*>& contigs);

}  // namespace testsupport
