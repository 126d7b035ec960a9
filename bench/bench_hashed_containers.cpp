// Insert and find of 1,000,000 string keys and 1,000,000 int keys in the
// toolkit's hashed maps, side by side with std::unordered_map.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "HashedContainers.h"

namespace {

constexpr int kKeyCount = 1000000;

// Read names shaped like those of a phrap assembly, in a shuffled order. The fixed
// string hash (h = 5h + c) gives such names many equal hash values.
struct ReadNames {
  using Key = std::string;
  static const std::vector<Key>& Keys() {
    static const std::vector<Key> keys = [] {
      std::vector<Key> k;
      k.reserve(kKeyCount);
      for (int i = 0; i < kKeyCount; ++i)
        k.push_back("FHX" + std::to_string(100000 + i / 4) + (i % 2 ? ".b1" : ".g1") +
                    (i % 4 < 2 ? "" : "_2"));
      std::shuffle(k.begin(), k.end(), std::mt19937(12345));
      return k;
    }();
    return keys;
  }
};

// Twelve random characters each: the fixed string hash spreads these well.
struct RandomStrings {
  using Key = std::string;
  static const std::vector<Key>& Keys() {
    static const std::vector<Key> keys = [] {
      static const std::string alphabet =
          "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._";
      std::mt19937 random(2468);
      std::vector<Key> k(kKeyCount);
      for (Key& key : k)
        for (int j = 0; j < 12; ++j) key += alphabet[random() % alphabet.size()];
      return k;
    }();
    return keys;
  }
};

// Distinct ints spread over the whole range, in a random order.
struct Ints {
  using Key = int;
  static const std::vector<Key>& Keys() {
    static const std::vector<Key> keys = [] {
      std::vector<Key> k(kKeyCount);
      for (int i = 0; i < kKeyCount; ++i)
        k[i] = static_cast<int>(static_cast<std::uint32_t>(i) * 2654435761u);
      std::shuffle(k.begin(), k.end(), std::mt19937(6789));
      return k;
    }();
    return keys;
  }
};

template <class Map, class KeySet>
void Insert(benchmark::State& state) {
  const auto& keys = KeySet::Keys();
  for (auto _ : state) {
    Map map;
    int value = 0;
    for (const auto& k : keys) map[k] = value++;
    benchmark::DoNotOptimize(map.size());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}

template <class Map, class KeySet>
void Find(benchmark::State& state) {
  const auto& keys = KeySet::Keys();
  Map map;
  int value = 0;
  for (const auto& k : keys) map[k] = value++;
  for (auto _ : state) {
    std::int64_t sum = 0;
    for (const auto& k : keys) sum += map.find(k)->second;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}

using StdString2Int = std::unordered_map<std::string, int>;
using StdInt2Int = std::unordered_map<int, int>;

BENCHMARK_TEMPLATE(Insert, String2IntMap, RandomStrings)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Insert, StdString2Int, RandomStrings)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Find, String2IntMap, RandomStrings)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Find, StdString2Int, RandomStrings)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Insert, String2IntMap, ReadNames)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Insert, StdString2Int, ReadNames)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Find, String2IntMap, ReadNames)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Find, StdString2Int, ReadNames)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Insert, Int2IntMap, Ints)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Insert, StdInt2Int, Ints)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Find, Int2IntMap, Ints)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Find, StdInt2Int, Ints)->Unit(benchmark::kMillisecond);

}  // namespace
