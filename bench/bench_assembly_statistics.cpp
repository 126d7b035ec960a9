// The assembly statistics on one generated contig at 20x depth (reads of 500
// characters with quality trims), the column count varied: the statistics
// pass, whose average coverages sum the reads' trimmed parts read by read,
// against the same average summed column by column with CalcCoverageTrimmed,
// which costs columns x reads.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <utility>

#include "AceFile.h"
#include "ReadArrays.h"

namespace {

constexpr int kDepth = 20;
constexpr int kReadLength = 500;

void GenerateAssembly(AceFile& ace, int columns) {
  std::mt19937 random(15);
  Contig contig;
  contig.mName = "Generated";
  for (int c = 0; c < columns; ++c) contig.push_back("ACGT"[random() % 4]);
  contig.mTrimStart = 20;
  contig.mTrimEnd = columns - 21;
  const int reads = static_cast<int>(static_cast<std::int64_t>(columns) * kDepth / kReadLength);
  std::uniform_int_distribution<int> start(-kReadLength / 2, columns - kReadLength / 2);
  for (int r = 0; r < reads; ++r) {
    Sequence read;
    read.assign(kReadLength, 'C');
    read.mName = (r % 3 == 0 ? "gnl|ti|" : "BAC") + std::to_string(r);
    readarrays::ReadEntries entries(std::move(read), start(random), 'U');
    const int trimStart = static_cast<int>(random() % 40);
    entries.trim =
        readarrays::ReadTrim{trimStart, kReadLength - 1 - static_cast<int>(random() % 40)};
    readarrays::AppendRead(contig, std::move(entries));
  }
  ace.push_back(contig);
}

AceFile& AssemblyOf(int columns) {
  static std::map<int, AceFile> generated;
  auto it = generated.find(columns);
  if (it == generated.end()) {
    it = generated
             .emplace(std::piecewise_construct, std::forward_as_tuple(columns),
                      std::forward_as_tuple())
             .first;
    GenerateAssembly(it->second, columns);
  }
  return it->second;
}

void BM_ComputeAllContigStats(benchmark::State& state) {
  AceFile& ace = AssemblyOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    ace.ComputeAllContigStats();
    benchmark::DoNotOptimize(ace.mAverageCoverage);
  }
  state.SetComplexityN(state.range(0));
}

// The average coverage as the plain algorithm sums it: every column asks
// every read.
void BM_PerColumnAverageCoverage(benchmark::State& state) {
  AceFile& ace = AssemblyOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::int64_t coverage = 0, length = 0;
    for (const Contig& contig : ace) {
      length += contig.size();
      for (int p = 0; p < contig.size(); ++p) coverage += contig.CalcCoverageTrimmed(p);
    }
    benchmark::DoNotOptimize(static_cast<double>(coverage) / static_cast<double>(length));
  }
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_ComputeAllContigStats)
    ->Arg(10000)
    ->Arg(40000)
    ->Arg(160000)
    ->Arg(640000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();
BENCHMARK(BM_PerColumnAverageCoverage)
    ->Arg(10000)
    ->Arg(40000)
    ->Arg(160000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
