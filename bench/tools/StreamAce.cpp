// Streams an ACE file (plain or gzip) through AceFile::Open and
// ReadContigBatch to the end, the way the Java road reads it, and prints the
// contigs, reads, bytes and time, for comparison with `zcat FILE > /dev/null`.
//
//   StreamAce FILE
//
// Peak resident memory is measured from outside (`/usr/bin/time -v`); the
// contigs stay in memory until the end, as they do for the Java road.
#include <chrono>
#include <cstdio>
#include <sys/stat.h>
#include <zlib.h>

#include "AceFile.h"

namespace {

long long FileBytes(const char* path) {
  struct stat status {};
  return stat(path, &status) == 0 ? static_cast<long long>(status.st_size) : -1;
}

// Bytes of text the file holds once decompressed (the file size for a plain
// file), read before the clock starts; this also brings the file into the
// page cache, so every run starts from the same state.
long long TextBytes(const char* path) {
  gzFile file = gzopen(path, "rb");
  if (file == nullptr) return -1;
  static char chunk[1 << 16];
  long long total = 0;
  int count = 0;
  while ((count = gzread(file, chunk, sizeof chunk)) > 0) total += count;
  gzclose(file);
  return total;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE.ace[.gz]\n", argv[0]);
    return 2;
  }
  const long long text = TextBytes(argv[1]);
  const auto start = std::chrono::steady_clock::now();
  AceFile assembly;
  if (assembly.Open(argv[1]) < 0) return 1;
  int batches = 0;
  while (assembly.ReadContigBatch() != -1) ++batches;
  assembly.Close();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  long long reads = 0;
  for (const Contig& contig : assembly) reads += static_cast<long long>(contig.mReads.size());
  const long long bytes = FileBytes(argv[1]);
  std::printf("contigs %d (AS %d)  reads %lld (AS %d)  batches %d\n", assembly.mNextContig,
              assembly.mNumContigs, reads, assembly.mNumReads, batches + 1);
  std::printf("file bytes %lld  text bytes %lld  time %.3f s  %.1f MB/s of text\n", bytes, text,
              seconds, text / 1e6 / seconds);
  return 0;
}
