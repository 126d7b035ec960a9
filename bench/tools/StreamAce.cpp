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

#include "AceFile.h"
#include "FileSizes.h"

namespace {}  // namespace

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
