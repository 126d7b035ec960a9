// The table's fixed rules: string hash, size list, growth, rehash order, erasing,
// copying and moving. IntSet and String2IntMultiMap serve as probes because int
// keys make bucket positions easy to reason about (key k sits in bucket k % count).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <list>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "AllocationLimit.h"
#include "ChainedHashTable.h"
#include "HashedContainers.h"

using testsupport::gLargestAllowedAllocation;

namespace {

template <class Container>
std::vector<typename Container::value_type> Contents(const Container& c) {
  return {c.begin(), c.end()};
}

std::vector<int> Values(const String2IntMultiMap& map, const std::string& key) {
  std::vector<int> values;
  for (auto [it, last] = map.equal_range(key); it != last; ++it) values.push_back(it->second);
  return values;
}

// The elements of `all` that `wanted` holds, in the order of `all`.
std::vector<int> Restricted(const std::vector<int>& all, const std::vector<int>& wanted) {
  std::vector<int> kept;
  for (int v : all)
    for (int w : wanted)
      if (v == w) kept.push_back(v);
  return kept;
}

IntSet FilledIntSet(int first, int count) {
  IntSet set;
  for (int k = first; k < first + count; ++k) set.insert(k);
  return set;
}

TEST(BasicStringHashF, HashesEveryByteAsSigned) {
  struct Case {
    std::string key;
    std::uint32_t hash;
  };
  const Case cases[] = {
      {"", 0u},
      {"a", 97u},
      {"abc", 3014u},
      {"\xE9", 4294967273u},  // 0xE9 counts as -23
      {"\x80", 4294967168u},  // -128
      {"\x7F", 127u},
      {std::string("a\0b", 3), 2523u},  // embedded zero takes part: (97*5+0)*5+98
      {"ab\xFF", 2914u},                // (97*5+98)*5 - 1
  };
  for (const Case& c : cases)
    EXPECT_EQ(BasicStringHashF{}(c.key), c.hash) << "key of length " << c.key.size();
}

TEST(BasicStringHashF, WrapsModulo2To32) {
  // 14 bytes of 'z' overflow 32 bits; the result must be the wrapped value.
  std::uint64_t h = 0;
  for (int i = 0; i < 14; ++i) h = (5 * h + 'z') & 0xFFFFFFFFu;
  EXPECT_EQ(BasicStringHashF{}(std::string(14, 'z')), h);
}

TEST(eqStr, ComparesLengthAndEveryByte) {
  EXPECT_TRUE(eqStr{}("abc", "abc"));
  EXPECT_TRUE(eqStr{}("", ""));
  EXPECT_FALSE(eqStr{}("abc", "abd"));
  EXPECT_FALSE(eqStr{}(std::string("a\0b", 3), std::string("a\0c", 3)));
  EXPECT_FALSE(eqStr{}(std::string("a\0", 2), "a"));
}

TEST(NextHashTableSize, FirstListedSizeNotBelowRequest) {
  struct Case {
    std::uint64_t request;
    std::uint32_t size;
  };
  const Case cases[] = {
      {0, 53},
      {1, 53},
      {53, 53},
      {54, 97},
      {100, 193},
      {193, 193},
      {194, 389},
      {390, 769},
      {3221225474u, 4294967291u},
      {4294967291u, 4294967291u},
      {4294967292u, 4294967291u},
      {std::uint64_t{1} << 40, 4294967291u},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NextHashTableSize(c.request), c.size) << "request " << c.request;
  EXPECT_EQ(kHashTablePrimes.size(), 28u);
}

TEST(ChainedHashTable, GrowsWhenAnInsertionFindsItFull) {
  IntSet set = FilledIntSet(0, 192);
  set.insert(5);  // present, 192 entries: no growth
  EXPECT_EQ(set.bucket_count(), 193u);
  set.insert(192);  // the 193rd entry still fits
  EXPECT_EQ(set.size(), 193u);
  EXPECT_EQ(set.bucket_count(), 193u);
  set.insert(193);
  EXPECT_EQ(set.size(), 194u);
  EXPECT_EQ(set.bucket_count(), 389u);
  for (int k = 194; k < 389; ++k) set.insert(k);
  EXPECT_EQ(set.bucket_count(), 389u);
  set.insert(389);
  EXPECT_EQ(set.bucket_count(), 769u);
}

TEST(ChainedHashTable, PresentKeyStillGrowsAFullTable) {
  IntSet set = FilledIntSet(0, 193);
  const auto [pos, inserted] = set.insert(7);
  EXPECT_FALSE(inserted);
  EXPECT_EQ(*pos, 7);
  EXPECT_EQ(set.size(), 193u);
  EXPECT_EQ(set.bucket_count(), 389u);
}

TEST(ChainedHashTable, RehashTakesOldBucketsInOrderAndPushesEachNodeToTheFront) {
  // A=1, B=390, C=779 sit in old buckets 1, 4, 7 and all meet in new bucket 1 of 389.
  // D=2 and E=75079 (2 + 193*389) share old bucket 2 and new bucket 2.
  const std::vector<int> probes = {1, 390, 779, 2, 75079};
  IntSet set;
  for (int k : probes) set.insert(k);
  for (int k = 1000; set.size() < 193; ++k) set.insert(k);
  std::vector<int> before = Restricted(Contents(set), probes);
  EXPECT_EQ(before, (std::vector<int>{1, 75079, 2, 390, 779}));  // E newest first in bucket 2

  set.insert(1);  // full table: grows although 1 is present
  ASSERT_EQ(set.bucket_count(), 389u);
  // Later old buckets end up in front; nodes of one old bucket reverse.
  EXPECT_EQ(Restricted(Contents(set), probes), (std::vector<int>{779, 390, 1, 2, 75079}));
  EXPECT_EQ(set.bucket(779), 1u);
}

TEST(ChainedHashTable, EqualKeysReverseAtEveryRehash) {
  String2IntMultiMap map;
  for (int v : {1, 2, 3}) map.insert("k", v);
  EXPECT_EQ(Values(map, "k"), (std::vector<int>{1, 3, 2}));
  for (int i = 0; map.bucket_count() == 193u; ++i) map.insert("filler" + std::to_string(i), i);
  EXPECT_EQ(Values(map, "k"), (std::vector<int>{2, 3, 1}));
  for (int i = 1000; map.bucket_count() == 389u; ++i) map.insert("filler" + std::to_string(i), i);
  EXPECT_EQ(Values(map, "k"), (std::vector<int>{1, 3, 2}));
}

TEST(ChainedHashTable, EqualKeyInsertionIntoAFullTableGrowsBeforePlacing) {
  String2IntMultiMap map;
  for (int v : {1, 2, 3}) map.insert("k", v);
  for (int i = 0; map.size() < 193u; ++i) map.insert("filler" + std::to_string(i), i);
  ASSERT_EQ(map.bucket_count(), 193u);
  map.insert("k", 4);
  ASSERT_EQ(map.bucket_count(), 389u);
  // The rehash turns 1, 3, 2 into 2, 3, 1; only then does 4 go behind the first.
  EXPECT_EQ(Values(map, "k"), (std::vector<int>{2, 4, 3, 1}));
}

TEST(ChainedHashTable, IteratesBucketsUpwardInChainOrder) {
  IntSet set;
  for (int k : {150, 200, -1, 7, 0}) set.insert(k);
  // Buckets: 0 -> 0; 7 -> 7 then 200 (7 is newer); 107 -> -1; 150 -> 150.
  EXPECT_EQ(Contents(set), (std::vector<int>{0, 7, 200, -1, 150}));
  int visited = 0;
  for (auto it = set.begin(); it != set.end(); it++) ++visited;
  EXPECT_EQ(visited, 5);
}

TEST(ChainedHashTable, EraseRemovesFromAnyChainPosition) {
  IntSet set;
  for (int k : {7, 200, 393, 8}) set.insert(k);  // bucket 7 holds 393, 200, 7
  auto next = set.erase(set.find(200));
  EXPECT_EQ(*next, 7);
  EXPECT_EQ(Contents(set), (std::vector<int>{393, 7, 8}));
  next = set.erase(set.find(7));  // last of its chain: continues in the next bucket
  EXPECT_EQ(*next, 8);
  EXPECT_EQ(set.erase(set.end()), set.end());
  EXPECT_EQ(set.erase(393), 1u);
  EXPECT_EQ(set.erase(393), 0u);
  EXPECT_EQ(Contents(set), (std::vector<int>{8}));
  EXPECT_EQ(set.size(), 1u);
}

TEST(ChainedHashTable, PartialRangeEraseStopsAtLast) {
  IntSet set;
  for (int k : {1, 2, 3, 4}) set.insert(k);
  auto last = set.erase(set.find(2), set.find(4));
  EXPECT_EQ(*last, 4);
  EXPECT_EQ(Contents(set), (std::vector<int>{1, 4}));
}

TEST(ChainedHashTable, EmptyingNeverShrinks) {
  IntSet cleared = FilledIntSet(0, 194);
  IntSet erased = cleared;
  cleared.clear();
  erased.erase(erased.begin(), erased.end());
  for (IntSet* set : {&cleared, &erased}) {
    EXPECT_TRUE(set->empty());
    EXPECT_EQ(set->begin(), set->end());
    EXPECT_EQ(set->bucket_count(), 389u);
    // Refilled, 0 and 389 now share bucket 0 (newest first); a fresh table keeps them apart.
    set->insert(0);
    set->insert(389);
    EXPECT_EQ(Contents(*set), (std::vector<int>{389, 0}));
  }
  IntSet fresh;
  fresh.insert(0);
  fresh.insert(389);
  EXPECT_EQ(Contents(fresh), (std::vector<int>{0, 389}));
}

TEST(ChainedHashTable, CopyKeepsBucketCountAndChainOrder) {
  IntSet source = FilledIntSet(0, 300);
  for (int k : {1000, 1389, 1778}) source.insert(k);  // one chain of four in bucket 222 of 389
  const IntSet copy(source);
  EXPECT_EQ(copy.bucket_count(), source.bucket_count());
  EXPECT_EQ(copy.size(), source.size());
  EXPECT_EQ(Contents(copy), Contents(source));

  IntSet assigned = FilledIntSet(0, 1000);  // 1543 buckets, assigned from a smaller table
  assigned = source;
  EXPECT_EQ(assigned.bucket_count(), 389u);
  EXPECT_EQ(Contents(assigned), Contents(source));

  assigned.insert(5000);  // copies are independent
  EXPECT_EQ(source.count(5000), 0u);
}

TEST(ChainedHashTable, SelfAssignmentLeavesTheTableUnchanged) {
  IntSet set = FilledIntSet(0, 10);
  const auto before = Contents(set);
  IntSet& alias = set;
  set = alias;
  EXPECT_EQ(Contents(set), before);
  EXPECT_EQ(set.bucket_count(), 193u);
}

TEST(ChainedHashTable, MovedFromTableIsEmptyAndUsable) {
  IntSet source = FilledIntSet(0, 300);
  IntSet target(std::move(source));
  EXPECT_EQ(target.size(), 300u);
  EXPECT_EQ(target.bucket_count(), 389u);
  // NOLINTNEXTLINE(bugprone-use-after-move): the moved-from state is what is tested
  EXPECT_TRUE(source.empty());
  EXPECT_EQ(source.find(3), source.end());
  EXPECT_EQ(source.count(3), 0u);
  EXPECT_EQ(source.begin(), source.end());
  source.insert(3);
  EXPECT_EQ(source.bucket_count(), 193u);
  EXPECT_EQ(Contents(source), (std::vector<int>{3}));

  IntSet assigned = FilledIntSet(0, 5);
  assigned = std::move(target);
  EXPECT_EQ(assigned.size(), 300u);
}

TEST(ChainedHashTable, FailedGrowthKeepsTheTableAsItWas) {
  IntSet set = FilledIntSet(0, 193);
  const auto before = Contents(set);
  gLargestAllowedAllocation = 1000;  // nodes fit, 389 bucket heads do not
  const auto [pos, inserted] = set.insert(193);
  gLargestAllowedAllocation = std::numeric_limits<std::size_t>::max();
  EXPECT_TRUE(inserted);
  EXPECT_EQ(*pos, 193);
  EXPECT_EQ(set.bucket_count(), 193u);
  EXPECT_EQ(set.size(), 194u);
  auto after = Contents(set);
  EXPECT_EQ(Restricted(after, before), before);
  for (int k = 0; k <= 193; ++k) EXPECT_EQ(set.count(k), 1u) << k;
  set.insert(194);  // memory is back: the next insertion grows
  EXPECT_EQ(set.bucket_count(), 389u);
}

TEST(ChainedHashTable, FailedNodeAllocationChangesNothing) {
  String2IntMultiMap map;
  map.insert("a", 1);
  const std::string longKey(100, 'b');
  gLargestAllowedAllocation = 64;  // the node fits, the copy of its key does not
  EXPECT_THROW(map.insert(longKey, 2), std::bad_alloc);
  gLargestAllowedAllocation = std::numeric_limits<std::size_t>::max();
  EXPECT_EQ(map.size(), 1u);
  EXPECT_EQ(map.count("a"), 1u);
}

// Handing the entries over leaves a grown table empty with its buckets:
// refilled, it gets the chains that clear() and refilling give, and the
// entries handed over come back whole by a swap.
TEST(ChainedHashTable, HandedOverEntriesLeaveTheBucketCountForRefilling) {
  IntSet cleared = FilledIntSet(0, 800);  // grown past 769 buckets
  IntSet handed = FilledIntSet(0, 800);
  const IntSet original = handed;
  IntSet out = FilledIntSet(5000, 3);  // its own entries are dropped

  handed.HandEntriesTo(out);
  EXPECT_TRUE(handed.empty());
  EXPECT_EQ(handed.bucket_count(), original.bucket_count());
  EXPECT_EQ(Contents(out), Contents(original));
  EXPECT_EQ(out.bucket_count(), original.bucket_count());

  cleared.clear();
  for (int k = 1000; k > 0; k -= 7) {
    cleared.insert(k);
    handed.insert(k);
  }
  EXPECT_EQ(Contents(handed), Contents(cleared));
  EXPECT_EQ(handed.bucket_count(), cleared.bucket_count());
  EXPECT_NE(handed.bucket_count(), FilledIntSet(1, 143).bucket_count());  // not a fresh table's

  handed.swap(out);
  EXPECT_EQ(Contents(handed), Contents(original));
  EXPECT_EQ(handed.count(799), 1u);
}

TEST(ChainedHashTable, LongChainOfEqualKeysIsCopiedAndFreedSafely) {
  // All entries share one chain; freeing it must not recurse node by node.
  auto map = std::make_unique<String2IntMultiMap>();
  const int n = 1000000;
  for (int i = 0; i < n; ++i) map->insert("template", i);
  EXPECT_EQ(map->count("template"), static_cast<std::uint32_t>(n));
  String2IntMultiMap copy(*map);
  EXPECT_EQ(copy.size(), static_cast<std::uint32_t>(n));
  map.reset();
  copy.clear();
  EXPECT_TRUE(copy.empty());
}

// The layout written plainly from the rules, one list per bucket, for
// comparison with the table: same growth, same chains, same iteration.
class PlainChains {
 public:
  using Entry = std::pair<std::string, int>;

