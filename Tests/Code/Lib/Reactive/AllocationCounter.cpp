/*
 * Replaces the global `new` and `delete` with versions on `malloc` and `free` that count
 * allocations per thread.
 */
#include "Tests/Code/Lib/Reactive/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local long allocations = 0;

}  // namespace

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  ++allocations;
  // `malloc(0)` may return null, which would look like a failed allocation.
  return std::malloc(size == 0 ? 1 : size);
}

void* operator new(std::size_t size) {
  // Goes through the overload above, so each allocation counts once.
  if (void* memory = operator new(size, std::nothrow)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }

namespace brisk {

AllocationCounter::AllocationCounter() : _before(allocations) {}

long AllocationCounter::count() const { return allocations - _before; }

}  // namespace brisk
