// Files that the tests, fuzzers and benches write for the library operations
// that take a file name, in a scratch directory of the process's own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace testsupport {

// The process's scratch directory, made at the first call and removed with
// everything in it when the process ends. It lies under TMPDIR when that is
// set, else in memory (/dev/shm) where the machine has it: a fuzzer rewrites
// its files with every input.
std::string ScratchDir();

// Writes `content` to `name` inside the scratch directory and returns the full path.
std::string WriteFile(const std::string& name, const std::string& content);

// Writes `content` gzip-compressed to `name` inside the scratch directory.
std::string WriteGzipFile(const std::string& name, const std::string& content);

// Whole content of a file, or the empty string when it cannot be read.
std::string ReadFile(const std::string& path);

// A scratch file written again and again, e.g. with each fuzz input. Its
// name is its own within the process and ends in `suffix` (".qual.gz", say),
// which the readers go by; the file goes with the object.
class ScratchFile {
 public:
  explicit ScratchFile(const std::string& suffix);
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  const std::string& path() const { return mPath; }
  void Write(const std::uint8_t* data, std::size_t size) const;
  void Write(const std::string& text) const;

 private:
  std::string mPath;
};

}  // namespace testsupport
