// Insert and find of 1,000,000 string keys and 1,000,000 int keys in the
// toolkit's hashed maps, side by side with std::unordered_map; and of 32,768
// read names that all share one value of the fixed string hash.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstddef>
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

// Read names that all share one value of the fixed string hash, as crafted
// input can hold them: "FHX", then sixteen blocks each AF or BA, which add
// the same to the hash (5 * 'A' + 'F' == 5 * 'B' + 'A').
struct CollidingNames {
  using Key = std::string;
  static const std::vector<Key>& Keys() {
    static const std::vector<Key> keys = [] {
      constexpr int kCount = 1 << 15;
      std::vector<Key> k;
      k.reserve(kCount);
      for (int i = 0; i < kCount; ++i) {
        Key name = "FHX";
        for (int b = 0; b < 16; ++b) name += (i >> b) & 1 ? "AF" : "BA";
        k.push_back(name + ".b1");
      }
      std::shuffle(k.begin(), k.end(), std::mt19937(1357));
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

// Heap bytes in use, as the allocator counts them: small blocks (with their
// headers) and the large ones it maps on their own.
std::size_t HeapBytes() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

template <class Map, class KeySet>
void Insert(benchmark::State& state) {
  const auto& keys = KeySet::Keys();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::size_t before = HeapBytes();
    Map map;
    int value = 0;
    for (const auto& k : keys) map[k] = value++;
    benchmark::DoNotOptimize(map.size());
    bytes = HeapBytes() - before;
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
  // Keys of up to 15 characters live inside the string, so this is the map's own cost.
  state.counters["heap_bytes_per_entry"] =
      static_cast<double>(bytes) / static_cast<double>(keys.size());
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
BENCHMARK_TEMPLATE(Insert, String2IntMap, CollidingNames)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Insert, StdString2Int, CollidingNames)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Find, String2IntMap, CollidingNames)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Find, StdString2Int, CollidingNames)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Insert, Int2IntMap, Ints)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Insert, StdInt2Int, Ints)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Find, Int2IntMap, Ints)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Find, StdInt2Int, Ints)->Unit(benchmark::kMillisecond);

}  // namespace
