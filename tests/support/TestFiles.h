// Helpers shared by the test suites: fixture paths and scratch files.
#pragma once

#include <string>

namespace testsupport {

// Path of a file below the real-assembler fixture folder, e.g. "biopython/contig1.ace".
std::string Fixture(const std::string& relative);

// A fresh scratch directory for the running test, removed when the process ends.
std::string ScratchDir();

// Writes `content` to `name` inside the scratch directory and returns the full path.
std::string WriteFile(const std::string& name, const std::string& content);

// Writes `content` gzip-compressed to `name` inside the scratch directory.
std::string WriteGzipFile(const std::string& name, const std::string& content);

// Whole content of a file, or the empty string when it cannot be read.
std::string ReadFile(const std::string& path);

}  // namespace testsupport
