// A chained hash table whose layout is fully determined: bucket counts from a
// fixed prime list, 32-bit hashes, new keys at the front of their chain, growth
// checked before every insertion attempt, and a fixed rehash order. Several
// results of the assembly model come out in this table's iteration order, so
// none of these rules may change. Lookups go through an index beside the
// chains (ChainIndex.h), so keys that share a chain cost no chain walk.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "ChainIndex.h"
#include "KeyedHash.h"

// Every bucket count a table can take, rising.
inline constexpr std::array<std::uint32_t, 28> kHashTablePrimes = {
    53u,        97u,        193u,       389u,       769u,        1543u,       3079u,
    6151u,      12289u,     24593u,     49157u,     98317u,      196613u,     393241u,
    786433u,    1572869u,   3145739u,   6291469u,   12582917u,   25165843u,   50331653u,
    100663319u, 201326611u, 402653189u, 805306457u, 1610612741u, 3221225473u, 4294967291u};

// The first listed size not below n, or the largest listed size when n is above them all.
inline std::uint32_t NextHashTableSize(std::uint64_t n) {
  const auto it = std::lower_bound(kHashTablePrimes.begin(), kHashTablePrimes.end(), n);
  return it == kHashTablePrimes.end() ? kHashTablePrimes.back() : *it;
}

// String hash h = 5*h + c over every byte, each byte taken as a signed value, so
// the result is the same whether the platform's char is signed or not.
struct BasicStringHashF {
  std::uint32_t operator()(const std::string& s) const noexcept {
    std::uint32_t h = 0;
    for (const char c : s) {
      std::uint32_t byte = static_cast<unsigned char>(c);
      if (byte >= 0x80u) byte |= 0xFFFFFF00u;  // sign-extend: 0xE9 counts as -23
      h = 5u * h + byte;
    }
    return h;
  }
};

// Byte-wise string equality (same length, same bytes, embedded zeros included).
struct eqStr {
  bool operator()(const std::string& a, const std::string& b) const noexcept { return a == b; }
};

// Key extraction: a set stores the key itself, a map a (key, mapped value) pair.
struct KeyIsValue {
  template <class V>
  const V& operator()(const V& value) const noexcept {
    return value;
  }
};

struct KeyIsFirst {
  template <class P>
  const typename P::first_type& operator()(const P& value) const noexcept {
    return value.first;
  }
};

// Value is what a node stores, Key what it is looked up by (KeyOf extracts it).
// Hash returns the 32-bit hash that places a key; KeyEqual compares keys;
// IndexHash is the keyed hash of the lookup index. The role-specific insertion
// operations (set insert, map operator[], multimap insert) are added by the
// subclasses on top of EmplaceUnique and EmplaceEqual.
template <class Value, class Key, class KeyOf, class Hash, class KeyEqual,
          class IndexHash = KeyedHashF>
class ChainedHashTable {
  struct Node {
    template <class... Args>
    Node(std::uint32_t h, std::uint32_t i, Args&&... args)
        : hash(h), index(i), value(std::forward<Args>(args)...) {}
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    // Frees the rest of the chain one node at a time: a multimap may hold a very
    // long chain of equal keys, and recursive destruction would exhaust the stack.
    ~Node() {
      std::unique_ptr<Node> rest = std::move(next);
      while (rest) rest = std::move(rest->next);
    }

    std::unique_ptr<Node> next;
    std::uint32_t hash;   // cached: rehashing and chain walks compare it before the keys
    std::uint32_t index;  // the keyed hash that places the node in the lookup index
    Value value;
  };
  using Buckets = std::vector<std::unique_ptr<Node>>;
  using Index = ChainIndex<Node, Key, KeyOf, KeyEqual>;

  template <bool IsConst>
  class Iter {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Value;
    using difference_type = std::ptrdiff_t;
    using pointer = std::conditional_t<IsConst, const Value*, Value*>;
    using reference = std::conditional_t<IsConst, const Value&, Value&>;

    Iter() = default;
    // A mutable iterator converts to a const one.
    template <bool C = IsConst, class = std::enable_if_t<C>>
    Iter(const Iter<false>& other) : mNode(other.mNode), mTable(other.mTable) {}

    reference operator*() const { return mNode->value; }
    pointer operator->() const { return &mNode->value; }
    Iter& operator++() {
      mNode = mTable->NextNode(mNode);
      return *this;
    }
    Iter operator++(int) {
      Iter before = *this;
      ++*this;
      return before;
    }
    friend bool operator==(const Iter& a, const Iter& b) { return a.mNode == b.mNode; }
    friend bool operator!=(const Iter& a, const Iter& b) { return a.mNode != b.mNode; }

