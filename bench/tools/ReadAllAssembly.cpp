// Loads an ACE file with its per-read quality file in one call,
// AceFile::ReadAll(ace, qual) (the ACE file, read-name index, qualities,
// forced lengths, read and contig trims), then times ComputeAllContigStats on
// the loaded assembly. Its counterpart on the streaming road is
// StreamAssemblyPair; bench/whole_vs_streaming.sh runs both side by side.
//
//   ReadAllAssembly FILE.ace[.gz] FILE.qual[.gz]
//
// Read trims use threshold 1, as the streaming road's quality attach does.
// Peak resident memory is measured from outside (/usr/bin/time); the files
// are best in the page cache before the run.
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

#include "AceFile.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s FILE.ace[.gz] FILE.qual[.gz]\n", argv[0]);
    return 2;
  }
  const std::string ace = argv[1], qual = argv[2];

  AceFile assembly;
  assembly.mReadTrimQuality = 1;
  assembly.mMinContigLength = 0;
  auto start = Clock::now();
  assembly.ReadAll(ace, qual);
  const double readSeconds = SecondsSince(start);

  start = Clock::now();
  assembly.ComputeAllContigStats();
  const double statsSeconds = SecondsSince(start);

  long long reads = 0;
  for (const Contig& contig : assembly) reads += static_cast<long long>(contig.mReads.size());
  std::printf("contigs %d  reads %lld  consistent %d\n", assembly.size(), reads,
              assembly.mConsistent ? 1 : 0);
  std::printf("N50 %d  total length %d  average coverage %.4f  trimmed %.4f\n", assembly.mN50,
              assembly.mTotalLength, assembly.mAverageCoverage, assembly.mAverageTrimmedCoverage);
  std::printf("read %.3f s  statistics %.4f s (%.2f%% of the read)\n", readSeconds, statsSeconds,
              100.0 * statsSeconds / readSeconds);
  return 0;
}
