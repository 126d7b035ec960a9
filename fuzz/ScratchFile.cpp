/*
 * Scratch files for fuzz inputs, named from /dev/shm when it is writable (else /tmp), the process
 * id and a suffix. Each Write truncates and rewrites the whole file, aborting with perror on any
 * failure; the destructor removes the file.
 */
#include "ScratchFile.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Fail(const std::string& what) {
  std::perror(what.c_str());
  std::abort();
}

std::string ScratchDirectory() {
  const char* const shm = "/dev/shm";
  return access(shm, W_OK) == 0 ? shm : "/tmp";
}

}  // namespace

// The process id keeps parallel fuzzer processes from sharing a file.
ScratchFile::ScratchFile(const std::string& suffix)
    : mPath(ScratchDirectory() + "/orbisk-fuzz-" + std::to_string(getpid()) + suffix) {}

ScratchFile::~ScratchFile() { std::remove(mPath.c_str()); }

void ScratchFile::Write(const std::uint8_t* data, std::size_t size) const {
  std::FILE* file = std::fopen(mPath.c_str(), "wb");
  if (file == nullptr) Fail(mPath);
  // The fclose result is checked too, since a buffered write may fail only when flushed.
  const bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
  if (std::fclose(file) != 0 || !written) Fail(mPath);
}

void ScratchFile::Write(const std::string& text) const {
  Write(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}
