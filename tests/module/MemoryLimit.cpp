/*
 * Replaces the program's operator new and delete with malloc and free, and counts allocations down
 * while a limit is set. The count is one plain global, so limits do not nest: the end of any limit
 * lifts it altogether.
 */
#include "MemoryLimit.h"

#include <cstdlib>
#include <new>

namespace {

constexpr int kUnlimited = -1;
int allocationsLeft = kUnlimited;

}  // namespace

MemoryLimit::MemoryLimit(int allocations) { allocationsLeft = allocations; }
MemoryLimit::~MemoryLimit() { allocationsLeft = kUnlimited; }

// Every form is replaced: AddressSanitizer's own do not call one another.
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    // With a limit of 2, two allocations succeed; the third finds 0 and fails, as do later ones,
    // since the count stays at 0.
    if (allocationsLeft == 0)
        return nullptr;
    if (allocationsLeft != kUnlimited)
        --allocationsLeft;
    // malloc(0) may return null, which would look like a failed allocation.
    return std::malloc(bytes != 0 ? bytes : 1);
}

void* operator new(std::size_t bytes) {
    if (void* block = operator new(bytes, std::nothrow))
        return block;
    throw std::bad_alloc();
}

void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept {
    return operator new(bytes, std::nothrow);
}
void* operator new[](std::size_t bytes) { return operator new(bytes); }

void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
