// The loops of ShortSequence.h for vectors of `width` bytes, compiled once for SSE2 and once
// for AVX2 (ShortSequenceAvx2.cpp). Everything here has internal linkage, so that the two
// compilations never stand for each other.
#pragma once

#include "files/ShortSequence.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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
    // One instruction where the vector unit has it: the chain of a generic reduction would
    // cost the loops as much as their comparisons.
    static bool AnySet(Bytes lanes) {
#if defined(__x86_64__)
        if constexpr (width == 32)
            return !_mm256_testz_si256(reinterpret_cast<__m256i>(lanes),
                                       reinterpret_cast<__m256i>(lanes));
        else
            return _mm_movemask_epi8(reinterpret_cast<__m128i>(lanes)) != 0;
#else
        unsigned long long words[width / 8];
        std::memcpy(words, &lanes, sizeof words);
        unsigned long long any = 0;
        for (unsigned long long word : words)
            any |= word;
        return any != 0;
#endif
    }
    // The first lane of 0xFF; there is one.
    static std::size_t FirstSet(Bytes lanes) {
        unsigned long long words[width / 8];
        std::memcpy(words, &lanes, sizeof words);
        std::size_t word = 0;
        while (words[word] == 0)
            ++word;
        return word * 8 + static_cast<std::size_t>(__builtin_ctzll(words[word])) / 8;
    }
    // Lanes of 0xFF where the `count` bytes `wanted` (one or two) stand at the places from
    // `at` on.
    template <std::size_t count>
    static Bytes StandAt(const unsigned char* at, const Bytes* wanted) {
        Bytes all = reinterpret_cast<Bytes>(Load(at) == wanted[0]);
        if constexpr (count == 2)
            all &= reinterpret_cast<Bytes>(Load(at + 1) == wanted[1]);
        return all;
    }
};

