// The hashed sets and maps of the toolkit, all built on ChainedHashTable so that
// their bucket layout and iteration order are fixed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ChainedHashTable.h"

// An int key hashes to its own value taken as unsigned 32-bit (-1 gives 4294967295).
struct IntHashF {
  std::uint32_t operator()(int key) const noexcept { return static_cast<std::uint32_t>(key); }
};

// A set of unique keys.
template <class Key, class Hash, class KeyEqual>
class HashedSet : public ChainedHashTable<Key, Key, KeyIsValue, Hash, KeyEqual> {
  using Table = ChainedHashTable<Key, Key, KeyIsValue, Hash, KeyEqual>;

 public:
  using typename Table::iterator;

  // The flag tells whether a new entry was made.
  std::pair<iterator, bool> insert(const Key& key) { return this->EmplaceUnique(key, key); }
};

// A map with unique keys.
template <class Key, class T, class Hash, class KeyEqual>
class HashedMap
    : public ChainedHashTable<std::pair<const Key, T>, Key, KeyIsFirst, Hash, KeyEqual> {
  using Table = ChainedHashTable<std::pair<const Key, T>, Key, KeyIsFirst, Hash, KeyEqual>;

 public:
  using mapped_type = T;
  using typename Table::iterator;
  using typename Table::value_type;

  // An absent key is entered first with a value-initialised mapped value.
  T& operator[](const Key& key) { return this->EmplaceUnique(key, key, T()).first->second; }

  // Leaves the mapped value of a present key as it is; the flag tells whether a new entry was made.
  std::pair<iterator, bool> insert(const value_type& entry) {
    return this->EmplaceUnique(entry.first, entry);
  }
};

// A map whose entries with equal keys stand together.
template <class Key, class T, class Hash, class KeyEqual>
class HashedMultiMap
    : public ChainedHashTable<std::pair<const Key, T>, Key, KeyIsFirst, Hash, KeyEqual> {
  using Table = ChainedHashTable<std::pair<const Key, T>, Key, KeyIsFirst, Hash, KeyEqual>;

 public:
  using mapped_type = T;
  using typename Table::iterator;
  using typename Table::value_type;

  // A key already present gets the new entry directly behind its first entry.
  iterator insert(const Key& key, const T& value) { return this->EmplaceEqual(key, key, value); }
  iterator insert(const value_type& entry) { return this->EmplaceEqual(entry.first, entry); }
};

class StringSet : public HashedSet<std::string, BasicStringHashF, eqStr> {};

class IntSet : public HashedSet<int, IntHashF, std::equal_to<int>> {};

class Int2IntMap : public HashedMap<int, int, IntHashF, std::equal_to<int>> {};

class String2IntMap
    : public HashedMap<std::string, int, BasicStringHashF, std::equal_to<std::string>> {};

class String2StringMap
    : public HashedMap<std::string, std::string, BasicStringHashF, std::equal_to<std::string>> {};

class String2IntMultiMap
    : public HashedMultiMap<std::string, int, BasicStringHashF, std::equal_to<std::string>> {
 public:
  // Appends each distinct key once, behind what `keys` already holds. The keys
  // come out in the order of a fresh StringSet filled in this map's order.
  void GetKeys(std::vector<std::string>& keys) const {
    StringSet distinct;
    for (const auto& entry : *this) distinct.insert(entry.first);
    keys.insert(keys.end(), distinct.begin(), distinct.end());
  }
};