  // A set or map insertion: an equal key already present stays as it is.
  void InsertUnique(const std::string& key, int value) {
    Grow();
    auto& chain = ChainOf(key);
    for (const Entry& e : chain)
      if (e.first == key) return;
    chain.emplace_front(key, value);
    ++mCount;
  }

  // A multimap insertion: behind the first entry of the key, else in front.
  void InsertEqual(const std::string& key, int value) {
    Grow();
    auto& chain = ChainOf(key);
    auto it = chain.begin();
    while (it != chain.end() && it->first != key) ++it;
    if (it == chain.end()) {
      chain.emplace_front(key, value);
    } else {
      chain.emplace(std::next(it), key, value);
    }
    ++mCount;
  }

  // Removes the first entry of the key in chain order.
  void EraseFirst(const std::string& key) {
    auto& chain = ChainOf(key);
    for (auto it = chain.begin(); it != chain.end(); ++it) {
      if (it->first == key) {
        chain.erase(it);
        --mCount;
        return;
      }
    }
  }

  void Clear() {
    for (auto& chain : mBuckets) chain.clear();
    mCount = 0;
  }

  std::vector<Entry> Contents() const {
    std::vector<Entry> all;
    for (const auto& chain : mBuckets) all.insert(all.end(), chain.begin(), chain.end());
    return all;
  }

