// The real assembler output in the fixture folder, from which the tests take
// their expected values. A clone alone has no such folder: the tests that
// read it skip (RequireFixtures.h), and the folder is named in their output.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

// The fixture folder: the environment variable ORBISK_FIXTURES when it is set
// and not empty, else the build's ORBISK_FIXTURES setting.
std::string FixtureFolder();

// Whether the fixture folder exists.
bool FixturesPresent();

// One line naming the folder looked for, for a test skipped without it.
std::string FixturesMissingNote();

// Path of a file below the fixture folder, e.g. "biopython/contig1.ace".
std::string Fixture(const std::string& relative);

// The files of the fixture folder that hold contigs, relative to it.
std::vector<std::string> FixtureFiles();

}  // namespace testsupport
