#include "files/ShortSequenceAvx2.h"

#if defined(__x86_64__)

#include <cstddef>
#include <cstring>

#include "platform/Avx2Begin.h"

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

#include "platform/Avx2End.h"

#endif
