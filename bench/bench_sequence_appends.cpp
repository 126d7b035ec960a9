// 2 MB of bases appended to a Sequence in 50-character pieces, through each
// of the appending operations.
#include <benchmark/benchmark.h>

#include <string>

#include "Sequence.h"

namespace {

// Times building a Sequence from 50-character pieces through one chosen append member, at totals
// of 125,000, 500,000 and 2,000,000 bytes, so the complexity fit shows how each append grows.
constexpr int kPieceLength = 50;

void AppendPieces(benchmark::State& state, void (Sequence::*append)(const std::string&)) {
  const std::string piece(kPieceLength, 'A');
  // Every total divides by 50 exactly, e.g. 2,000,000 / 50 = 40,000 appends.
  const int pieces = static_cast<int>(state.range(0)) / kPieceLength;
  for (auto _ : state) {
    // A fresh Sequence each iteration, so every run grows from empty.
    Sequence s;
    for (int i = 0; i < pieces; ++i) (s.*append)(piece);
    benchmark::DoNotOptimize(s.data());
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
}

void ConcatenateString(benchmark::State& state) {
  AppendPieces(state, &Sequence::ConcatenateString);
}
void ConcatenateStringSafe(benchmark::State& state) {
  AppendPieces(state, &Sequence::ConcatenateStringSafe);
}

BENCHMARK(ConcatenateString)
    ->RangeMultiplier(4)
    ->Range(125000, 2000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(ConcatenateStringSafe)
    ->RangeMultiplier(4)
    ->Range(125000, 2000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
