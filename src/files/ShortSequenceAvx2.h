// FindShortSequence (FindShortSequenceCountingFeeds, FindEitherByteCountingFeeds) of
// ShortSequence.h thirty-two places at a time (x86-64 only, and only where CpuRunsAvx2 in
// platform/CpuFeatures.h says yes). The sequence holds 1 to 4 bytes.
#pragma once

#include "files/ShortSequence.h"

#include <cstddef>

#if defined(__x86_64__)
// `counting`: as FindShortSequenceCountingFeeds.
SequenceFound FindShortSequenceAvx2(const unsigned char* bytes, std::size_t length,
                                    const unsigned char* sequence, int sequenceLength,
                                    bool counting);
SequenceFound FindEitherByteAvx2(const unsigned char* bytes, std::size_t length, unsigned char a,
                                 unsigned char b);
#endif
