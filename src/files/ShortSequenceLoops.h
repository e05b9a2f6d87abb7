// The loops of ShortSequence.h for vectors of `width` bytes, compiled once for SSE2 and once
// for AVX2 (ShortSequenceAvx2.cpp). Everything here has internal linkage, so that the two
// compilations never stand for each other.
#pragma once

#include <cstddef>
#include <cstring>

namespace {

template <std::size_t width> struct ByteVector {
    typedef unsigned char Bytes __attribute__((vector_size(width)));

    static Bytes Broadcast(unsigned char byte) {
        Bytes all;
        std::memset(&all, byte, sizeof all);
        return all;
    }
    static Bytes Load(const unsigned char* at) {
        Bytes bytes;
        std::memcpy(&bytes, at, sizeof bytes);
        return bytes;
    }
    static bool AnySet(Bytes lanes) {
        unsigned long long words[width / 8];
        std::memcpy(words, &lanes, sizeof words);
        unsigned long long any = 0;
        for (unsigned long long word : words)
            any |= word;
        return any != 0;
    }
    // Lanes of 0xFF where `sequence` (n bytes) begins at one of the places from `at` on.
    template <std::size_t n>
    static Bytes Begins(const unsigned char* at, const Bytes* wanted, Bytes first) {
        Bytes all = reinterpret_cast<Bytes>(first == wanted[0]);
        for (std::size_t k = 1; k < n; ++k)
            all &= reinterpret_cast<Bytes>(Load(at + k) == wanted[k]);
        return all;
    }
};

// The first place of `sequence` (n bytes) in the bytes, `length` when there is none.
template <std::size_t width, std::size_t n>
std::size_t FindSequenceOf(const unsigned char* bytes, std::size_t length,
                           const unsigned char* sequence) {
    using V = ByteVector<width>;
    if (length < n)
        return length;
    typename V::Bytes wanted[n];
    for (std::size_t k = 0; k < n; ++k)
        wanted[k] = V::Broadcast(sequence[k]);
    std::size_t places = length - n + 1;
    std::size_t i = 0;
    // Four vectors a step, and one where the step found something.
    for (; i + 4 * width <= places; i += 4 * width) {
        auto found = V::template Begins<n>(bytes + i, wanted, V::Load(bytes + i));
        for (std::size_t k = 1; k < 4; ++k)
            found |= V::template Begins<n>(bytes + i + k * width, wanted,
                                           V::Load(bytes + i + k * width));
        if (V::AnySet(found))
            break;
    }
    for (; i + width <= places; i += width) {
        if (V::AnySet(V::template Begins<n>(bytes + i, wanted, V::Load(bytes + i))))
            break;
    }
    for (; i < places; ++i) {
        if (std::memcmp(bytes + i, sequence, n) == 0)
            return i;
    }
    return length;
}

// The loop for a sequence of 1 to 4 bytes; `length` for another length, which the callers
// refuse before.
template <std::size_t width>
std::size_t FindSequence(const unsigned char* bytes, std::size_t length,
                         const unsigned char* sequence, int sequenceLength) {
    switch (sequenceLength) {
    case 1:
        return FindSequenceOf<width, 1>(bytes, length, sequence);
    case 2:
        return FindSequenceOf<width, 2>(bytes, length, sequence);
    case 3:
        return FindSequenceOf<width, 3>(bytes, length, sequence);
    default:
        return FindSequenceOf<width, 4>(bytes, length, sequence);
    }
}

} // namespace
