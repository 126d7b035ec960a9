// Sizes of the benchmark inputs, on disk and as text.
#pragma once

#include <sys/stat.h>
#include <zlib.h>

inline long long FileBytes(const char* path) {
  struct stat status {};
  return stat(path, &status) == 0 ? static_cast<long long>(status.st_size) : -1;
}

// Bytes of text the file holds once decompressed (the file size for a plain
// file), read before the clock starts; this also brings the file into the
// page cache, so every run starts from the same state.
inline long long TextBytes(const char* path) {
  gzFile file = gzopen(path, "rb");
  if (file == nullptr) return -1;
  static char chunk[1 << 16];
  long long total = 0;
  int count = 0;
  while ((count = gzread(file, chunk, sizeof chunk)) > 0) total += count;
  gzclose(file);
  return total;
}
