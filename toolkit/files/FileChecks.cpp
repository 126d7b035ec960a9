// File size, readability and open-or-exit.
#include <sys/stat.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "FileUtils.h"

// Returns -1 when stat fails; sizes above INT_MAX are clamped, so a 3 GiB file reports INT_MAX
// rather than a wrapped negative value.
int FileSize(const std::string& name) {
  struct stat status {};
  if (stat(name.c_str(), &status) != 0) return -1;
  return status.st_size > INT_MAX ? INT_MAX : static_cast<int>(status.st_size);
}

std::uint64_t MostTextBytes(const std::string& name) {
  struct stat status {};
  // Zero when stat fails, or for anything that is not a regular file holding at least one byte.
  if (stat(name.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0) return 0;
  const auto size = static_cast<std::uint64_t>(status.st_size);
  // Deflate turns no fewer than 1 byte into at most 1032; the gzip signature
  // is what the stream goes by, whatever the name.
  constexpr std::uint64_t kDeflateMaxExpansion = 1032;
  std::ifstream in(name, std::ios::binary);
  char start[2] = {};
  // A file shorter than two bytes, or one that cannot be read, counts as not gzip, and its own
  // size is returned.
  const bool gzip = in.read(start, 2) && start[0] == '\x1f' && start[1] == '\x8b';
  if (!gzip) return size;
  // Saturates at UINT64_MAX instead of wrapping; a 1000-byte gzip file gives 1,032,000.
  return size > UINT64_MAX / kDeflateMaxExpansion ? UINT64_MAX : size * kDeflateMaxExpansion;
}

// True only when the file can be opened for reading, so an existing but unreadable file counts as
// absent.
bool FileExists(const std::string& name) {
  std::ifstream in(name);
  return !in.fail();
}

namespace {

template <typename FileStream>
void OpenOrExit(const std::string& name, FileStream& stream, std::ios::openmode mode) {
  stream.open(name, mode);
  if (stream.fail() || stream.bad()) {
    std::cerr << "Unable to open " << name << std::endl;
    std::exit(1);
  }
}

}  // namespace

void OpenOrDie(const std::string& name, std::ifstream& in) { OpenOrExit(name, in, std::ios::in); }

void OpenOrDie(const std::string& name, std::ofstream& out) {
  // An existing file loses its contents.
  OpenOrExit(name, out, std::ios::out | std::ios::trunc);
}
