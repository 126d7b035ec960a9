// Splitting, merging and reverse-complementing a generated contig of 100,000
// columns with 2,500, 10,000 and 40,000 reads: SplitContig in the middle,
// MergeContigRight of the two pieces back at their old columns, then
// ReverseComplementContig. Each should grow about linearly with the reads.
// Beside them, removing half the reads of the contig in one pass against one
// RemoveRead per read, which rebuilds the read-name index and the template
// maps every time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "AceFile.h"
#include "BatchRemoval.h"
#include "GeneratedContig.h"
#include "OutputCapture.h"

namespace {

constexpr int kColumns = 100000;
constexpr int kMiddle = kColumns / 2;

// The generated contig as a loaded one stands: read-name index built and the
// template records cached, so that the split asks real mates.
const Contig& Loaded(int reads) {
  static std::map<int, Contig> prepared;
  auto it = prepared.find(reads);
  if (it == prepared.end()) {
    Contig contig = benchdata::GenerateContig(kColumns, reads);
    contig.RebuildTemplateInfo();
    std::vector<int> span;
    contig.GetTemplateSpan(span);
    it = prepared.emplace(reads, std::move(contig)).first;
  }
  return it->second;
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

struct Pieces {
  Contig left, middle, right;
};

Pieces Split(int reads) {
  Pieces p{Loaded(reads), Contig(), Contig()};
  p.left.SplitContig(kMiddle, kMiddle, p.middle, p.right);
  return p;
}

void Merge(Pieces& p) {
  if (!p.right.mReads.empty()) p.left.MergeContigRight(p.right, p.right.mMinAlignStart);
  if (!p.middle.mReads.empty()) p.left.MergeContigRight(p.middle, p.middle.mMinAlignStart);
}

void Report(benchmark::State& state, const Contig& contig) {
  state.SetComplexityN(state.range(0));
  state.counters["reads"] = static_cast<double>(contig.mReads.size());
}

void BM_SplitContig(benchmark::State& state) {
  const testsupport::QuietStandardStreams quiet;
  const int reads = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Pieces p{Loaded(reads), Contig(), Contig()};
    const Clock::time_point start = Clock::now();
    p.left.SplitContig(kMiddle, kMiddle, p.middle, p.right);
    state.SetIterationTime(Seconds(start));
    state.counters["moved"] = static_cast<double>(p.middle.mReads.size() + p.right.mReads.size());
  }
  Report(state, Loaded(reads));
}

void BM_MergeContigRight(benchmark::State& state) {
  const testsupport::QuietStandardStreams quiet;
  const int reads = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Pieces p = Split(reads);
    const Clock::time_point start = Clock::now();
    Merge(p);
    state.SetIterationTime(Seconds(start));
  }
  Report(state, Loaded(reads));
}

void BM_ReverseComplementContig(benchmark::State& state) {
  const testsupport::QuietStandardStreams quiet;
  const int reads = static_cast<int>(state.range(0));
  Pieces p = Split(reads);
  Merge(p);
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    p.left.ReverseComplementContig();
    state.SetIterationTime(Seconds(start));
  }
  Report(state, p.left);
}

// Every other read's name, in read order.
std::vector<std::string> HalfTheReads(const Contig& contig) {
  std::vector<std::string> names;
  for (std::size_t r = 0; r < contig.mReads.size(); r += 2) names.push_back(contig.mReads[r].mName);
  return names;
}

template <class Remove>
void RemoveHalf(benchmark::State& state, Remove remove) {
  const testsupport::QuietStandardStreams quiet;
  const Contig& loaded = Loaded(static_cast<int>(state.range(0)));
  const std::vector<std::string> names = HalfTheReads(loaded);
  for (auto _ : state) {
    Contig contig = loaded;
    const Clock::time_point start = Clock::now();
    remove(contig, names);
    state.SetIterationTime(Seconds(start));
  }
  Report(state, loaded);
}

void BM_RemoveHalfInOnePass(benchmark::State& state) {
  RemoveHalf(state, [](Contig& contig, const std::vector<std::string>& names) {
    editing::RemoveReadsInOrder(contig, names);
  });
}

void BM_RemoveHalfOneByOne(benchmark::State& state) {
  RemoveHalf(state, [](Contig& contig, const std::vector<std::string>& names) {
    for (const std::string& name : names) contig.RemoveRead(name);
  });
}

void ReadCounts(benchmark::internal::Benchmark* b) {
  b->Arg(2500)
      ->Arg(10000)
      ->Arg(40000)
      ->Complexity(benchmark::oN)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_SplitContig)->Apply(ReadCounts);
BENCHMARK(BM_MergeContigRight)->Apply(ReadCounts);
BENCHMARK(BM_ReverseComplementContig)->Apply(ReadCounts);
BENCHMARK(BM_RemoveHalfInOnePass)->Apply(ReadCounts);
// Quadratic: one iteration each, at 2,500 and 5,000 reads (10,000 take
// most of a minute).
BENCHMARK(BM_RemoveHalfOneByOne)
    ->Arg(2500)
    ->Arg(5000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
