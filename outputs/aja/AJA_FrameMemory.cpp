/*
 * Backs frames with malloc and free, which must stay paired.
 */
#include "AJA_FrameMemory.h"

#include <cstdlib>

unsigned char* AJA_AllocateFrame(std::size_t bytes) {
    return static_cast<unsigned char*>(std::malloc(bytes));
}

void AJA_FreeFrame(unsigned char* frame) { std::free(frame); }
