// How far ComputeConsensus over a whole contig raises the peak of live heap
// bytes above what the contig already holds. The contig: COLUMNS columns
// (default 6,000,000) at 10x depth in reads of 1,000 bases with qualities.
//
//   ConsensusPeakMemory [COLUMNS]
//
// Prints the columns, the reads, the heap the contig holds and the peak
// growth of the call, in bytes.
#include <malloc.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <utility>

#include "AceFile.h"
#include "ReadArrays.h"

namespace {

std::size_t gLive = 0;
std::size_t gPeak = 0;

void* Allocate(std::size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  gLive += malloc_usable_size(p);
  if (gLive > gPeak) gPeak = gLive;
  return p;
}

void Release(void* p) {
  if (p == nullptr) return;
  gLive -= malloc_usable_size(p);
  std::free(p);
}

Contig MakeContig(int columns) {
  constexpr int kReadLength = 1000;
  constexpr int kDepth = 10;
  std::mt19937 random(99);
  Contig contig;
  contig.mName = "Peak";
  contig.assign(static_cast<std::size_t>(columns), 'N');
  contig.mConsensusQuality.assign(static_cast<std::size_t>(columns), 0);
  const int reads = static_cast<int>(static_cast<long long>(columns) * kDepth / kReadLength);
  for (int r = 0; r < reads; ++r) {
    Sequence read;
    SequenceQuality quality;
    for (int k = 0; k < kReadLength; ++k) {
      read.push_back("ACGT*"[random() % 5]);
      quality.push_back(static_cast<int>(random() % 60));
    }
    read.mName = "r" + std::to_string(r);
    const int start = static_cast<int>(random() % static_cast<unsigned>(columns)) - kReadLength / 2;
    readarrays::ReadEntries entries(std::move(read), start, 'U');
    entries.quality = std::move(quality);
    readarrays::AppendRead(contig, std::move(entries));
  }
  return contig;
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }

int main(int argc, char** argv) {
  const int columns = argc > 1 ? std::atoi(argv[1]) : 6000000;
  Contig contig = MakeContig(columns);
  const std::size_t held = gLive;
  gPeak = gLive;
  contig.ComputeConsensus(0, contig.size() - 1);
  std::printf("columns %d reads %zu contig %zu peak growth %zu\n", columns, contig.mReads.size(),
              held, gPeak - held);
  return 0;
}
