/*
 * Finds the next place that may end a match, 64 places a round in two 32-byte vectors.
 * FilterScanLoop builds its loops from the operations of Avx2Vec; PlanAccepts confirms each place
 * they let through and checks the leftover places singly.
 */
#include "core/match/FilterKernels.h"

#if defined(ZOLVANE_FILTER_KERNELS)

#include <immintrin.h>
#include <utility>

// Everything from here on may use AVX2; it only runs after CpuRunsAvx2 said yes. Every
// header is included above, so that none of its functions is compiled for AVX2 here.
// clang-format off
#include "platform/Avx2Begin.h"

#include "core/match/FilterScanLoop.h"
// clang-format on

namespace {

struct Avx2Vec {
    using V = __m256i;
    using Bits = uint32_t;
    static constexpr int kWidth = 32;

    static V Load(const unsigned char* at) {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    }
    static V Zero() { return _mm256_setzero_si256(); }
    static V And(V a, V b) { return _mm256_and_si256(a, b); }
    static V Or(V a, V b) { return _mm256_or_si256(a, b); }
    // Unsigned because the loop widens it to 64 bits: with lane 31 set, a negative int would spill
    // ones into the second vector's places.
    static Bits Mask(V v) { return static_cast<Bits>(_mm256_movemask_epi8(v)); }

    static constexpr bool kLooksUp = true;
    static V Broadcast(uint8_t value) { return _mm256_set1_epi8(static_cast<char>(value)); }
    // The byte shuffle looks up within each 128-bit half, so both halves need the table.
    static V Rows(const uint8_t* rows) {
        return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(rows)));
    }

    static V Equal(V value, V data) { return _mm256_cmpeq_epi8(data, value); }
    static V EitherOf(V first, V second, V data) {
        return _mm256_or_si256(_mm256_cmpeq_epi8(data, first), _mm256_cmpeq_epi8(data, second));
    }

    // Byte 0x41 passes when lowBuckets[1] & highBuckets[4] is not 0.
    static V LookedUp(V lowBuckets, V highBuckets, V data) {
        const V nibble = _mm256_set1_epi8(0x0F);
        V low = _mm256_shuffle_epi8(lowBuckets, _mm256_and_si256(data, nibble));
        // The shift works on 16-bit units, so the mask must remove bits from the neighbouring
        // byte.
        V high =
            _mm256_shuffle_epi8(highBuckets, _mm256_and_si256(_mm256_srli_epi16(data, 4), nibble));
        // The comparison is signed, which holds only while buckets keep to bits 0 to 6.
        return _mm256_cmpgt_epi8(_mm256_and_si256(low, high), _mm256_setzero_si256());
    }
};

} // namespace

int FilterNextAvx2(const FilterPlan& plan, const unsigned char* buf, int pos, int limit) {
    return FilterScanLoop<Avx2Vec>::Next(plan, buf, pos, limit);
}

#include "platform/Avx2End.h"

#endif
