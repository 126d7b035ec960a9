// The six hashed containers: defaults, key placement, growth on every insertion
// attempt, the role-specific insertions and String2IntMultiMap::GetKeys.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HashedContainers.h"

namespace {

// How each container makes a key and performs its own kind of insertion.
template <class Container>
struct Role;

// Sets add through insert, the unique-key maps through operator[], and the multimap through
// insert(key, value); string keys are key0, key1 and so on, int keys the number itself.
template <>
struct Role<StringSet> {
  static std::string Key(int i) { return "key" + std::to_string(i); }
  static void Add(StringSet& c, const std::string& k) { c.insert(k); }
};
template <>
struct Role<IntSet> {
  static int Key(int i) { return i; }
  static void Add(IntSet& c, int k) { c.insert(k); }
};
template <>
struct Role<Int2IntMap> {
  static int Key(int i) { return i; }
  // c[k] on its own enters k when absent, the map's own kind of insertion.
  static void Add(Int2IntMap& c, int k) { c[k]; }
};
template <>
struct Role<String2IntMap> {
  static std::string Key(int i) { return "key" + std::to_string(i); }
  static void Add(String2IntMap& c, const std::string& k) { c[k]; }
};
template <>
struct Role<String2StringMap> {
  static std::string Key(int i) { return "key" + std::to_string(i); }
  static void Add(String2StringMap& c, const std::string& k) { c[k]; }
};
template <>
struct Role<String2IntMultiMap> {
  static std::string Key(int i) { return "key" + std::to_string(i); }
  // Each call adds an entry, even for a key already present.
  static void Add(String2IntMultiMap& c, const std::string& k) { c.insert(k, 0); }
};

template <class Container>
class EveryContainer : public ::testing::Test {
 protected:
  using R = Role<Container>;
  // Filled(count) holds keys 0 to count-1, so Key(0) is present and Key(count) is new.
  static Container Filled(int count) {
    Container c;
    for (int i = 0; i < count; ++i) R::Add(c, R::Key(i));
    return c;
  }
};

using AllSix = ::testing::Types<StringSet, IntSet, Int2IntMap, String2IntMap, String2StringMap,
                                String2IntMultiMap>;
// Every typed test below runs once for each of the six container types.
TYPED_TEST_SUITE(EveryContainer, AllSix);

TYPED_TEST(EveryContainer, StartsEmptyWith193Buckets) {
  const TypeParam c;
  EXPECT_EQ(c.bucket_count(), 193u);
  EXPECT_EQ(c.size(), 0u);
  EXPECT_TRUE(c.empty());
  EXPECT_EQ(c.begin(), c.end());
  EXPECT_EQ(c.find(TestFixture::R::Key(1)), c.end());
  EXPECT_EQ(c.count(TestFixture::R::Key(1)), 0u);
}

TYPED_TEST(EveryContainer, GrowsBeforeAnyInsertionIntoAFullTable) {
  struct Case {
    int entries;
    bool keyPresent;
    unsigned buckets;
  };
  // 192 entries fit in 193 buckets; at 193 entries any insertion attempt, even of a key already
  // present, first grows the table to 389.
  const Case cases[] = {{192, false, 193}, {192, true, 193}, {193, false, 389}, {193, true, 389}};
  for (const Case& c : cases) {
    TypeParam container = TestFixture::Filled(c.entries);
    // Key 0 is always present; Key(entries) lies one past the filled keys.
    TestFixture::R::Add(container, TestFixture::R::Key(c.keyPresent ? 0 : c.entries));
    EXPECT_EQ(container.bucket_count(), c.buckets)
        << c.entries << " entries, present " << c.keyPresent;
  }
}

TYPED_TEST(EveryContainer, CopyIteratesLikeTheSource) {
  // 250 entries passed 193, so one growth: the copy must also have 389 buckets.
  const TypeParam source = TestFixture::Filled(250);
  const TypeParam copy(source);
  EXPECT_EQ(copy.bucket_count(), 389u);
  // Equal sequences show the copy keeps the bucket layout and the order inside buckets, not just
  // the same keys.
  EXPECT_TRUE(std::equal(source.begin(), source.end(), copy.begin(), copy.end()));
  // The target starts with other entries, which assignment must replace entirely.
  TypeParam assigned = TestFixture::Filled(3);
  assigned = source;
  EXPECT_TRUE(std::equal(source.begin(), source.end(), assigned.begin(), assigned.end()));
}

TEST(KeyPlacement, WorkedKeysLandInTheirBuckets) {
  const StringSet strings;
  // The expected buckets fit a string hash h = 5h + c taken mod 193: "abc" gives (97·5 + 98)·5 +
  // 99 = 3014, and 3014 mod 193 = 119; the empty string stays 0.
  EXPECT_EQ(strings.bucket(""), 0u);
  EXPECT_EQ(strings.bucket("abc"), 119u);
  EXPECT_EQ(strings.bucket("\xE9"), 85u);
  const String2IntMultiMap multi;
  EXPECT_EQ(multi.bucket("a"), 97u);
  const IntSet ints;
  // Int keys fit their 32-bit unsigned value mod 193: -1 is 4294967295, leaving 107; 200 leaves 7.
  EXPECT_EQ(ints.bucket(-1), 107u);
  EXPECT_EQ(ints.bucket(200), 7u);
  const Int2IntMap intMap;
  // The most negative int is 2147483648 when taken as unsigned.
  EXPECT_EQ(intMap.bucket(-2147483647 - 1), 2147483648u % 193u);
}

TEST(KeyPlacement, IterationFollowsBucketsThenNewestFirst) {
  StringSet strings;  // "a" (97) and "02" (5*'0'+'2' = 290) share bucket 97
  for (const char* k : {"abc", "a", "\xE9", "02", ""}) strings.insert(k);
  // Buckets ascend 0, 85, 97, 119; in bucket 97 the later "02" comes before "a".
  EXPECT_EQ(std::vector<std::string>(strings.begin(), strings.end()),
            (std::vector<std::string>{"", "\xE9", "02", "a", "abc"}));

  Int2IntMap ints;
  ints[7] = 1;
  ints[-1] = 2;
  ints[200] = 3;
  std::vector<int> keys;
  for (const auto& [key, value] : ints) keys.push_back(key);
  // 7 and 200 share bucket 7 with the newer 200 first; -1 in bucket 107 comes last.
  EXPECT_EQ(keys, (std::vector<int>{200, 7, -1}));
}

TEST(StringSet, InsertReportsWhetherTheKeyWasNew) {
  StringSet set;
  const auto [first, added] = set.insert("read1");
  EXPECT_TRUE(added);
  EXPECT_EQ(*first, "read1");
  const auto [again, addedAgain] = set.insert("read1");
  EXPECT_FALSE(addedAgain);
  // The refused insert returns an iterator to the existing element.
  EXPECT_EQ(again, first);
  EXPECT_EQ(set.size(), 1u);
  EXPECT_EQ(set.count(std::string("read1\0", 6)), 0u);  // the embedded zero makes it another key
}

TEST(UniqueKeyMaps, SubscriptEntersValueInitialisedValues) {
  Int2IntMap ints;
  EXPECT_EQ(ints[42], 0);
  ints[42] += 5;
  EXPECT_EQ(ints[42], 5);
  EXPECT_EQ(ints.size(), 1u);

  String2StringMap names;
  EXPECT_EQ(names["read"], "");
  names["read"] = "template";
  EXPECT_EQ(names.find("read")->second, "template");

  String2IntMap index;
  index["r"] = 1;
  index["r"] = 4;  // a later index replaces the earlier one
  // insert does not overwrite: it reports false and points at the value 4.
  const auto [pos, added] = index.insert({"r", 9});
  EXPECT_FALSE(added);
  EXPECT_EQ(pos->second, 4);
  EXPECT_EQ(index.count("r"), 1u);
}

TEST(String2IntMap, FullRangeEraseKeepsBuckets) {
  String2IntMap map;
  for (int i = 0; i < 400; ++i) map["read" + std::to_string(i)] = i;
  // 400 entries grow the table twice, 193 to 389 to 769.
  ASSERT_EQ(map.bucket_count(), 769u);
  // Erasing the full range empties the map but keeps all 769 buckets.
  map.erase(map.begin(), map.end());
  EXPECT_TRUE(map.empty());
  EXPECT_EQ(map.bucket_count(), 769u);
  // operator[] afterwards enters the key again with 0.
  EXPECT_EQ(map["read1"], 0);
}

TEST(String2IntMultiMap, EqualKeyGoesBehindTheFirstEntry) {
  String2IntMultiMap map;
  map.insert("a", 1);
  map.insert("02", 5);  // same bucket as "a", in front of it
  // Each later "a" goes directly behind the first one, so 3 ends up between 1 and 2.
  map.insert("a", 2);
  map.insert("a", 3);
  std::vector<int> values;
  for (auto [it, last] = map.equal_range("a"); it != last; ++it) values.push_back(it->second);
  EXPECT_EQ(values, (std::vector<int>{1, 3, 2}));
  // find returns the first entry for the key.
  EXPECT_EQ(map.find("a")->second, 1);
  EXPECT_EQ(map.count("a"), 3u);
  // "02" comes first because it sits in front of "a" in bucket 97.
  EXPECT_EQ(map.begin()->first, "02");

  const auto [none, noneEnd] = map.equal_range("b");
  EXPECT_EQ(none, map.end());
  EXPECT_EQ(noneEnd, map.end());

  // Erasing by key returns how many entries went, 3.
  EXPECT_EQ(map.erase("a"), 3u);
  EXPECT_EQ(map.size(), 1u);
  EXPECT_EQ(map.count("02"), 1u);
}

TEST(String2IntMultiMap, GetKeysAppendsEachKeyOnceInFreshSetOrder) {
  String2IntMultiMap map;
  map.insert("b", 1);
  map.insert("a", 2);
  // The repeated "b" must be listed once.
  map.insert("b", 3);
  std::vector<std::string> keys = {"kept"};
  map.GetKeys(keys);
  EXPECT_EQ(keys, (std::vector<std::string>{"kept", "a", "b"}));  // bucket 97 before 98
}

TEST(String2IntMultiMap, GetKeysListsManyKeysOnce) {
  String2IntMultiMap map;
  for (int round = 0; round < 2; ++round)
    for (int i = 0; i < 300; ++i) map.insert("template" + std::to_string(i), round);
  std::vector<std::string> keys;
  map.GetKeys(keys);
  ASSERT_EQ(keys.size(), 300u);
  StringSet distinct;
  // Each key goes into a fresh set; a second occurrence would make insert report false.
  for (const auto& k : keys) EXPECT_TRUE(distinct.insert(k).second) << k;
}

}  // namespace
