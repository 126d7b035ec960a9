// Reads an ACE file with its per-read quality file the way the Java road
// does, through the Ace object: Open, ReadContigBatch to the end, Close, then
// GetReadQuality (read-name index, qualities, forced lengths, read trims at
// threshold 1). The counterpart of ReadAllAssembly.
//
//   StreamAssemblyPair FILE.ace[.gz] FILE.qual[.gz]
//
// A quality file name holding ".gz" is read as gzip, as Ace_GetReadQuality
// does. Peak resident memory is measured from outside (/usr/bin/time); the
// files are best in the page cache before the run.
#include <chrono>
#include <cstdio>

#include "VRX.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s FILE.ace[.gz] FILE.qual[.gz]\n", argv[0]);
    return 2;
  }

  const auto start = std::chrono::steady_clock::now();
  Ace ace;
  if (ace.Open(argv[1]) < 0) return 1;
  while (ace.ReadContigBatch() != -1) {
  }
  ace.Close();
  const int attached = ace.GetReadQuality(argv[2]);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  long long reads = 0;
  for (const Contig& contig : ace.mAceFile) reads += static_cast<long long>(contig.mReads.size());
  std::printf("contigs %d  reads %lld  quality records attached %d\n", ace.size(), reads, attached);
  std::printf("read %.3f s\n", seconds);
  return 0;
}
