/*
 * Runs the shared search loops on 32-byte vectors, four to a step, with the last places tried
 * singly. Nothing here checks the processor, so callers must do so first.
 */
#include "files/ShortSequenceAvx2.h"

#if defined(__x86_64__)

#include <cstddef>
#include <cstring>
#include <immintrin.h>

// The loops must come after the start of the AVX2 region.
// clang-format off
#include "platform/Avx2Begin.h"

#include "files/ShortSequenceLoops.h"
// clang-format on

SequenceFound FindShortSequenceAvx2(const unsigned char* bytes, std::size_t length,
                                    const unsigned char* sequence, int sequenceLength,
                                    bool counting) {
    // The flag becomes a template argument here, so the loop itself never tests it.
    return counting ? FindSequence<32, true>(bytes, length, sequence, sequenceLength)
                    : FindSequence<32, false>(bytes, length, sequence, sequenceLength);
}

SequenceFound FindEitherByteAvx2(const unsigned char* bytes, std::size_t length, unsigned char a,
                                 unsigned char b) {
    return FindEitherByteOf<32>(bytes, length, a, b);
}

#include "platform/Avx2End.h"

#endif
