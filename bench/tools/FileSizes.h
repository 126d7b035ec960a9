// Sizes of the benchmark inputs, on disk and as text, and the tools' common
// option.
#pragma once

#include <sys/stat.h>

#include <cstring>

#include "GzipFileReader.h"

inline long long FileBytes(const char* path) {
  struct stat status {};
  return stat(path, &status) == 0 ? static_cast<long long>(status.st_size) : -1;
}

// Bytes of text the file holds once decompressed (the file size for a plain
// file). Reading it before the clock starts also brings the file into the
// page cache, so every run starts from the same state.
inline long long TextBytes(const char* path) {
  GzipFileReader file;
  if (!file.Open(path)) return -1;
  static char chunk[1 << 16];
  long long total = 0;
  long count = 0;
  while ((count = file.Read(chunk, sizeof chunk)) > 0) total += count;
  file.Close();
  return total;
}

// Takes a leading "--count-text" off the arguments: the tools then read each
// input once before the clock starts, for a rate in MB/s of text. Without it
// the process does nothing but the timed work, for whole-process timings.
inline bool TakeCountTextOption(int& argc, char**& argv) {
  if (argc < 2 || std::strcmp(argv[1], "--count-text") != 0) return false;
  argv[1] = argv[0];
  ++argv;
  --argc;
  return true;
}
