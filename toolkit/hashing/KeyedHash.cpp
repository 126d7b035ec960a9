/*
 * KeyedStringHash runs SipHash13 over a string's bytes under the key ProcessHashKey returns and
 * folds the 64-bit result to 32 bits. DrawHashKey makes a two-word key from std::random_device or,
 * when that throws, from the clock mixed with a stack address.
 */
#include "KeyedHash.h"

#include <chrono>
#include <cstddef>
#include <cstring>
#include <random>

namespace {

std::uint64_t Mix64(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

}  // namespace

HashKey DrawHashKey() noexcept {
  try {
    std::random_device device;
    const auto draw = [&device] {
      // Each device() result is widened to 64 bits and two are combined, the first shifted into
      // the high half; two draws fill k0 and k1.
      return (static_cast<std::uint64_t>(device()) << 32) ^ static_cast<std::uint64_t>(device());
    };
    return {draw(), draw()};
  } catch (...) {
    // No entropy source: the clock and an address still differ from run to run.
    const auto now = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    const auto place = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&now));
    return {Mix64(now), Mix64(place ^ now)};
  }
}

namespace {

std::uint64_t Rotate(std::uint64_t x, int bits) { return (x << bits) | (x >> (64 - bits)); }

struct SipState {
  std::uint64_t v0, v1, v2, v3;

  void Round() {
    v0 += v1;
    v1 = Rotate(v1, 13);
    v1 ^= v0;
    v0 = Rotate(v0, 32);
    v2 += v3;
    v3 = Rotate(v3, 16);
    v3 ^= v2;
    v0 += v3;
    v3 = Rotate(v3, 21);
    v3 ^= v0;
    v2 += v1;
    v1 = Rotate(v1, 17);
    v1 ^= v2;
    v2 = Rotate(v2, 32);
  }

  void Absorb(std::uint64_t word) {
    v3 ^= word;
    Round();
    v0 ^= word;
  }
};

// SipHash-1-3: one round per 8-byte word, three to finish. Words are taken in
// the machine's byte order; the values need only be good, not portable.
std::uint64_t SipHash13(const HashKey& key, const unsigned char* data, std::size_t length) {
  SipState s{key.k0 ^ 0x736f6d6570736575ULL, key.k1 ^ 0x646f72616e646f6dULL,
             key.k0 ^ 0x6c7967656e657261ULL, key.k1 ^ 0x7465646279746573ULL};
  // Whole 8-byte words come first: a length of 13 gives 8 here and leaves 5 bytes for the final
  // word.
  const std::size_t whole = length - length % 8;
  for (std::size_t i = 0; i < whole; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, data + i, sizeof word);
    s.Absorb(word);
  }
  // The final word holds the length's low byte at the top and the leftover bytes from bit 0 up; an
  // empty input absorbs only this word, whose value is 0.
  std::uint64_t last = static_cast<std::uint64_t>(length) << 56;
  for (std::size_t i = whole; i < length; ++i)
    last |= static_cast<std::uint64_t>(data[i]) << (8 * (i - whole));
  s.Absorb(last);
  s.v2 ^= 0xff;
  s.Round();
  s.Round();
  s.Round();
  return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}

}  // namespace

std::uint32_t KeyedStringHash(std::string_view s) noexcept {
  const std::uint64_t h =
      SipHash13(ProcessHashKey(), reinterpret_cast<const unsigned char*>(s.data()), s.size());
  // XOR of the two halves lets every bit of the 64-bit hash reach the 32-bit one.
  return static_cast<std::uint32_t>(h ^ (h >> 32));
}
