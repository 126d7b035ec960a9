// The hash behind the lookup index of the chained hash tables (ChainIndex.h)
// and of the quality record cache.
// The fixed string hash of the tables (h = 5h + c) gives many real read names
// the same value, and anyone can write names that all share one; this hash is
// keyed with random bits drawn once per process, so which keys collide under
// it cannot be known or arranged from outside. Nothing observable depends on
// its values: the tables' layout and order come from their fixed hash alone.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The random key, drawn at the first use.
struct HashKey {
  std::uint64_t k0;
  std::uint64_t k1;
};
HashKey DrawHashKey() noexcept;
inline const HashKey& ProcessHashKey() noexcept {
  static const HashKey key = DrawHashKey();
  return key;
}

// SipHash-1-3 of the string's bytes, folded to 32 bits.
std::uint32_t KeyedStringHash(std::string_view s) noexcept;

// A keyed mix of the int's 32 bits: every step is invertible, so distinct
// ints keep distinct hashes, but which of them share low bits is unknown
// from outside.
inline std::uint32_t KeyedIntHash(int key) noexcept {
  const HashKey& k = ProcessHashKey();
  std::uint32_t x = static_cast<std::uint32_t>(key) ^ static_cast<std::uint32_t>(k.k0);
  x *= static_cast<std::uint32_t>(k.k1) | 1u;
  x ^= x >> 16;
  x *= 0x85ebca6bu;
  x ^= x >> 13;
  x *= 0xc2b2ae35u;
  x ^= x >> 16;
  return x;
}

struct KeyedHashF {
  std::uint32_t operator()(const std::string& s) const noexcept { return KeyedStringHash(s); }
  std::uint32_t operator()(int key) const noexcept { return KeyedIntHash(key); }
};
