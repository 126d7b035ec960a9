// Streams an ACE file (plain or gzip) through AceFile::Open and
// ReadContigBatch to the end, the way the Java road reads it, and prints the
// contigs, reads, bytes and time, for comparison with `zcat FILE > /dev/null`.
//
//   StreamAce [--count-text] FILE
//
// --count-text first reads the file once to count its text (and bring it into
// the page cache), for a rate in MB/s; leave it out to time the whole process.
// Peak resident memory is measured from outside (`/usr/bin/time -v`); the
// contigs stay in memory until the end, as they do for the Java road.
#include <chrono>
#include <cstdio>

#include "AceFile.h"
#include "FileSizes.h"

int main(int argc, char** argv) {
  const bool countText = TakeCountTextOption(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s [--count-text] FILE.ace[.gz]\n", argv[0]);
    return 2;
  }
  const long long text = countText ? TextBytes(argv[1]) : -1;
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
  std::printf("file bytes %lld  time %.3f s", bytes, seconds);
  if (countText) std::printf("  text bytes %lld  %.1f MB/s of text", text, text / 1e6 / seconds);
  std::printf("\n");
  return 0;
}
