// A file that a fuzzer rewrites with each input, for the library operations
// that take a file name. One per process and name suffix, removed at exit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class ScratchFile {
 public:
  // suffix ends the name, e.g. ".qual" or ".qual.gz".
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
