/*
 * Counts the bytes requested through the global operator new and through the AJA frame allocator
 * in one running total that freeing never lowers, so the cost of a call is the difference between
 * two readings.
 */
#include "CountedMemory.h"

#include <cstdlib>
#include <new>

#include "AJA_FrameMemory.h"

namespace {

std::size_t allocatedBytes = 0;

void* Allocate(std::size_t bytes) {
    allocatedBytes += bytes;
    // malloc(0) may answer null, which operator new would report as bad_alloc.
    return std::malloc(bytes != 0 ? bytes : 1);
}

}  // namespace

std::size_t AllocatedBytes() { return allocatedBytes; }

unsigned char* AJA_AllocateFrame(std::size_t bytes) {
    return static_cast<unsigned char*>(Allocate(bytes));
}
void AJA_FreeFrame(unsigned char* frame) { std::free(frame); }

void* operator new(std::size_t bytes) {
    if (void* block = Allocate(bytes))
        return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
