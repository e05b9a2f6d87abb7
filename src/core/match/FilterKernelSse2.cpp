/*
 * Runs the candidate loop on 16-byte vectors, 32 places a round, testing bytes only by comparison
 * with one or two values.
 */
#include "core/match/FilterKernels.h"

#if defined(ZOLVANE_FILTER_KERNELS)

#include "core/match/FilterScanLoop.h"

#include <emmintrin.h>

namespace {

struct Sse2Vec {
    using V = __m128i;
    using Bits = uint32_t;
    static constexpr int kWidth = 16;

    static V Load(const unsigned char* at) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    }
    static V Zero() { return _mm_setzero_si128(); }
    static V And(V a, V b) { return _mm_and_si128(a, b); }
    static V Or(V a, V b) { return _mm_or_si128(a, b); }
    static Bits Mask(V v) { return static_cast<Bits>(_mm_movemask_epi8(v)); }

    // This makes Valid reject each shape containing ftLookUp, which leaves its entry in kRuns
    // null.
    static constexpr bool kLooksUp = false;
    static V Broadcast(uint8_t value) { return _mm_set1_epi8(static_cast<char>(value)); }

    static V Equal(V value, V data) { return _mm_cmpeq_epi8(data, value); }
    static V EitherOf(V first, V second, V data) {
        return _mm_or_si128(_mm_cmpeq_epi8(data, first), _mm_cmpeq_epi8(data, second));
    }
};

} // namespace

// The plan must have one or two alternatives and no ftLookUp kind, since Next picks the loop from
// both without checking.
int FilterNextSse2(const FilterPlan& plan, const unsigned char* buf, int pos, int limit) {
    return FilterScanLoop<Sse2Vec>::Next(plan, buf, pos, limit);
}

#endif
