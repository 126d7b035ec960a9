// Per-column arrays of one generated contig: 100,000 columns at 50x depth by
// default (reads of 500 characters, mate pairs about 3,000 columns apart, one
// pair in ten wrongly oriented). The column count is also varied to show that
// every array grows linearly with the contig.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "AceFile.h"
#include "GeneratedContig.h"

namespace {

template <class Compute>
void RunArray(benchmark::State& state, Compute compute) {
  Contig& contig = benchdata::ContigOf(static_cast<int>(state.range(0)));
  std::vector<int> out;
  for (auto _ : state) {
    compute(contig, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetComplexityN(state.range(0));
  state.counters["reads"] = static_cast<double>(contig.mReads.size());
}

void BM_GetCoverage(benchmark::State& state) {
  RunArray(state, [](Contig& c, std::vector<int>& out) { c.GetCoverage(out); });
}

void BM_GetHQDescrepency(benchmark::State& state) {
  RunArray(state, [](Contig& c, std::vector<int>& out) { c.GetHQDescrepency(out); });
}

void BM_GetWGSBACCoverage(benchmark::State& state) {
  std::vector<int> bac;
  RunArray(state, [&bac](Contig& c, std::vector<int>& wgs) { c.GetWGSBACCoverage(wgs, bac); });
}

void BM_GetTemplateCoverage(benchmark::State& state) {
  RunArray(state, [](Contig& c, std::vector<int>& out) { c.GetTemplateCoverage(out); });
}

void BM_GetBadTemplateCoverage(benchmark::State& state) {
  RunArray(state, [](Contig& c, std::vector<int>& out) { c.GetBadTemplateCoverage(out); });
}

void BM_GetTemplateSpan(benchmark::State& state) {
  RunArray(state, [](Contig& c, std::vector<int>& out) { c.GetTemplateSpan(out); });
}

void BM_CalcAverageCoverage(benchmark::State& state) {
  Contig& contig = benchdata::ContigOf(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(contig.CalcAverageCoverage());
  state.SetComplexityN(state.range(0));
}

void BM_CountP20Bases(benchmark::State& state) {
  Contig& contig = benchdata::ContigOf(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(contig.CountP20Bases());
  state.SetComplexityN(state.range(0));
}

// Reference: the single-column count asked for every column, which visits
// every read per column; shows what the sweep saves.
void BM_CalcCoverageEveryColumn(benchmark::State& state) {
  Contig& contig = benchdata::ContigOf(static_cast<int>(state.range(0)));
  std::vector<int> out(static_cast<std::size_t>(contig.size()));
  for (auto _ : state) {
    for (int c = 0; c < contig.size(); ++c)
      out[static_cast<std::size_t>(c)] = contig.CalcCoverage(c);
    benchmark::DoNotOptimize(out.data());
  }
}

void ColumnCounts(benchmark::internal::Benchmark* b) {
  b->Arg(25000)->Arg(100000)->Arg(400000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_GetCoverage)->Apply(ColumnCounts);
BENCHMARK(BM_GetHQDescrepency)->Apply(ColumnCounts);
BENCHMARK(BM_GetWGSBACCoverage)->Apply(ColumnCounts);
BENCHMARK(BM_GetTemplateCoverage)->Apply(ColumnCounts);
BENCHMARK(BM_GetBadTemplateCoverage)->Apply(ColumnCounts);
BENCHMARK(BM_GetTemplateSpan)->Apply(ColumnCounts);
BENCHMARK(BM_CalcAverageCoverage)->Apply(ColumnCounts);
BENCHMARK(BM_CountP20Bases)->Apply(ColumnCounts);
BENCHMARK(BM_CalcCoverageEveryColumn)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