  std::vector<int> Values(const std::string& key) const {
    std::vector<int> values;
    for (const Entry& e : mBuckets[BasicStringHashF{}(key) % mBuckets.size()])
      if (e.first == key) values.push_back(e.second);
    return values;
  }

  std::size_t bucket_count() const { return mBuckets.size(); }

 private:
  std::list<Entry>& ChainOf(const std::string& key) {
    return mBuckets[BasicStringHashF{}(key) % mBuckets.size()];
  }

  void Grow() {
    if (mCount + 1 <= mBuckets.size()) return;
    const std::uint32_t size = NextHashTableSize(mCount + 1);
    if (size <= mBuckets.size()) return;
    std::vector<std::list<Entry>> fresh(size);
    for (auto& chain : mBuckets) {
      while (!chain.empty()) {
        auto& target = fresh[BasicStringHashF{}(chain.front().first) % size];
        target.splice(target.begin(), chain, chain.begin());
      }
    }
    mBuckets.swap(fresh);
  }

  std::vector<std::list<Entry>> mBuckets = std::vector<std::list<Entry>>(193);
  std::size_t mCount = 0;
};

template <class Table>
std::vector<PlainChains::Entry> Entries(const Table& table) {
  return {table.begin(), table.end()};
}

// Names that all share one value of the fixed string hash: sixteen blocks,
// each AF or BA, which add the same to it (5 * 'A' + 'F' == 5 * 'B' + 'A').
std::vector<std::string> CollidingNames(int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    std::string name = "FHX";
    for (int b = 0; b < 16; ++b) name += (i >> b) & 1 ? "AF" : "BA";
    names.push_back(name + ".b1");
  }
  return names;
}

