// Allocations that fail, for tests of what happens when memory runs out:
// every allocation above a chosen size (AllocationLimit), or one chosen
// allocation counted from a start (FailingAllocation). This header defines
// the replacements of the global operator new and delete, so exactly one
// source of a test executable includes it.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <limits>
#include <new>

namespace testsupport {

// Allocations larger than this many bytes fail.
inline std::size_t gLargestAllowedAllocation = std::numeric_limits<std::size_t>::max();
// Allocations refused so far, caught or not.
inline std::size_t gRefusedAllocations = 0;
// While armed (not -1), allocation number gFailAt, counted from 0, fails once.
inline long gFailAt = -1;
inline long gAllocationsCounted = 0;
inline bool gFailedAtCount = false;

// While it lives, allocations above `bytes` fail.
class AllocationLimit {
 public:
  explicit AllocationLimit(std::size_t bytes) { gLargestAllowedAllocation = bytes; }
  ~AllocationLimit() { gLargestAllowedAllocation = std::numeric_limits<std::size_t>::max(); }
  AllocationLimit(const AllocationLimit&) = delete;
  AllocationLimit& operator=(const AllocationLimit&) = delete;
};

// While it lives, allocation `n` (counted from 0 at its start) fails.
class FailingAllocation {
 public:
  explicit FailingAllocation(long n) {
    gAllocationsCounted = 0;
    gFailedAtCount = false;
    gFailAt = n;
  }
  ~FailingAllocation() { gFailAt = -1; }
  FailingAllocation(const FailingAllocation&) = delete;
  FailingAllocation& operator=(const FailingAllocation&) = delete;

  // Whether the chosen allocation came, and failed.
  bool Failed() const { return gFailedAtCount; }
};

// Whether the allocation being made is to fail.
inline bool RefuseAllocation(std::size_t size) {
  if (gFailAt >= 0 && gAllocationsCounted++ == gFailAt) {
    gFailAt = -1;
    gFailedAtCount = true;
    return true;
  }
  if (size > gLargestAllowedAllocation) {
    ++gRefusedAllocations;
    return true;
  }
  return false;
}

}  // namespace testsupport

// Kept out of line: inlined into their callers, the malloc/free pair would look
// to the compiler like a mismatch with the built-in new and delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
  if (testsupport::RefuseAllocation(size)) throw std::bad_alloc();
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
// The array forms too: the sanitizer runtime would serve them on its own.
[[gnu::noinline]] void* operator new[](std::size_t size) { return operator new(size); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
// And the nothrow forms (std::stable_sort asks for its buffer with them): all
// memory comes from one place and goes back to it.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return operator new(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return operator new(size, std::nothrow);
}
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
