#ifndef QV_BENCH_COUNTED_MEMORY_H
#define QV_BENCH_COUNTED_MEMORY_H

#include <cstddef>

// Bytes asked for so far through operator new and as AJA frames.
std::size_t AllocatedBytes();

#endif