// Keys for the comparisons: colliding names, a few keys that repeat very
// often in a multimap, and ordinary names.
std::vector<std::string> MixedKeys() {
  std::vector<std::string> keys = CollidingNames(1500);
  for (int i = 0; i < 300; ++i) keys.push_back("read" + std::to_string(i));
  return keys;
}

TEST(ChainedHashTable, CollidingNamesShareOneHashValue) {
  const std::vector<std::string> names = CollidingNames(1 << 16);
  for (const std::string& name : names)
    ASSERT_EQ(BasicStringHashF{}(name), BasicStringHashF{}(names[0])) << name;
}

TEST(ChainedHashTable, MultimapOfCollidingKeysKeepsThePlainLayout) {
  const std::vector<std::string> keys = MixedKeys();
  std::mt19937 random(5);
  String2IntMultiMap map;
  PlainChains plain;
  for (int step = 0; step < 6000; ++step) {
    // A few keys take many entries, so equal-key runs cross several growths.
    const std::string& key = random() % 4 == 0 ? keys[random() % 8] : keys[random() % keys.size()];
    if (random() % 10 == 0) {
      const auto found = map.find(key);
      if (found != map.end()) map.erase(found);
      plain.EraseFirst(key);
    } else {
      map.insert(key, step);
      plain.InsertEqual(key, step);
    }
    ASSERT_EQ(Values(map, key), plain.Values(key)) << "step " << step;
    if (step % 500 == 0) {
      ASSERT_EQ(Entries(map), plain.Contents()) << "step " << step;
    }
  }
  EXPECT_GT(map.bucket_count(), 1543u);
  EXPECT_EQ(map.bucket_count(), plain.bucket_count());
  EXPECT_EQ(Entries(map), plain.Contents());
  for (const std::string& key : keys) EXPECT_EQ(Values(map, key), plain.Values(key)) << key;

  // A copy iterates and finds alike; a cleared table refills like the plain one.
  const String2IntMultiMap copy(map);
  EXPECT_EQ(Entries(copy), plain.Contents());
  for (const std::string& key : keys) {
    ASSERT_EQ(Values(copy, key), plain.Values(key)) << key;
  }
  map.clear();
  plain.Clear();
  for (int i = 0; i < 3000; ++i) {
    map.insert(keys[static_cast<std::size_t>(i) % keys.size()], i);
    plain.InsertEqual(keys[static_cast<std::size_t>(i) % keys.size()], i);
  }
  EXPECT_EQ(Entries(map), plain.Contents());
}

