// Template records of one contig whose reads all belong to one template: the
// pair choice over n reads, alone and through GetTemplateInfo.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "AceFile.h"

namespace {

// n reads of 100 characters, alternately 'U' and 'C', every one of template "t".
Contig OneTemplateContig(int n) {
  Contig contig;
  contig.ConcatenateString(std::string(1000, 'A'));
  for (int r = 0; r < n; ++r) {
    Sequence read;
    read.ConcatenateString(std::string(100, 'C'));
    read.mName = "read" + std::to_string(r);
    read.mDescription = "TEMPLATE: t DIRECTION: fwd";
    contig.mReads.push_back(read);
    contig.mAlignStart.push_back(1 + (r * 7919) % 900);
    contig.mComplement.push_back(r % 2 == 0 ? 'U' : 'C');
    contig.RecordTemplateInfo(r);
  }
  return contig;
}

void ChoosePair(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Contig contig = OneTemplateContig(n);
  std::vector<int> all(static_cast<std::size_t>(n));
  for (int r = 0; r < n; ++r) all[static_cast<std::size_t>(r)] = r;
  for (auto _ : state) {
    std::vector<int> reads = all;
    int gap = 0;
    contig.ChooseBestTemplatePair(reads, gap);
    benchmark::DoNotOptimize(gap);
  }
  state.SetComplexityN(n);
}

void TemplateRecords(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Contig contig = OneTemplateContig(n);
  for (auto _ : state) {
    std::vector<TemplateInfo> records;
    contig.GetTemplateInfo(records);
    benchmark::DoNotOptimize(records.data());
  }
  state.SetComplexityN(n);
}

BENCHMARK(ChoosePair)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(TemplateRecords)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
