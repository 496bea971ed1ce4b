/*
 * Copies pixel rows between two buffers whose strides may differ in size and sign. QV_CopyRows
 * takes each row either through one memcpy or, when bytes change places, through ShufflePixels for
 * the whole 64-byte blocks and ReorderPixels for what remains. ShufflePixels answers how far it
 * got, so a build or processor without the shuffle simply leaves the entire row to the plain loop.
 * Source and destination must not overlap, since memcpy is used.
 */
#include "QVPixelRows.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#if defined(__x86_64__) || defined(_M_X64)
#define QV_X86_64
#include <tmmintrin.h>
#if defined(_MSC_VER)
#include <intrin.h>
#endif
#endif

namespace {

void ReorderPixels(const unsigned char* source, unsigned char* destination,
                   std::size_t bytes, QVByteOrder order) {
    // A tail shorter than one pixel is left untouched: of 38 bytes, 36 are written.
    for (std::size_t i = 0; i + kPixelBytes <= bytes; i += kPixelBytes) {
        for (std::size_t k = 0; k < kPixelBytes; ++k)
            destination[i + k] = source[i + order[k]];
    }
}

#if defined(QV_X86_64)

constexpr std::size_t kCacheLineBytes = 64;

// Reorders whole cache lines, four pixels at a time, and answers the number of
// bytes done; as many are fetched ahead from `prefetch`. Only this function is
// compiled for SSSE3, so the module runs without it.
#if defined(__GNUC__) || defined(__clang__)
__attribute__((target("ssse3")))
#endif
std::size_t
ShufflePixels(const unsigned char* source, const unsigned char* prefetch,
              unsigned char* destination, std::size_t bytes,
              QVByteOrder order) {
    int32_t orderBytes;
    std::memcpy(&orderBytes, order.data(), sizeof orderBytes);
    const __m128i pixelOffsets =
        _mm_setr_epi8(0, 0, 0, 0, 4, 4, 4, 4, 8, 8, 8, 8, 12, 12, 12, 12);
    // Adding each pixel's offset turns a one-pixel order into a 16-byte mask: {2, 1, 0, 3} becomes
    // 2 1 0 3, 6 5 4 7, 10 9 8 11, 14 13 12 15.
    const __m128i mask = _mm_add_epi8(_mm_set1_epi32(orderBytes), pixelOffsets);

    std::size_t done = 0;
    // Unaligned loads and stores are used below, so rows may start at any address.
    for (; done + kCacheLineBytes <= bytes; done += kCacheLineBytes) {
        _mm_prefetch(reinterpret_cast<const char*>(prefetch + done),
                     _MM_HINT_T0);
        const __m128i* from = reinterpret_cast<const __m128i*>(source + done);
        __m128i* to = reinterpret_cast<__m128i*>(destination + done);
        for (std::size_t i = 0; i < kCacheLineBytes / sizeof mask; ++i)
            _mm_storeu_si128(to + i,
                             _mm_shuffle_epi8(_mm_loadu_si128(from + i), mask));
    }
    return done;
}

#else

std::size_t ShufflePixels(const unsigned char*, const unsigned char*,
                          unsigned char*, std::size_t, QVByteOrder) {
    return 0;
}

#endif

bool ProcessorHasSsse3() {
#if defined(QV_X86_64) && defined(_MSC_VER)
    int registers[4];
    __cpuid(registers, 1);
    return (registers[2] & (1 << 9)) != 0;  // ECX bit 9
#elif defined(QV_X86_64) && defined(__GNUC__)
    return __builtin_cpu_supports("ssse3");
#else
    return false;
#endif
}

}  // namespace

std::size_t QVRows::Length() const {
    return static_cast<std::size_t>(std::abs(stride));
}

// A negative width counts as 0; a width of 10 with a 32-byte row gives 8.
std::size_t QVRows::WholePixels(int32_t width) const {
    return std::min(static_cast<std::size_t>(std::max(width, 0)),
                    Length() / kPixelBytes);
}

bool QV_CanShuffle() {
    // The processor is asked once, on the first call; later calls reuse the answer.
    static const bool canShuffle = ProcessorHasSsse3();
    return canShuffle;
}

void QV_CopyRows(QVRows source, QVRows destination, std::size_t bytes,
                 std::size_t count, QVByteOrder order, bool shuffle) {
    // The processor does not foresee a row that lies far from the last one;
    // fetching ahead of rows that follow on only slows it down.
    const bool wideGaps = source.Length() > 2 * bytes;
    for (std::size_t y = 0; y < count; ++y) {
        const unsigned char* from = source.Row(y);
        unsigned char* to = destination.Row(y);
        if (order == kBytesUnchanged) {
            std::memcpy(to, from, bytes);
        } else {
            // With 7680 bytes copied, a stride of 15360 is not yet a wide gap, but 15364 is. The
            // last row has no successor, so it prefetches itself.
            const unsigned char* prefetch =
                wideGaps && y + 1 < count ? source.Row(y + 1) : from;
            const std::size_t done =
                shuffle ? ShufflePixels(from, prefetch, to, bytes, order) : 0;
            // For 100 bytes the shuffle does 64 and this loop the other 36; with `done` at 0 it
            // does them all.
            ReorderPixels(from + done, to + done, bytes - done, order);
        }
    }
}