TEST(ChainedHashTable, MapOfCollidingKeysKeepsThePlainLayout) {
  const std::vector<std::string> keys = MixedKeys();
  std::mt19937 random(6);
  String2IntMap map;
  PlainChains plain;
  for (int step = 0; step < 4000; ++step) {
    const std::string& key = keys[random() % keys.size()];
    if (random() % 8 == 0) {
      map.erase(key);
      plain.EraseFirst(key);
    } else {
      map.insert({key, step});
      plain.InsertUnique(key, step);
    }
    const auto found = map.find(key);
    const std::vector<int> expected = plain.Values(key);
    ASSERT_EQ(found == map.end() ? std::vector<int>{} : std::vector<int>{found->second}, expected)
        << "step " << step;
  }
  EXPECT_EQ(map.bucket_count(), plain.bucket_count());
  EXPECT_EQ(Entries(map), plain.Contents());
}

TEST(ChainedHashTable, LookupsStayRightWhenTheIndexCannotGrow) {
  // The index of 384 keys needs 1,024 slots for the 385th (8,192 bytes of
  // node pointers), which the limit refuses: the table gives its index up and
  // walks its chains, and its growth at the 390th entry builds the index anew.
  const std::vector<std::string> keys = MixedKeys();
  String2IntMultiMap map;
  PlainChains plain;
  const auto insert = [&](int i) {
    map.insert(keys[static_cast<std::size_t>(i)], i);
    plain.InsertEqual(keys[static_cast<std::size_t>(i)], i);
  };
  for (int i = 0; i < 384; ++i) insert(i);
  gLargestAllowedAllocation = 5000;
  map.insert(keys[384], 384);
  gLargestAllowedAllocation = std::numeric_limits<std::size_t>::max();
  plain.InsertEqual(keys[384], 384);
  EXPECT_EQ(map.IndexBytes(), 0u);
  for (int i = 385; i < 389; ++i) insert(i);
  for (const std::string& key : keys) {
    ASSERT_EQ(Values(map, key), plain.Values(key)) << key;
  }
  for (int i = 389; i < 500; ++i) insert(i);
  EXPECT_EQ(map.bucket_count(), 769u);
  EXPECT_GT(map.IndexBytes(), 0u);
  EXPECT_EQ(Entries(map), plain.Contents());
  for (const std::string& key : keys) {
    ASSERT_EQ(Values(map, key), plain.Values(key)) << key;
  }
}

}  // namespace
