#include "files/ShortSequenceAvx2.h"

#if defined(__x86_64__)

#include <cstddef>
#include <cstring>

// The loops must come after the start of the AVX2 region.
// clang-format off
#include "platform/Avx2Begin.h"

#include "files/ShortSequenceLoops.h"
// clang-format on

std::size_t FindShortSequenceAvx2(const unsigned char* bytes, std::size_t length,
                                  const unsigned char* sequence, int sequenceLength) {
    return FindSequence<32>(bytes, length, sequence, sequenceLength);
}

#include "platform/Avx2End.h"

#endif
