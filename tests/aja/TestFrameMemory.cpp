/*
 * Supplies the device's frame allocation from malloc and free and keeps its counters and failure
 * switch in one static State, which the TestFrameMemory functions set and read.
 */
#include "TestFrameMemory.h"

#include <cstdlib>
#include <cstring>

#include "AJA_FrameMemory.h"

namespace {

struct State {
    bool fail = false;
    int allocations = 0;
    int outstanding = 0;
};

State& Memory() {
    static State state;
    return state;
}

// Not zero, so an unwritten byte cannot pass for black.
constexpr unsigned char kUnwrittenByte = 0xA5;

}  // namespace

unsigned char* AJA_AllocateFrame(std::size_t bytes) {
    if (Memory().fail)
        return nullptr;
    unsigned char* block = static_cast<unsigned char*>(std::malloc(bytes));
    if (block == nullptr)
        return nullptr;
    std::memset(block, kUnwrittenByte, bytes);
    ++Memory().allocations;
    ++Memory().outstanding;
    return block;
}

void AJA_FreeFrame(unsigned char* frame) {
    // Freeing null is allowed and must not lower the count.
    if (frame != nullptr)
        --Memory().outstanding;
    std::free(frame);
}

namespace TestFrameMemory {

void Reset() { Memory() = State(); }
void FailAllocations(bool fail) { Memory().fail = fail; }
int Allocations() { return Memory().allocations; }
int Outstanding() { return Memory().outstanding; }

}  // namespace TestFrameMemory
