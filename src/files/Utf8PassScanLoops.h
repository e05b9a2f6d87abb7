// The scan of CommonUtf8Lines (Utf8PassScan.h) over vectors of `kWidth` bytes, compiled once
// for SSE2 and once for AVX2 (Utf8PassScanAvx2.cpp). Everything here has internal linkage, so
// that the two compilations never stand for each other.
//
// The text is taken 64 bytes at a time. Each kind of byte the scan needs becomes a 64-bit
// mask (one bit a byte), and the rules of the text are checked on the masks: every
// continuation byte follows a common lead by one or two places and every such place holds
// one. A chunk costs a few compares per vector and a handful of word operations, with no
// branch but the one at its end.
#pragma once

#include "files/Utf8PassScan.h"

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

template <int kWidth> struct LineScanner {
    typedef unsigned char Bytes __attribute__((vector_size(kWidth)));
    typedef signed char Signed __attribute__((vector_size(kWidth)));
    static constexpr int kChunk = 64;

    static Bytes Load(const unsigned char* at) {
        Bytes bytes;
        std::memcpy(&bytes, at, sizeof bytes);
        return bytes;
    }

    static Bytes Splat(unsigned char byte) { return Bytes{} + byte; }
    static Signed SplatSigned(unsigned char byte) {
        return Signed{} + static_cast<signed char>(byte);
    }

    template <typename Lanes> static Bytes AsBytes(Lanes lanes) {
        return reinterpret_cast<Bytes>(lanes);
    }

    // One bit a lane: the lane's top bit.
    static uint64_t TopBits(Bytes lanes) {
#if defined(__x86_64__)
        if constexpr (kWidth == 16)
            return static_cast<uint32_t>(_mm_movemask_epi8(reinterpret_cast<__m128i>(lanes)));
        else
            return static_cast<uint32_t>(_mm256_movemask_epi8(reinterpret_cast<__m256i>(lanes)));
#else
        uint64_t bits = 0;
        for (int lane = 0; lane < kWidth; ++lane)
            bits |= static_cast<uint64_t>(lanes[lane] >> 7) << lane;
        return bits;
#endif
    }

    // The bytes of a chunk by kind.
    struct Masks {
        uint64_t high = 0;
        uint64_t cont = 0;
        // The common leads, but 0xED (which begins surrogates): a byte from 0xC0 on that is
        // none of them is refused.
        uint64_t lead = 0;
        uint64_t feed = 0;
    };

    [[gnu::always_inline]] static Masks MasksAt(const unsigned char* chunk) {
        Masks m;
#pragma GCC unroll 4
        for (int k = 0; k < kChunk / kWidth; ++k) {
            Bytes v = Load(chunk + k * kWidth);
            Signed s = reinterpret_cast<Signed>(v);
            Bytes cont = AsBytes(s < SplatSigned(0xC0));
            // 0xE1-0xEF become -128 to -114, every other byte something larger.
            Bytes lead = AsBytes(reinterpret_cast<Signed>(v + Splat(0x9F)) < SplatSigned(0x8F)) ^
                         AsBytes(v == Splat(0xED));
            const int shift = k * kWidth;
            m.high |= TopBits(v) << shift;
            m.cont |= TopBits(cont) << shift;
            m.lead |= TopBits(lead) << shift;
            m.feed |= TopBits(AsBytes(v == Splat('\n'))) << shift;
        }
        return m;
    }

    // The places of a chunk that break the rules, given the leads of the chunk before.
    static uint64_t Unpassable(const Masks& m, uint64_t leadsBefore) {
        uint64_t carried = (leadsBefore >> 63) * 3 | (leadsBefore >> 62 & 1);
        uint64_t continued = m.lead << 1 | m.lead << 2 | carried;
        return (m.cont ^ continued) | (m.high & ~m.cont & ~m.lead);
    }

    static int Scan(const unsigned char* text, int length) {
        uint64_t leadsBefore = 0;
        // The last chunk with a line feed among its passable places.
        int feedChunk = -1;
        uint64_t feedsUpTo = 0;
        for (int i = 0; i + kChunk <= length; i += kChunk) {
            Masks m = MasksAt(text + i);
            uint64_t bad = Unpassable(m, leadsBefore);
            uint64_t passable = bad != 0 ? (bad & (0 - bad)) - 1 : ~uint64_t{0};
            if ((m.feed & passable) != 0) {
                feedChunk = i;
                feedsUpTo = m.feed & passable;
            }
            if (bad != 0)
                break;
            leadsBefore = m.lead;
        }
        // Up to the last line feed of that chunk: every character before it ends before it.
        return feedChunk < 0 ? 0 : feedChunk + (63 - std::countl_zero(feedsUpTo)) + 1;
    }
};

} // namespace