   private:
    friend class ChainedHashTable;
    template <bool>
    friend class Iter;
    Iter(Node* node, const ChainedHashTable* table) : mNode(node), mTable(table) {}

    Node* mNode = nullptr;
    const ChainedHashTable* mTable = nullptr;
  };

 public:
  using key_type = Key;
  using value_type = Value;
  using size_type = std::uint32_t;
  using hasher = Hash;
  using key_equal = KeyEqual;
  using const_iterator = Iter<true>;
  // A set's elements are its keys and must not change in place.
  using iterator = std::conditional_t<std::is_same_v<Key, Value>, const_iterator, Iter<false>>;

  // Request for a default-constructed table, raised to the next listed size (193).
  static constexpr std::uint32_t kDefaultBucketRequest = 100;

  // The bucket heads are allocated by the first insertion: an assembly holds
  // four tables per contig, and most of a freshly announced assembly's contigs
  // are still empty. The bucket count is 193 from the start all the same.
  ChainedHashTable() = default;

  // The copy has the source's bucket count and the same chains in the same order.
  ChainedHashTable(const ChainedHashTable& other)
      : mBucketCount(other.mBucketCount), mCount(other.mCount), mHasEqualKeys(other.mHasEqualKeys) {
    if (other.mCount == 0) return;
    mBuckets.resize(mBucketCount);
    for (std::size_t b = 0; b < other.mBuckets.size(); ++b) {
      std::unique_ptr<Node>* tail = &mBuckets[b];
      for (const Node* n = other.mBuckets[b].get(); n != nullptr; n = n->next.get()) {
        *tail = std::make_unique<Node>(n->hash, n->index, n->value);
        tail = &(*tail)->next;
      }
    }
    BuildIndex();
  }

  // A moved-from table is a default one: empty, with 193 buckets.
  ChainedHashTable(ChainedHashTable&& other) noexcept
      : mBuckets(std::move(other.mBuckets)),
        mBucketCount(std::exchange(other.mBucketCount, kDefaultBucketCount)),
        mCount(std::exchange(other.mCount, 0)),
        mHasEqualKeys(std::exchange(other.mHasEqualKeys, false)),
        mIndex(std::move(other.mIndex)) {
    other.mBuckets.clear();
  }

  // Copy first, then swap: the target stays as it was when the copy fails, and
  // self-assignment changes nothing.
  ChainedHashTable& operator=(const ChainedHashTable& other) {
    if (this != &other) {
      ChainedHashTable copy(other);
      swap(copy);
    }
    return *this;
  }

  ChainedHashTable& operator=(ChainedHashTable&& other) noexcept {
    if (this != &other) {
      ChainedHashTable taken(std::move(other));
      swap(taken);
    }
    return *this;
  }

  ~ChainedHashTable() = default;

  void swap(ChainedHashTable& other) noexcept {
    mBuckets.swap(other.mBuckets);
    std::swap(mBucketCount, other.mBucketCount);
    std::swap(mCount, other.mCount);
    std::swap(mHasEqualKeys, other.mHasEqualKeys);
    mIndex.swap(other.mIndex);
  }

  size_type size() const noexcept { return mCount; }
  bool empty() const noexcept { return mCount == 0; }
  size_type bucket_count() const noexcept { return mBucketCount; }
  // The bucket that holds, or would hold, the key.
  size_type bucket(const Key& key) const { return static_cast<size_type>(BucketOf(Hash{}(key))); }

  iterator begin() noexcept { return MakeIterator(FirstNodeFrom(0)); }
  iterator end() noexcept { return MakeIterator(nullptr); }
  const_iterator begin() const noexcept { return const_iterator(FirstNodeFrom(0), this); }
  const_iterator end() const noexcept { return const_iterator(nullptr, this); }
  const_iterator cbegin() const noexcept { return begin(); }
  const_iterator cend() const noexcept { return end(); }

  // The first entry in chain order whose key is equal, or end().
  iterator find(const Key& key) { return MakeIterator(FirstOf(key)); }
  const_iterator find(const Key& key) const { return const_iterator(FirstOf(key), this); }

  // Entries with equal keys stand next to each other in their chain.
  size_type count(const Key& key) const {
    size_type n = 0;
    for (const Node* node = FirstOf(key); node != nullptr; node = SameKeyNext(*node)) ++n;
    return n;
  }

  // Entries with equal keys stand next to each other in their chain.
  std::pair<iterator, iterator> equal_range(const Key& key) {
    const auto [first, last] = RangeNodes(key);
    return {MakeIterator(first), MakeIterator(last)};
  }
  std::pair<const_iterator, const_iterator> equal_range(const Key& key) const {
    const auto [first, last] = RangeNodes(key);
    return {const_iterator(first, this), const_iterator(last, this)};
  }

