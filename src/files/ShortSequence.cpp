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

unsigned char AsciiOnly(unsigned char byte) {
    return byte < 0x80 ? byte : '?';
}

template <std::size_t n>
bool CopyUnlessHolding(const unsigned char* from, std::size_t length, const unsigned char* sequence,
                       unsigned char* to) {
    Bytes16 wanted[n];
    for (std::size_t k = 0; k < n; ++k)
        wanted[k] = Broadcast(sequence[k]);
    const Bytes16 ascii = Broadcast(0x7F);
    const Bytes16 question = Broadcast('?');
    std::size_t i = 0;
    for (; i + 16 + n - 1 <= length; i += 16) {
        Bytes16 bytes = Load(from + i);
        Bytes16 all = reinterpret_cast<Bytes16>(bytes == wanted[0]);
        for (std::size_t k = 1; k < n; ++k)
            all &= reinterpret_cast<Bytes16>(Load(from + i + k) == wanted[k]);
        if (AnySet(all))
            return true;
        Bytes16 high = reinterpret_cast<Bytes16>(bytes > ascii);
        bytes = (bytes & ~high) | (question & high);
        std::memcpy(to + i, &bytes, sizeof bytes);
    }
    for (; i < length; ++i) {
        if (i + n <= length && std::memcmp(from + i, sequence, n) == 0)
            return true;
        to[i] = AsciiOnly(from[i]);
    }
    return false;
}

} // namespace

bool CopyAsciiOnlyUnlessHolding(const unsigned char* from, std::size_t length,
                                const unsigned char* sequence, int sequenceLength,
                                unsigned char* to) {
    switch (sequenceLength) {
    case 1:
        return CopyUnlessHolding<1>(from, length, sequence, to);
    case 2:
        return CopyUnlessHolding<2>(from, length, sequence, to);
    case 3:
        return CopyUnlessHolding<3>(from, length, sequence, to);
    case 4:
        return CopyUnlessHolding<4>(from, length, sequence, to);
    default:
        throw std::invalid_argument("no short sequence to look for");
    }
}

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
