// The real assembler output in the shared fixture folder, from which the
// tests take their expected values.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

// Path of a file below the fixture folder, e.g. "biopython/contig1.ace".
std::string Fixture(const std::string& relative);

// The files of the fixture folder that hold contigs, relative to it.
std::vector<std::string> FixtureFiles();

}  // namespace testsupport