  // Removes one entry and returns the position after it. end(), or a position
  // of another table, removes nothing. Finding the entry's link walks its
  // chain: the chains are singly linked.
  iterator erase(const_iterator pos) {
    Node* const node = pos.mNode;
    if (node == nullptr || mBuckets.empty()) return end();
    std::unique_ptr<Node>* link = &mBuckets[BucketOf(node->hash)];
    const Node* before = nullptr;
    while (*link && link->get() != node) {
      before = link->get();
      link = &(*link)->next;
    }
    if (!*link) return end();
    if (mIndex.Built() && (before == nullptr || !SameKey(*before, *node))) {
      // The node is the first of its key: its successor of the same key, if
      // any, takes its place in the index.
      if (Node* const second = SameKeyNext(*node)) {
        mIndex.Repoint(node, second);
      } else {
        mIndex.Remove(node);
      }
    }
    Node* const following = NextNode(node);
    std::unique_ptr<Node> doomed = std::move(*link);
    *link = std::move(doomed->next);
    --mCount;
    return MakeIterator(following);
  }

  // Never shrinks the bucket count.
  iterator erase(const_iterator first, const_iterator last) {
    while (first != last && first != cend()) first = erase(first);
    return MakeIterator(first.mNode);
  }

  // Removes every entry with an equal key; returns how many there were.
  size_type erase(const Key& key) {
    const auto [first, last] = equal_range(key);
    const size_type before = mCount;
    erase(first, last);
    return before - mCount;
  }

  // Never shrinks the bucket count.
  void clear() noexcept {
    for (auto& head : mBuckets) head.reset();
    mCount = 0;
    mHasEqualKeys = false;
    mIndex.Clear();
  }

  // Hands every entry to `out`, whose own are dropped, and stays empty with
  // its bucket count, as clear() leaves a table; allocates nothing. Filled
  // again in the same order, the table gets the chains that clear() and
  // filling would give, and `out` can be swapped back if the filling fails.
  void HandEntriesTo(ChainedHashTable& out) noexcept {
    const std::uint32_t buckets = mBucketCount;
    out = std::move(*this);
    mBucketCount = buckets;
  }

  // Heap bytes of the lookup index, for the memory figures.
  std::size_t IndexBytes() const noexcept { return mIndex.BytesHeld(); }

 protected:
  // Growth check, then the key's chain is searched; an absent key gets a new node,
  // built from args, at the front of its chain.
  template <class... Args>
  std::pair<iterator, bool> EmplaceUnique(const Key& key, Args&&... args) {
    GrowBeforeInsert();
    const std::uint32_t h = Hash{}(key);
    const std::uint32_t i = IndexHash{}(key);
    if (Node* const found = FindNode(key, h, i)) return {MakeIterator(found), false};
    std::unique_ptr<Node>& head = mBuckets[BucketOf(h)];
    LinkNew(head, h, i, true, std::forward<Args>(args)...);
    return {MakeIterator(head.get()), true};
  }

  // Growth check, then the new node goes directly behind the first node with an
  // equal key, or at the front of its chain when the key is new.
  template <class... Args>
  iterator EmplaceEqual(const Key& key, Args&&... args) {
    GrowBeforeInsert();
    const std::uint32_t h = Hash{}(key);
    const std::uint32_t i = IndexHash{}(key);
    Node* const found = FindNode(key, h, i);
    std::unique_ptr<Node>& link = found != nullptr ? found->next : mBuckets[BucketOf(h)];
    LinkNew(link, h, i, found == nullptr, std::forward<Args>(args)...);
    if (found != nullptr) mHasEqualKeys = true;
    return MakeIterator(link.get());
  }

 private:
  iterator MakeIterator(Node* node) const { return iterator(node, this); }

  std::size_t BucketOf(std::uint32_t h) const noexcept { return h % mBucketCount; }

  static bool SameKey(const Node& a, const Node& b) {
    return a.hash == b.hash && a.index == b.index && KeyEqual{}(KeyOf{}(a.value), KeyOf{}(b.value));
  }

  // The node behind `node` in its chain when it holds the same key, else null.
  static Node* SameKeyNext(const Node& node) {
    Node* const next = node.next.get();
    return next != nullptr && SameKey(node, *next) ? next : nullptr;
  }

  // The first node of the key in chain order: through the index, or, while
  // the table has none, by walking the key's chain.
  Node* FindNode(const Key& key, std::uint32_t h, std::uint32_t i) const {
    if (mIndex.Built()) return mIndex.Find(key, i);
    if (mBuckets.empty()) return nullptr;
    for (Node* node = mBuckets[BucketOf(h)].get(); node != nullptr; node = node->next.get())
      if (node->hash == h && KeyEqual{}(KeyOf{}(node->value), key)) return node;
    return nullptr;
  }

