// The gzip input stream on any file, gzip or not, against zlib byte for byte.
// Besides running without a sanitizer report, the stream and the reader under
// it (with a small buffer taken from the input, so every boundary moves)
// yield exactly the bytes zlib's inflate decodes before any damage, with the
// members, plain files and trailing garbage told apart as zlib's gzip reader
// does, and they end cleanly exactly where zlib does. (gzread itself is no
// yardstick: it drops the bytes decoded in the call that finds damage, and
// read in small pieces it takes some truncated members for an end.) Line
// reading goes through the file to its end.
// Built with ISA-L (the default), this compares ISA-L's inflate with zlib's.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>

#include "CLibraryAdditions.h"
#include "GzipFileReader.h"
#include "OutputCapture.h"
#include "ScratchFiles.h"
#include "gzstream.h"

namespace {

struct Outcome {
  std::string content;
  bool clean = false;
  std::string problem;  // zlib's message where it found damage
};

bool MemberStartsAt(const std::uint8_t* data, std::size_t size, std::size_t at) {
  return size - at >= 2 && data[at] == 0x1f && data[at + 1] == 0x8b;
}

// Every byte zlib's inflate decodes before any damage, with the gzip reader's
// rules for members, plain files and trailing garbage.
Outcome InflateWithZlib(const std::uint8_t* data, std::size_t size) {
  if (!MemberStartsAt(data, size, 0))
    return {std::string(reinterpret_cast<const char*>(data), size), true, ""};
  Outcome outcome;
  z_stream z{};
  inflateInit2(&z, 15 + 16);
  std::size_t at = 0;
  for (;;) {
    inflateReset(&z);
    z.next_in = const_cast<std::uint8_t*>(data + at);
    z.avail_in = static_cast<uInt>(size - at);
    int result = Z_OK;
    while (result == Z_OK) {
      unsigned char chunk[4096];
      z.next_out = chunk;
      z.avail_out = sizeof chunk;
      result = inflate(&z, Z_NO_FLUSH);
      outcome.content.append(reinterpret_cast<char*>(chunk), sizeof chunk - z.avail_out);
    }
    if (result != Z_STREAM_END) {  // damaged or truncated
      outcome.problem = z.msg ? z.msg : "unexpected end of file";
      break;
    }
    at = size - z.avail_in;
    if (!MemberStartsAt(data, size, at)) {
      outcome.clean = true;  // the end, or trailing garbage
      break;
    }
  }
  inflateEnd(&z);
  return outcome;
}

Outcome ReadWithStream(const std::string& path) {
  igzstream in(path.c_str());
  Outcome outcome;
  outcome.content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  outcome.clean = !in.bad();
  return outcome;
}

Outcome ReadWithReader(const std::string& path, std::size_t chunk) {
  GzipFileReader reader(chunk);
  Outcome outcome;
  if (!reader.Open(path.c_str())) return outcome;
  char buffer[299];
  long got = 0;
  while ((got = reader.Read(buffer, sizeof buffer)) > 0) outcome.content.append(buffer, got);
  outcome.clean = got == 0;
  return outcome;
}

void ReadLines(const std::string& path) {
  igzstream in(path.c_str());
  std::string line;
  while (GetLine(in, line)) {
  }
  in.close();
}

[[noreturn]] void Fail(const char* who, const char* what) {
  std::fprintf(stderr, "fuzz_gzstream: %s: %s\n", who, what);
  __builtin_trap();
}

// ISA-L accepts a Huffman code that leaves codes unused; zlib refuses such a
// block at its header, ISA-L decodes it with the codes it has (and the CRC
// then speaks). Past that header there is no zlib answer to compare with.
bool IsalGoesOnWhereZlibStops(const Outcome& got, const Outcome& zlib) {
  const bool incompleteCode =
      zlib.problem == "invalid literal/lengths set" || zlib.problem == "invalid distances set";
  return incompleteCode && std::string(GzipFileReader::Inflater()) == "isa-l" &&
         got.content.size() > zlib.content.size() &&
         got.content.compare(0, zlib.content.size(), zlib.content) == 0;
}

void Compare(const char* who, const Outcome& got, const Outcome& zlib) {
  if (IsalGoesOnWhereZlibStops(got, zlib)) return;
  if (got.clean != zlib.clean)
    Fail(who, got.clean ? "read damaged data cleanly" : "reported damage on clean data");
  if (got.content != zlib.content) Fail(who, "content differs from zlib's");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static const testsupport::QuietStandardStreams quiet;  // for the whole run
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const testsupport::ScratchFile file(".gz");
  file.Write(data, size);

  const Outcome zlib = InflateWithZlib(data, size);
  Compare("stream", ReadWithStream(file.path()), zlib);
  const std::size_t chunk = 1 + (size * 31 + (size > 0 ? data[size - 1] : 0)) % 61;
  Compare("reader", ReadWithReader(file.path(), chunk), zlib);
  ReadLines(file.path());
  return 0;
}
