/*
 * Marks CR, LF, NUL and '=' bytes in 64-bit masks: bit i of mask k stands for the byte 64k+i after
 * begin. A filler chosen once, at the first call, uses AVX2, SSE2 or a byte loop, and every path
 * takes a block that runs past the end through the byte loop.
 */
#include "profile/line_marks.h"

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace hohmodar {
namespace {

std::uint64_t BytewiseMask(const char* data, std::size_t from, std::size_t to)
{
    std::uint64_t mask = 0;
    for (std::size_t i = from; i < to; ++i) {
        const char c = data[i];
        if (c == '\r' || c == '\n' || c == '\0' || c == '=')
            mask |= std::uint64_t{1} << (i - from);
    }
    return mask;
}

using MaskFiller = void (*)(const char*, std::size_t, std::uint64_t*, std::size_t);

#if !defined(__SSE2__)
void Bytewise(const char* data, std::size_t size, std::uint64_t* masks, std::size_t count)
{
    for (std::size_t k = 0; k < count; ++k)
        masks[k] = BytewiseMask(data, 64 * k, 64 * k + 64 < size ? 64 * k + 64 : size);
}
#endif

#if defined(__SSE2__)
std::uint64_t Sse2Mask16(const char* at)
{
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i lineEnds = _mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(chunk, _mm_set1_epi8('\n')));
    const __m128i others = _mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_setzero_si128()), _mm_cmpeq_epi8(chunk, _mm_set1_epi8('=')));
    // movemask gives one bit per byte, in byte order; the result is widened to 64 bits so the
    // caller's shifts by 16, 32 and 48 keep their bits.
    return static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_or_si128(lineEnds, others)));
}

void Sse2(const char* data, std::size_t size, std::uint64_t* masks, std::size_t count)
{
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t at = 64 * k;
        // The vector loads read 64 bytes, so a block with fewer bytes left goes bytewise to stay
        // inside the data.
        if (at + 64 > size) {
            masks[k] = BytewiseMask(data, at, size);
            continue;
        }
        masks[k] = Sse2Mask16(data + at) | Sse2Mask16(data + at + 16) << 16 | Sse2Mask16(data + at + 32) << 32 |
                   Sse2Mask16(data + at + 48) << 48;
    }
}
#endif

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define HOHMODAR_LINE_MARKS_AVX2 1

__attribute__((target("avx2"))) inline std::uint64_t Avx2Mask32(const char* at)
{
    const __m256i chunk = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    const __m256i lineEnds =
        _mm256_or_si256(_mm256_cmpeq_epi8(chunk, _mm256_set1_epi8('\r')), _mm256_cmpeq_epi8(chunk, _mm256_set1_epi8('\n')));
    const __m256i others =
        _mm256_or_si256(_mm256_cmpeq_epi8(chunk, _mm256_setzero_si256()), _mm256_cmpeq_epi8(chunk, _mm256_set1_epi8('=')));
    // The cast to uint32_t comes first, so a match in byte 31, which makes the int negative, does
    // not fill the upper 32 bits when widened.
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_or_si256(lineEnds, others)));
}

__attribute__((target("avx2"))) void Avx2(const char* data, std::size_t size, std::uint64_t* masks, std::size_t count)
{
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t at = 64 * k;
        if (at + 64 > size) {
            masks[k] = BytewiseMask(data, at, size);
            continue;
        }
        masks[k] = Avx2Mask32(data + at) | Avx2Mask32(data + at + 32) << 32;
    }
}
#endif

MaskFiller Choose()
{
#if defined(HOHMODAR_LINE_MARKS_AVX2)
    if (__builtin_cpu_supports("avx2"))
        return Avx2;
#endif
#if defined(__SSE2__)
    return Sse2;
#else
    return Bytewise;
#endif
}

} // namespace

void FillLineMarkMasks(const char* data, std::size_t size, std::size_t begin, std::uint64_t* masks, std::size_t count)
{
    // Static, so the processor check runs once and later calls go straight to the chosen filler.
    static const MaskFiller filler = Choose();
    filler(data + begin, size - begin, masks, count);
}

} // namespace hohmodar
