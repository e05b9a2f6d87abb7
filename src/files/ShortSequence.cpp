/*
 * Chooses the vector width for each search: 32 bytes where the processor runs AVX2, else 16. Both
 * widths find the same place, but their steps differ in size, so the line feeds may be counted up
 * to different points; a caller has to go on counting from `counted`, not from `at`.
 */
#include "files/ShortSequence.h"

#include "files/ShortSequenceAvx2.h"
#include "files/ShortSequenceLoops.h"
#include "platform/CpuFeatures.h"

#include <cstring>
#include <stdexcept>

namespace {

// Needed before FindSequence, which treats any length other than 1 to 3 as 4 and would read past a
// shorter sequence.
void CheckLength(int sequenceLength) {
    if (sequenceLength < 1 || sequenceLength > kMaxShortSequence)
        throw std::invalid_argument("no short sequence to look for");
}

#if defined(__x86_64__)
bool UsesAvx2() {
    // Asked once, on the first search; initialising a local static is safe between threads.
    static const bool avx2 = CpuRunsAvx2();
    return avx2;
}
#endif

} // namespace

std::size_t FindShortSequence(const unsigned char* bytes, std::size_t length,
                              const unsigned char* sequence, int sequenceLength) {
    CheckLength(sequenceLength);
    // Only the search without counting can use memchr, which tells nothing of the line feeds it
    // passes.
    if (sequenceLength == 1) {
        const void* found = std::memchr(bytes, sequence[0], length);
        return found != nullptr
                   ? static_cast<std::size_t>(static_cast<const unsigned char*>(found) - bytes)
                   : length;
    }
#if defined(__x86_64__)
    if (UsesAvx2())
        return FindShortSequenceAvx2(bytes, length, sequence, sequenceLength, false).at;
#endif
    return FindSequence<16, false>(bytes, length, sequence, sequenceLength).at;
}

SequenceFound FindShortSequenceCountingFeeds(const unsigned char* bytes, std::size_t length,
                                             const unsigned char* sequence, int sequenceLength) {
    CheckLength(sequenceLength);
#if defined(__x86_64__)
    if (UsesAvx2())
        return FindShortSequenceAvx2(bytes, length, sequence, sequenceLength, true);
#endif
    return FindSequence<16, true>(bytes, length, sequence, sequenceLength);
}

SequenceFound FindEitherByteCountingFeeds(const unsigned char* bytes, std::size_t length,
                                          unsigned char a, unsigned char b) {
#if defined(__x86_64__)
    if (UsesAvx2())
        return FindEitherByteAvx2(bytes, length, a, b);
#endif
    return FindEitherByteOf<16>(bytes, length, a, b);
}
