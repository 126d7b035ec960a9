// Allocations that fail above a chosen size, for tests of what happens when
// memory runs out. This header defines the replacements of the global
// operator new and delete, so exactly one source of a test executable
// includes it.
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

// While it lives, allocations above `bytes` fail.
class AllocationLimit {
 public:
  explicit AllocationLimit(std::size_t bytes) { gLargestAllowedAllocation = bytes; }
  ~AllocationLimit() { gLargestAllowedAllocation = std::numeric_limits<std::size_t>::max(); }
  AllocationLimit(const AllocationLimit&) = delete;
  AllocationLimit& operator=(const AllocationLimit&) = delete;
};

}  // namespace testsupport

// Kept out of line: inlined into their callers, the malloc/free pair would look
// to the compiler like a mismatch with the built-in new and delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
  if (size > testsupport::gLargestAllowedAllocation) {
    ++testsupport::gRefusedAllocations;
    throw std::bad_alloc();
  }
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
// The array forms too: the sanitizer runtime would serve them on its own.
[[gnu::noinline]] void* operator new[](std::size_t size) { return operator new(size); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
