#ifndef AJA_FRAME_MEMORY_H
#define AJA_FRAME_MEMORY_H

#include <cstddef>

// Memory for the frames that the AJA device lays out. The module links the
// heap's version; tests may link one that runs out on demand.

// A block of `bytes` bytes whose contents are undefined, or null when it
// cannot be had. Released with AJA_FreeFrame.
unsigned char* AJA_AllocateFrame(std::size_t bytes);
void AJA_FreeFrame(unsigned char* frame);

#endif
