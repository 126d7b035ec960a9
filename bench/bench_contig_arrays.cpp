// Per-column arrays of one generated contig: 100,000 columns at 50x depth by
// default (reads of 500 characters, mate pairs about 3,000 columns apart, one
// pair in ten wrongly oriented). The column count is also varied to show that
// every array grows linearly with the contig.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "AceFile.h"
#include "ReadArrays.h"

namespace {

constexpr int kDepth = 50;
constexpr int kReadLength = 500;
constexpr int kInsert = 3000;

Contig GenerateContig(int columns) {
  std::mt19937 random(12345);
  const std::string bases = "ACGT";
  Contig contig;
  for (int c = 0; c < columns; ++c) contig.push_back(c % 97 == 0 ? '*' : bases[random() % 4]);
  contig.mName = "Generated";

  const int pairs = static_cast<int>(static_cast<std::int64_t>(columns) * kDepth / kReadLength / 2);
  std::uniform_int_distribution<int> start(-kReadLength / 2, columns - kInsert);
  auto addRead = [&](const std::string& name, int alignStart, char flag, const std::string& templ) {
    Sequence read;
    SequenceQuality quality;
    for (int k = 0; k < kReadLength; ++k) {
      const int column = alignStart - 1 + k;
      const bool agrees = column >= 0 && column < columns && random() % 50 != 0;
      read.push_back(agrees ? contig[static_cast<std::size_t>(column)] : bases[random() % 4]);
      quality.push_back(static_cast<int>(random() % 60));
    }
    read.mName = name;
    read.mDescription = "CHEM: term TEMPLATE: " + templ + " DIRECTION: fwd";
    readarrays::ReadEntries entries{std::move(read), alignStart, flag};
    entries.quality = std::move(quality);
    const std::size_t index = readarrays::AppendRead(contig, std::move(entries));
    contig.RecordTemplateInfo(static_cast<int>(index));
  };
  for (int p = 0; p < pairs; ++p) {
    const std::string templ = "tpl" + std::to_string(p);
    const int s = start(random);
    addRead((p % 3 == 0 ? "gnl|ti|" : "BAC") + std::to_string(2 * p), s, 'U', templ);
    addRead((p % 3 == 0 ? "gnl|ti|" : "BAC") + std::to_string(2 * p + 1), s + kInsert - kReadLength,
            p % 10 == 0 ? 'U' : 'C', templ);
  }
  return contig;
}

Contig& ContigOf(int columns) {
  static std::map<int, Contig> generated;
  auto it = generated.find(columns);
  if (it == generated.end()) it = generated.emplace(columns, GenerateContig(columns)).first;
  return it->second;
}

template <class Compute>
void RunArray(benchmark::State& state, Compute compute) {
  Contig& contig = ContigOf(static_cast<int>(state.range(0)));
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
  Contig& contig = ContigOf(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(contig.CalcAverageCoverage());
  state.SetComplexityN(state.range(0));
}

void BM_CountP20Bases(benchmark::State& state) {
  Contig& contig = ContigOf(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(contig.CountP20Bases());
  state.SetComplexityN(state.range(0));
}

// Reference: the single-column count asked for every column, which visits
// every read per column; shows what the sweep saves.
void BM_CalcCoverageEveryColumn(benchmark::State& state) {
  Contig& contig = ContigOf(static_cast<int>(state.range(0)));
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
