// The lookup index beside the chains of a ChainedHashTable: from a key to
// the first node of that key in chain order. The table's fixed hash lets many
// keys share one chain (crafted names all of them, real read names some 28 a
// chain); the index finds a node through a keyed hash of its own instead, so
// a lookup never walks a chain. It never decides any order: the chains alone
// do, and the index only points into them.
//
// Open addressing with linear probing over a power-of-two number of slots,
// at most three quarters of them in use. Each slot has a node pointer and a
// tag byte: 0 empty, 1 erased, else 0x80 and the top 7 bits of the node's
// keyed hash, so most mismatches are told apart without touching the node.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

// Node needs `index` (its keyed hash) and `value`; KeyOf gives the key of a
// value, KeyEqual compares keys.
template <class Node, class Key, class KeyOf, class KeyEqual>
class ChainIndex {
 public:
  ChainIndex() = default;
  ChainIndex(const ChainIndex&) = delete;
  ChainIndex& operator=(const ChainIndex&) = delete;
  ChainIndex(ChainIndex&& other) noexcept { swap(other); }
  ChainIndex& operator=(ChainIndex&& other) noexcept {
    ChainIndex taken(std::move(other));
    swap(taken);
    return *this;
  }

  void swap(ChainIndex& other) noexcept {
    mTags.swap(other.mTags);
    mNodes.swap(other.mNodes);
    std::swap(mCapacity, other.mCapacity);
    std::swap(mCount, other.mCount);
    std::swap(mUsed, other.mUsed);
  }

  // False before the first Reserve and after Release.
  bool Built() const noexcept { return mCapacity != 0; }
  std::size_t size() const noexcept { return mCount; }
  // Bytes held, for the memory figures.
  std::size_t BytesHeld() const noexcept { return mCapacity * (sizeof(Node*) + 1); }

  // The node entered for `key`, whose keyed hash is `hash`; null when none is.
  Node* Find(const Key& key, std::uint32_t hash) const noexcept {
    if (!Built()) return nullptr;
    const std::uint8_t tag = Tag(hash);
    for (std::size_t i = Home(hash);; i = Next(i)) {
      const std::uint8_t t = mTags[i];
      if (t == kEmpty) return nullptr;
      if (t == tag) {
        Node* const node = mNodes[i];
        if (node->index == hash && KeyEqual{}(KeyOf{}(node->value), key)) return node;
      }
    }
  }

  // Room to hold `entries` entries in all. False, with the index unchanged,
  // when the larger slot arrays cannot be allocated.
  bool Reserve(std::size_t entries) noexcept {
    if (Built() && (mUsed - mCount + entries) * 4 <= mCapacity * 3) return true;
    // Rebuilt at most half full: growing from three quarters full doubles the slots.
    std::size_t capacity = kMinCapacity;
    while (capacity < entries * 2) capacity *= 2;
    ChainIndex rebuilt;
    try {
      rebuilt.mTags = std::make_unique<std::uint8_t[]>(capacity);
      rebuilt.mNodes = std::make_unique<Node*[]>(capacity);
    } catch (const std::exception&) {  // bad_alloc, length_error
      return false;
    }
    rebuilt.mCapacity = capacity;
    for (std::size_t i = 0; i < mCapacity; ++i)
      if (mTags[i] >= kTagBit) rebuilt.Insert(mNodes[i]);
    swap(rebuilt);
    return true;
  }

  // Enters a node whose key is not entered yet; room must be reserved.
  void Insert(Node* node) noexcept {
    std::size_t i = Home(node->index);
    while (mTags[i] >= kTagBit) i = Next(i);
    if (mTags[i] == kEmpty) ++mUsed;
    mTags[i] = Tag(node->index);
    mNodes[i] = node;
    ++mCount;
  }

  // The entry of `from` now names `to`, a node with the same key.
  void Repoint(const Node* from, Node* to) noexcept { mNodes[SlotOf(from)] = to; }

  // Removes the entry of `node`.
  void Remove(const Node* node) noexcept {
    const std::size_t i = SlotOf(node);
    mTags[i] = kErased;
    mNodes[i] = nullptr;
    --mCount;
  }

  // Removes every entry; the slots stay for refilling.
  void Clear() noexcept {
    for (std::size_t i = 0; i < mCapacity; ++i) mTags[i] = kEmpty;
    mCount = 0;
    mUsed = 0;
  }

  // Frees the slots; the table walks its chains until it builds the index anew.
  void Release() noexcept {
    ChainIndex empty;
    swap(empty);
  }

 private:
  static constexpr std::size_t kMinCapacity = 16;
  static constexpr std::uint8_t kEmpty = 0;
  static constexpr std::uint8_t kErased = 1;
  static constexpr std::uint8_t kTagBit = 0x80;

  static std::uint8_t Tag(std::uint32_t hash) noexcept {
    return static_cast<std::uint8_t>(kTagBit | (hash >> 25));
  }
  std::size_t Home(std::uint32_t hash) const noexcept { return hash & (mCapacity - 1); }
  std::size_t Next(std::size_t i) const noexcept { return (i + 1) & (mCapacity - 1); }

  // The slot that names `node`, which must be entered.
  std::size_t SlotOf(const Node* node) const noexcept {
    std::size_t i = Home(node->index);
    while (mNodes[i] != node) i = Next(i);
    return i;
  }

  std::unique_ptr<std::uint8_t[]> mTags;
  std::unique_ptr<Node*[]> mNodes;
  std::size_t mCapacity = 0;  // a power of two, or 0 before the index is built
  std::size_t mCount = 0;     // entries
  std::size_t mUsed = 0;      // entries and erased slots
};
