#include "files/ShortSequenceAvx2.h"

#if defined(__x86_64__)

#include <cstddef>
#include <cstring>

// Everything from here on may use AVX2; it only runs after CpuRunsAvx2 said yes. Every
// header is included above, so that none of its functions is compiled for AVX2 here.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif

#include "files/ShortSequenceLoops.h"

bool HoldsShortSequenceAvx2(const unsigned char* bytes, std::size_t length,
                            const unsigned char* sequence, int sequenceLength) {
    return HoldsSequence<32>(bytes, length, sequence, sequenceLength);
}

bool CopyAsciiOnlyUnlessHoldingAvx2(const unsigned char* from, std::size_t length,
                                    const unsigned char* sequence, int sequenceLength,
                                    unsigned char* to) {
    return CopyUnlessHoldingSequence<32>(from, length, sequence, sequenceLength, to);
}

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

#endif
