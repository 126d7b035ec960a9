// The gzip input stream on any file, gzip or not. Besides running it without
// a sanitizer report, checks it against zlib read directly: when zlib reads
// the whole file without an error, the stream yields the same bytes and ends
// without failure; and line reading goes through the file to its end.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>

#include "CLibraryAdditions.h"
#include "ScratchFile.h"
#include "gzstream.h"

namespace {

// The file's content as zlib gives it; false on a read error.
bool ReadWithZlib(const std::string& path, std::string& content) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  char chunk[65536];
  int count = 0;
  while ((count = gzread(file, chunk, sizeof chunk)) > 0) content.append(chunk, count);
  const bool clean = count == 0;
  return gzclose(file) == Z_OK && clean;
}

std::string ReadWithStream(const std::string& path, bool& bad) {
  igzstream in(path.c_str());
  std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  bad = in.bad();
  return content;
}

void ReadLines(const std::string& path) {
  igzstream in(path.c_str());
  std::string line;
  while (GetLine(in, line)) {
  }
  in.close();
}

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_gzstream: %s\n", what);
  __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SilenceStandardStreams();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const ScratchFile file(".gz");
  file.Write(data, size);

  bool bad = false;
  const std::string streamed = ReadWithStream(file.path(), bad);
  std::string expected;
  if (ReadWithZlib(file.path(), expected)) {
    if (bad) Fail("stream reported damage on data that zlib reads cleanly");
    if (streamed != expected) Fail("stream content differs from zlib's");
  }
  ReadLines(file.path());
  return 0;
}
