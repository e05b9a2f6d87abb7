#include "files/ShortSequence.h"

#include <cstring>
#include <stdexcept>

namespace {

typedef unsigned char Bytes16 __attribute__((vector_size(16)));

Bytes16 Broadcast(unsigned char byte) {
    Bytes16 all;
    std::memset(&all, byte, sizeof all);
    return all;
}

Bytes16 Load(const unsigned char* at) {
    Bytes16 bytes;
    std::memcpy(&bytes, at, sizeof bytes);
    return bytes;
}

bool AnySet(Bytes16 lanes) {
    unsigned long long halves[2];
    std::memcpy(halves, &lanes, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

// Places i to i + 15 at once, while all the bytes they look at lie in the buffer; the
// length is a template argument so that the comparisons unroll.
template <std::size_t n>
bool HoldsSequenceOf(const unsigned char* bytes, std::size_t length,
                     const unsigned char* sequence) {
    if (length < n)
        return false;
    Bytes16 wanted[n];
    for (std::size_t k = 0; k < n; ++k)
        wanted[k] = Broadcast(sequence[k]);
    std::size_t places = length - n + 1;
    std::size_t i = 0;
    for (; i + 16 <= places; i += 16) {
        Bytes16 all = reinterpret_cast<Bytes16>(Load(bytes + i) == wanted[0]);
        for (std::size_t k = 1; k < n; ++k)
            all &= reinterpret_cast<Bytes16>(Load(bytes + i + k) == wanted[k]);
        if (AnySet(all))
            return true;
    }
    for (; i < places; ++i) {
        if (std::memcmp(bytes + i, sequence, n) == 0)
            return true;
    }
    return false;
}

} // namespace

bool HoldsShortSequence(const unsigned char* bytes, std::size_t length,
                        const unsigned char* sequence, int sequenceLength) {
    switch (sequenceLength) {
    case 1:
        return std::memchr(bytes, sequence[0], length) != nullptr;
    case 2:
        return HoldsSequenceOf<2>(bytes, length, sequence);
    case 3:
        return HoldsSequenceOf<3>(bytes, length, sequence);
    case 4:
        return HoldsSequenceOf<4>(bytes, length, sequence);
    default:
        throw std::invalid_argument("no short sequence to look for");
    }
}
