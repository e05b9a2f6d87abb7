// The scan of ScanPassable (Utf8PassScan.h) over vectors of `kWidth` bytes, compiled once for
// SSE2 and once for AVX2 (Utf8PassScanAvx2.cpp). Everything here has internal linkage, so
// that the two compilations never stand for each other.
//
// The text is taken 64 bytes at a time. Each kind of byte the scan needs becomes a 64-bit
// mask (one bit a byte), and the rules of passable text are checked on the masks: every
// continuation byte follows a common lead by one or two places and every such place holds
// one. The counts are the bits of the masks, so a chunk costs a few compares per vector and
// a handful of word operations, with no branch but the one at its end.
#pragma once

#include "files/Utf8PassScan.h"

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

template <int kWidth> struct PassScanner {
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

    // The avoided sequences, each byte in every lane. Only three-byte ones are kept: the lead
    // of a shorter sequence is never passable.
    struct AvoidedLanes {
        Bytes bytes[kMaxAvoided][3];
        int n = 0;

        AvoidedLanes(const Utf8Sequence* avoided, int nAvoided) : bytes{} {
            for (int s = 0; s < nAvoided; ++s) {
                if (avoided[s].length != 3)
                    continue;
                for (int k = 0; k < 3; ++k)
                    bytes[n][k] = Splat(avoided[s].bytes[k]);
                ++n;
            }
        }
    };

    // The bytes of a chunk by kind. `kanaEnd` marks the last byte of every half-width katakana
    // (EF BD A1-BF, EF BE 80-9F), looking at the two bytes before the chunk.
    struct Masks {
        uint64_t high = 0;
        // The continuation bytes, and flipped where a place must not be passed: at the last
        // byte of an avoided sequence, which follows its lead where a continuation byte
        // belongs. Either way the place breaks the rule that continuation bytes follow leads.
        uint64_t cont = 0;
        // The common leads, but 0xED (which begins surrogates): a byte from 0xC0 on that is
        // none of them is refused.
        uint64_t lead = 0;
        uint64_t feed = 0;
        uint64_t kanaEnd = 0;
    };

    template <int nAvoided>
    [[gnu::always_inline]] static Masks MasksAt(const unsigned char* chunk,
                                                const AvoidedLanes& avoided) {
        Masks m;
#pragma GCC unroll 4
        for (int k = 0; k < kChunk / kWidth; ++k) {
            const unsigned char* at = chunk + k * kWidth;
            Bytes v = Load(at), before = Load(at - 1), twoBefore = Load(at - 2);
            Signed s = reinterpret_cast<Signed>(v);
            Bytes avoidedEnds{};
            for (int a = 0; a < nAvoided; ++a)
                avoidedEnds |= AsBytes(twoBefore == avoided.bytes[a][0]) &
                               AsBytes(before == avoided.bytes[a][1]) &
                               AsBytes(v == avoided.bytes[a][2]);
            Bytes cont = AsBytes(s < SplatSigned(0xC0)) ^ avoidedEnds;
            // 0xE1-0xEF become -128 to -114, every other byte something larger.
            Bytes lead = AsBytes(reinterpret_cast<Signed>(v + Splat(0x9F)) < SplatSigned(0x8F)) ^
                         AsBytes(v == Splat(0xED));
            Bytes kanaEnd = AsBytes(twoBefore == Splat(0xEF)) &
                            ((AsBytes(before == Splat(0xBD)) & AsBytes(s > SplatSigned(0xA0))) |
                             (AsBytes(before == Splat(0xBE)) & AsBytes(s < SplatSigned(0xA0))));
            const int shift = k * kWidth;
            m.high |= TopBits(v) << shift;
            m.cont |= TopBits(cont) << shift;
            m.lead |= TopBits(lead) << shift;
            m.feed |= TopBits(AsBytes(v == Splat('\n'))) << shift;
            m.kanaEnd |= TopBits(kanaEnd) << shift;
        }
        return m;
    }

    // The places of a chunk that break the rules, given the leads of the chunk before.
    static uint64_t Unpassable(const Masks& m, uint64_t leadsBefore) {
        uint64_t carried = (leadsBefore >> 63) * 3 | (leadsBefore >> 62 & 1);
        uint64_t continued = m.lead << 1 | m.lead << 2 | carried;
        return (m.cont ^ continued) | (m.high & ~m.cont & ~m.lead);
    }

    // The CP932 bytes of the places in `upTo`: one for ASCII, two for a lead, one taken back
    // at the end of a half-width katakana.
    static int Converted(const Masks& m, uint64_t upTo) {
        return std::popcount(~m.high & upTo) + 2 * std::popcount(m.lead & upTo) -
               std::popcount(m.kanaEnd & upTo);
    }

    template <int nAvoided>
    static PassableText ScanWith(const unsigned char* text, int length, int room,
                                 const AvoidedLanes& avoided) {
        int converted = 0;
        int feeds = 0;
        uint64_t leadsBefore = 0;
        // The last chunk with a line feed among its passable places, and the counts before it.
        int feedChunk = -1;
        int convertedBefore = 0;
        int feedsBefore = 0;
        uint64_t feedsUpTo = 0;
        // A chunk converts into at most kChunk bytes up to any of its line feeds.
        int i = 0;
        bool unpassable = false;
        for (; i + kChunk <= length && converted + kChunk <= room; i += kChunk) {
            Masks m = MasksAt<nAvoided>(text + i, avoided);
            uint64_t bad = Unpassable(m, leadsBefore);
            uint64_t passable = bad != 0 ? (bad & (0 - bad)) - 1 : ~uint64_t{0};
            if ((m.feed & passable) != 0) {
                feedChunk = i;
                convertedBefore = converted;
                feedsBefore = feeds;
                feedsUpTo = m.feed & passable;
            }
            unpassable = bad != 0;
            if (unpassable)
                break;
            converted += Converted(m, ~uint64_t{0});
            feeds += std::popcount(m.feed);
            leadsBefore = m.lead;
        }
        if (feedChunk < 0)
            return {};
        // Up to the last line feed of that chunk: every character before it ends before it.
        int last = 63 - std::countl_zero(feedsUpTo);
        uint64_t upTo = last == 63 ? ~uint64_t{0} : (uint64_t{2} << last) - 1;
        Masks m = MasksAt<nAvoided>(text + feedChunk, avoided);
        bool textEnded = !unpassable && i + kChunk > length && converted + kChunk <= room;
        return {feedChunk + last + 1, convertedBefore + Converted(m, upTo),
                feedsBefore + std::popcount(feedsUpTo), textEnded};
    }

    static PassableText Scan(const unsigned char* text, int length, int room,
                             const Utf8Sequence* avoided, int nAvoided) {
        const AvoidedLanes lanes(avoided, nAvoided);
        switch (lanes.n) {
        case 0:
            return ScanWith<0>(text, length, room, lanes);
        case 1:
            return ScanWith<1>(text, length, room, lanes);
        case 2:
            return ScanWith<2>(text, length, room, lanes);
        default:
            return ScanWith<3>(text, length, room, lanes);
        }
    }
};

} // namespace
