#ifndef QV_TESTS_AJA_TEST_FRAME_MEMORY_H
#define QV_TESTS_AJA_TEST_FRAME_MEMORY_H

// Test build of the AJA device's frame memory: blocks come from the heap
// filled with a non-zero pattern, so that every byte the device leaves
// unwritten shows; allocation can be made to fail.
namespace TestFrameMemory {

void Reset();
void FailAllocations(bool fail);
// Blocks handed out since the last Reset, and of those the ones not freed.
int Allocations();
int Outstanding();

}  // namespace TestFrameMemory

#endif
