/*
 * Counts allocations per thread, by replacing the global operator new or, under the address
 * sanitizer, through its malloc hook.
 */
#include "support/allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t allocations = 0;

}  // namespace

size_t Varkel::AllocationCount() {
    return allocations;
}

#ifdef __SANITIZE_ADDRESS__

// The sanitizer has its own allocator, and calls this.
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t) {
    ++allocations;
}

#else

void* operator new(size_t size) {
    ++allocations;
    // malloc(0) may return null, which would pass for exhausted memory here, so one byte is
    // requested.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

#endif