  Node* FirstOf(const Key& key) const {
    if (mIndex.Built()) return mIndex.Find(key, IndexHash{}(key));
    return FindNode(key, Hash{}(key), 0);
  }

  std::pair<Node*, Node*> RangeNodes(const Key& key) const {
    Node* const first = FirstOf(key);
    if (first == nullptr) return {nullptr, nullptr};
    Node* last = first;
    while (Node* const next = SameKeyNext(*last)) last = next;
    return {first, NextNode(last)};
  }

  Node* FirstNodeFrom(std::size_t bucket) const noexcept {
    for (; bucket < mBuckets.size(); ++bucket)
      if (mBuckets[bucket]) return mBuckets[bucket].get();
    return nullptr;
  }

  Node* NextNode(const Node* node) const noexcept {
    if (node->next) return node->next.get();
    return FirstNodeFrom(BucketOf(node->hash) + 1);
  }

  // Puts a new node in front of whatever `link` points to; a node of a new
  // key is entered in the index.
  template <class... Args>
  void LinkNew(std::unique_ptr<Node>& link, std::uint32_t h, std::uint32_t i, bool newKey,
               Args&&... args) {
    if (mCount == UINT32_MAX) throw std::length_error("ChainedHashTable: too many entries");
    const bool indexed = newKey && RoomInIndex();
    auto node = std::make_unique<Node>(h, i, std::forward<Args>(args)...);
    node->next = std::move(link);
    link = std::move(node);
    ++mCount;
    if (indexed) mIndex.Insert(link.get());
  }

  // Whether the index can take one more key. An index that cannot grow is
  // given up: lookups then walk the chains until the next growth of the
  // table builds it anew.
  bool RoomInIndex() noexcept {
    if (!mIndex.Built() && mCount > 0) return false;  // given up earlier
    if (mIndex.Reserve(mIndex.size() + 1)) return true;
    mIndex.Release();
    return false;
  }

  // An index of every key's first node, when the slots can be allocated.
  void BuildIndex() noexcept {
    mIndex.Release();
    if (mCount == 0 || !mIndex.Reserve(mCount)) return;
    for (const auto& head : mBuckets) {
      const Node* before = nullptr;
      for (Node* node = head.get(); node != nullptr; node = node->next.get()) {
        if (before == nullptr || !SameKey(*before, *node)) mIndex.Insert(node);
        before = node;
      }
    }
  }

  // Before every insertion attempt, present key or not: a table that would then
  // hold more entries than buckets grows to the next listed size. A table
  // without its heads yet gets them here; when that allocation fails the
  // insertion throws and the table stays empty.
  void GrowBeforeInsert() {
    GrowIfFull();
    if (mBuckets.empty()) mBuckets.resize(mBucketCount);
  }

  void GrowIfFull() noexcept {
    const std::uint64_t needed = std::uint64_t{mCount} + 1;
    if (needed <= mBucketCount) return;
    const std::uint32_t size = NextHashTableSize(needed);
    if (size > mBucketCount) Rehash(size);
  }

  // Old buckets in order 0, 1, 2, ...; each chain is taken from its head and every
  // node pushed onto the front of its new chain. Nodes move, they are never copied.
  // Without memory for the new heads the table stays as it was (chains just grow longer).
  // A run of equal keys comes out reversed, so its last node becomes its first
  // and the index is pointed at it; an index given up earlier is built anew.
  void Rehash(std::uint32_t size) noexcept {
    Buckets fresh;
    try {
      fresh.resize(size);
    } catch (const std::exception&) {
      return;
    }
    const bool repoint = mHasEqualKeys && mIndex.Built();
    for (auto& head : mBuckets) {
      while (head) {
        std::unique_ptr<Node> node = std::move(head);
        head = std::move(node->next);
        std::unique_ptr<Node>& target = fresh[node->hash % size];
        if (repoint && target && SameKey(*target, *node)) mIndex.Repoint(target.get(), node.get());
        node->next = std::move(target);
        target = std::move(node);
      }
    }
    mBuckets.swap(fresh);
    mBucketCount = size;
    if (!mIndex.Built()) BuildIndex();
  }

  static constexpr std::uint32_t kDefaultBucketCount = 193;
  static_assert(kDefaultBucketCount == kHashTablePrimes[2],
                "a request for 100 buckets rounds up to 193");

  Buckets mBuckets;  // empty until the first insertion, then mBucketCount heads
  std::uint32_t mBucketCount = kDefaultBucketCount;
  std::uint32_t mCount = 0;
  bool mHasEqualKeys = false;  // a multimap entry was placed behind one of its key
  Index mIndex;                // the first node of every key; see ChainIndex.h
};
