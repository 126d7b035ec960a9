// Consensus recomputation, synthetic base segments and the ACE contig writer
// on generated contigs of 25,000, 100,000 and 400,000 columns at 50x depth,
// beside GetHQDescrepency on the same contigs (it visits the same read bases
// and qualities): every figure should grow linearly with the columns.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <streambuf>
#include <string>
#include <vector>

#include "AceFile.h"
#include "GeneratedContig.h"
#include "OutputCapture.h"

namespace {

// Counts what it is given and keeps none of it.
class NullBuffer : public std::streambuf {
 public:
  std::size_t Taken() const { return mTaken; }

 protected:
  std::streamsize xsputn(const char*, std::streamsize n) override {
    mTaken += static_cast<std::size_t>(n);
    return n;
  }
  int_type overflow(int_type c) override {
    ++mTaken;
    return traits_type::not_eof(c);
  }

 private:
  std::size_t mTaken = 0;
};

// A copy of the generated contig with its CO counts and base segments set,
// as a loaded contig has them, so that WriteAce writes without rebuilding.
Contig& WritableContig(int columns) {
  static std::map<int, Contig> prepared;
  auto it = prepared.find(columns);
  if (it == prepared.end()) {
    Contig contig = benchdata::ContigOf(columns);
    contig.mConsensusQuality.assign(contig.Sequence::size(), 40);
    contig.mNumPaddedBases = contig.size();
    contig.mNumReads = static_cast<int>(contig.mReads.size());
    testsupport::QuietStandardStreams quiet;
    contig.ComputeSyntheticBS();
    it = prepared.emplace(columns, std::move(contig)).first;
  }
  return it->second;
}

void BM_GetHQDescrepency(benchmark::State& state) {
  const Contig& contig = benchdata::ContigOf(static_cast<int>(state.range(0)));
  std::vector<int> out;
  for (auto _ : state) {
    contig.GetHQDescrepency(out);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetComplexityN(state.range(0));
}

void BM_ComputeConsensusWhole(benchmark::State& state) {
  Contig contig = benchdata::ContigOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    contig.ComputeConsensus(0, contig.size() - 1);
    benchmark::DoNotOptimize(contig.data());
  }
  state.SetComplexityN(state.range(0));
  state.counters["reads"] = static_cast<double>(contig.mReads.size());
}

void BM_ComputeSyntheticBS(benchmark::State& state) {
  Contig contig = benchdata::ContigOf(static_cast<int>(state.range(0)));
  testsupport::QuietStandardStreams quiet;
  for (auto _ : state) {
    contig.ComputeSyntheticBS();
    benchmark::DoNotOptimize(contig.mBaseSegments.data());
  }
  state.SetComplexityN(state.range(0));
  state.counters["segments"] = static_cast<double>(contig.mBaseSegments.size());
}

void BM_WriteAceToFile(benchmark::State& state) {
  Contig& contig = WritableContig(static_cast<int>(state.range(0)));
  const std::string path = "/tmp/orbisk_bench_writeace.ace";
  std::ofstream file(path, std::ios::binary);
  for (auto _ : state) {
    file.seekp(0);
    contig.WriteAce(file);
  }
  const std::streamoff bytes = file.tellp();
  file.close();
  std::remove(path.c_str());
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
  state.SetComplexityN(state.range(0));
}

// The alignment printouts of the whole contig in blocks of 100 columns, to a
// stream that discards what it is given.
void BM_PrintAlignment(benchmark::State& state) {
  const Contig& contig = benchdata::ContigOf(static_cast<int>(state.range(0)));
  const bool withQuality = state.range(1) != 0;
  NullBuffer discard;
  std::ostream os(&discard);
  for (auto _ : state) {
    if (withQuality)
      contig.PrintAlignmentWithQuality(os, 0, -1);
    else
      contig.PrintAlignment(os, 0, -1);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(discard.Taken()));
  state.SetComplexityN(state.range(0));
}

// Reference: the one-column vote asked for every column, which visits every
// read at every column, as a full recomputation did before the tallies.
void BM_VoteEveryColumnPlain(benchmark::State& state) {
  const Contig& contig = benchdata::ContigOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    char base = 0;
    int quality = 0;
    for (int c = 0; c < contig.size(); ++c) contig.ComputeConsensus(c, base, quality);
    benchmark::DoNotOptimize(base);
    benchmark::DoNotOptimize(quality);
  }
  state.SetComplexityN(state.range(0));
}

void ColumnCounts(benchmark::internal::Benchmark* b) {
  b->Arg(25000)->Arg(100000)->Arg(400000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_GetHQDescrepency)->Apply(ColumnCounts);
BENCHMARK(BM_ComputeConsensusWhole)->Apply(ColumnCounts);
BENCHMARK(BM_ComputeSyntheticBS)->Apply(ColumnCounts);
BENCHMARK(BM_WriteAceToFile)->Apply(ColumnCounts);
BENCHMARK(BM_PrintAlignment)->ArgsProduct({{25000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VoteEveryColumnPlain)
    ->Arg(25000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