// A lane count of line feeds, up to 255 a lane, and the sum of counts emptied from it.
template <std::size_t width> struct FeedCounter {
    using V = ByteVector<width>;
    static constexpr int kMaxSteps = 255 / 4; // four vectors a step

    void Add4(const unsigned char* at) {
        const typename V::Bytes feed = V::Broadcast('\n');
#pragma GCC unroll 4
        for (std::size_t k = 0; k < 4; ++k) // a line feed compares as all ones, minus one
            lanes -= reinterpret_cast<typename V::Bytes>(V::Load(at + k * width) == feed);
        if (++steps == kMaxSteps)
            Empty();
    }
    void Empty() {
#if defined(__x86_64__)
        if constexpr (width == 32) {
            __m256i sums =
                _mm256_sad_epu8(reinterpret_cast<__m256i>(lanes), _mm256_setzero_si256());
            sum += static_cast<int>(_mm256_extract_epi64(sums, 0) + _mm256_extract_epi64(sums, 1) +
                                    _mm256_extract_epi64(sums, 2) + _mm256_extract_epi64(sums, 3));
        } else {
            __m128i sums = _mm_sad_epu8(reinterpret_cast<__m128i>(lanes), _mm_setzero_si128());
            sum += static_cast<int>(_mm_cvtsi128_si64(sums) +
                                    _mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
        }
#else
        for (std::size_t lane = 0; lane < width; ++lane)
            sum += lanes[lane];
#endif
        lanes = typename V::Bytes{};
        steps = 0;
    }

    typename V::Bytes lanes{};
    int steps = 0;
    int sum = 0;
};

// The first place of `sequence` (n bytes) in the bytes, `length` when there is none. Many
// places at a time are tested with its last two bytes (in UTF-8 the continuation bytes, which
// vary the most), and the vectors whose places they find with all of them. `counting`: the
// line feeds of the steps passed on the way are counted as well.
template <std::size_t width, std::size_t n, bool counting>
SequenceFound FindSequenceOf(const unsigned char* bytes, std::size_t length,
                             const unsigned char* sequence) {
    using V = ByteVector<width>;
    if (length < n)
        return {length, 0, 0};
    constexpr std::size_t tests = n >= 2 ? 2 : 1;
    constexpr std::size_t first = n - tests; // of the bytes tested
    typename V::Bytes wanted[n];
    for (std::size_t k = 0; k < n; ++k)
        wanted[k] = V::Broadcast(sequence[k]);
    // The places of the whole sequence among the width from `at` on.
    auto whole = [&](const unsigned char* at) {
        auto all = V::template StandAt<tests>(at + first, wanted + first);
        for (std::size_t k = 0; k < first; ++k)
            all &= reinterpret_cast<typename V::Bytes>(V::Load(at + k) == wanted[k]);
        return all;
    };
    // The line feeds are counted from the first byte tested on, in the vectors the test
    // loads anyway; the ones before it one by one.
    FeedCounter<width> feeds;
    if constexpr (counting)
        feeds.sum = static_cast<int>(std::count(bytes, bytes + first, '\n'));
    auto foundAt = [&](std::size_t at, std::size_t counted) {
        if constexpr (counting) {
            feeds.Empty();
            if (counted > at) { // a place among the first bytes tested: those are not passed
                feeds.sum -= static_cast<int>(std::count(bytes + at, bytes + counted, '\n'));
                counted = at;
            }
        }
        return SequenceFound{at, counted, feeds.sum};
    };
    std::size_t places = length - n + 1;
    std::size_t i = 0;
    // Four vectors a step; a step that finds the two bytes tests its vectors whole.
    for (; i + 4 * width <= places; i += 4 * width) {
        auto found = V::template StandAt<tests>(bytes + i + first, wanted + first);
#pragma GCC unroll 3
        for (std::size_t k = 1; k < 4; ++k)
            found |= V::template StandAt<tests>(bytes + i + k * width + first, wanted + first);
        if (V::AnySet(found)) {
            for (std::size_t k = 0; k < 4; ++k) {
                auto places = whole(bytes + i + k * width);
                if (V::AnySet(places))
                    return foundAt(i + k * width + V::FirstSet(places), i + first);
            }
        }
        if constexpr (counting)
            feeds.Add4(bytes + i + first);
    }
    const std::size_t counted = i + first;
    for (; i + width <= places; i += width) {
        auto found = whole(bytes + i);
        if (V::AnySet(found))
            return foundAt(i + V::FirstSet(found), counted);
    }
    for (; i < places; ++i) {
        if (std::memcmp(bytes + i, sequence, n) == 0)
            return foundAt(i, counted);
    }
    return foundAt(length, counted);
}

// The loop for a sequence of 1 to 4 bytes; the one for 4 for another length, which the
// callers refuse before.
template <std::size_t width, bool counting>
SequenceFound FindSequence(const unsigned char* bytes, std::size_t length,
                           const unsigned char* sequence, int sequenceLength) {
    switch (sequenceLength) {
    case 1:
        return FindSequenceOf<width, 1, counting>(bytes, length, sequence);
    case 2:
        return FindSequenceOf<width, 2, counting>(bytes, length, sequence);
    case 3:
        return FindSequenceOf<width, 3, counting>(bytes, length, sequence);
    default:
        return FindSequenceOf<width, 4, counting>(bytes, length, sequence);
    }
}

// The first place of byte `a` or byte `b` in the bytes, `length` when there is none, with
// the line feeds of the steps passed on the way counted.
template <std::size_t width>
SequenceFound FindEitherByteOf(const unsigned char* bytes, std::size_t length, unsigned char a,
                               unsigned char b) {
    using V = ByteVector<width>;
    const typename V::Bytes wantedA = V::Broadcast(a);
    const typename V::Bytes wantedB = V::Broadcast(b);
    auto either = [&](const unsigned char* at) {
        typename V::Bytes v = V::Load(at);
        return reinterpret_cast<typename V::Bytes>(v == wantedA) |
               reinterpret_cast<typename V::Bytes>(v == wantedB);
    };
    FeedCounter<width> feeds;
    std::size_t i = 0;
    for (; i + 4 * width <= length; i += 4 * width) {
        auto found = either(bytes + i);
#pragma GCC unroll 3
        for (std::size_t k = 1; k < 4; ++k)
            found |= either(bytes + i + k * width);
        if (V::AnySet(found))
            break;
        feeds.Add4(bytes + i);
    }
    feeds.Empty();
    const std::size_t counted = i;
    for (; i < length; ++i) {
        if (bytes[i] == a || bytes[i] == b)
            return {i, counted, feeds.sum};
    }
    return {length, counted, feeds.sum};
}

} // namespace
