// The scan of ScanPassable (Utf8PassScan.h) for vectors of `kWidth` bytes, compiled once for
// SSE2 and once for AVX2 (Utf8PassScanAvx2.cpp). Everything here has internal linkage, so
// that the two compilations never stand for each other.
#pragma once

#include "files/Utf8PassScan.h"

#include <cstdint>
#include <cstring>

namespace {

template <int kWidth> struct VectorOf;
template <> struct VectorOf<16> { typedef unsigned char Bytes __attribute__((vector_size(16))); };
template <> struct VectorOf<32> { typedef unsigned char Bytes __attribute__((vector_size(32))); };

template <int kWidth> struct PassScanner {
    typedef typename VectorOf<kWidth>::Bytes Bytes;

    static Bytes Load(const unsigned char* at) {
        Bytes bytes;
        std::memcpy(&bytes, at, sizeof bytes);
        return bytes;
    }

    static Bytes Splat(unsigned char byte) { return Bytes{} + byte; }

    template <typename Mask> static Bytes AsBytes(Mask mask) {
        return reinterpret_cast<Bytes>(mask);
    }

    // Leads 0xE1-0xEF but 0xED, whose second byte may be any continuation byte.
    static Bytes CommonLeads(Bytes bytes) {
        return AsBytes((bytes - Splat(0xE1) <= Splat(0x0E)) & (bytes != Splat(0xED)));
    }

    // Third bytes of the half-width katakana: EF BD A1-BF and EF BE 80-9F.
    static Bytes HalfWidthKanaEnds(Bytes bytes, Bytes before, Bytes twoBefore) {
        Bytes low = AsBytes((before == Splat(0xBD)) & (bytes >= Splat(0xA1)));
        Bytes high = AsBytes((before == Splat(0xBE)) & (bytes <= Splat(0x9F)));
        return AsBytes(twoBefore == Splat(0xEF)) & (low | high);
    }

    static bool IsCommonLead(unsigned char byte) {
        return byte >= 0xE1 && byte <= 0xEF && byte != 0xED;
    }

    // The CP932 bytes that byte `at` of a passable text adds: a whole ASCII character, both of a
    // three-byte character at its lead, and one back at the end of a half-width katakana.
    static int ConvertedShare(const unsigned char* text, int at) {
        unsigned char byte = text[at];
        if (byte < 0x80)
            return 1;
        if (IsCommonLead(byte))
            return 2;
        bool lowKana = text[at - 1] == 0xBD && byte >= 0xA1;
        bool highKana = text[at - 1] == 0xBE && byte <= 0x9F;
        return text[at - 2] == 0xEF && (lowKana || highKana) ? -1 : 0;
    }

    // The avoided sequences, each byte in every lane.
    struct AvoidedLanes {
        Bytes bytes[kMaxAvoided][3];
        int lengths[kMaxAvoided];
        int n;

        AvoidedLanes(const Utf8Sequence* avoided, int nAvoided) : bytes{}, lengths{}, n(nAvoided) {
            for (int s = 0; s < n; ++s) {
                lengths[s] = avoided[s].length;
                for (int k = 0; k < lengths[s]; ++k)
                    bytes[s][k] = Splat(avoided[s].bytes[k]);
            }
        }
    };

    // Lanes of 0xFF where the sixteen places from `at` are not all ASCII, common leads and the
    // continuation bytes those leads need (the two bytes before counted), or an avoided sequence
    // begins.
    static Bytes Unpassable(const unsigned char* at, Bytes bytes, const AvoidedLanes& avoided) {
        Bytes leads = CommonLeads(bytes);
        Bytes continued = CommonLeads(Load(at - 1)) | CommonLeads(Load(at - 2));
        Bytes continuation = AsBytes((bytes & Splat(0xC0)) == Splat(0x80));
        Bytes ascii = AsBytes(bytes < Splat(0x80));
        Bytes bad = ~((ascii | leads | continuation) & ~(continuation ^ continued));
        for (int s = 0; s < avoided.n; ++s) {
            Bytes begins = AsBytes(bytes == avoided.bytes[s][0]);
            for (int k = 1; k < avoided.lengths[s]; ++k)
                begins &= AsBytes(Load(at + k) == avoided.bytes[s][k]);
            bad |= begins;
        }
        return bad;
    }

    static bool AnySet(Bytes lanes) {
        uint64_t words[kWidth / 8];
        std::memcpy(words, &lanes, sizeof words);
        uint64_t any = 0;
        for (uint64_t word : words)
            any |= word;
        return any != 0;
    }

    // The sum of the lanes, each a count from 0 to 255.
    static int SumOfLanes(Bytes counts) {
        int sum = 0;
        for (int lane = 0; lane < kWidth; ++lane)
            sum += counts[lane];
        return sum;
    }

    // Runs of sixteen bytes counted in lanes before the lanes are summed: a lane adds at most
    // three a run (two for a lead, one for an ASCII byte, and one taken back for a half-width
    // katakana is kept apart), so 64 runs stay below 256.
    static constexpr int kRunsPerSum = 64;

    // The counts of the runs of sixteen bytes from `at` on while they are passable, lie in the
    // text (with two bytes more: the avoided sequences and the continuation bytes of a lead at
    // the end of a run are there) and number at most `runs`; false when one of them is not.
    struct RunCounts {
        int converted = 0;
        int feeds = 0;
        int runs = 0;
    };

    static bool CountRuns(const unsigned char* text, int at, int length, int runs,
                          const AvoidedLanes& avoided, RunCounts& counts) {
        Bytes added{}, takenBack{}, feedLanes{};
        bool passable = true;
        for (; counts.runs < runs; ++counts.runs, at += kWidth) {
            if (at + kWidth + 2 > length) {
                passable = false;
                break;
            }
            Bytes bytes = Load(text + at);
            if (AnySet(Unpassable(text + at, bytes, avoided))) {
                passable = false;
                break;
            }
            added += (AsBytes(bytes < Splat(0x80)) & Splat(1)) + (CommonLeads(bytes) & Splat(2));
            takenBack +=
                HalfWidthKanaEnds(bytes, Load(text + at - 1), Load(text + at - 2)) & Splat(1);
            feedLanes += AsBytes(bytes == Splat('\n')) & Splat(1);
        }
        counts.converted = SumOfLanes(added) - SumOfLanes(takenBack);
        counts.feeds = SumOfLanes(feedLanes);
        return passable;
    }

    static PassableText Scan(const unsigned char* text, int length, int room,
                             const Utf8Sequence* avoided, int nAvoided) {
        const AvoidedLanes avoidedLanes(avoided, nAvoided);
        int converted = 0;
        int feeds = 0;
        int i = 0;
        // Each run converts into at most kWidth bytes: whole rounds while they surely fit, then
        // single runs.
        for (bool passable = true; passable && converted + kWidth <= room;) {
            int runs = converted + kWidth * kRunsPerSum <= room ? kRunsPerSum : 1;
            RunCounts counts;
            passable = CountRuns(text, i, length, runs, avoidedLanes, counts);
            converted += counts.converted;
            feeds += counts.feeds;
            i += kWidth * counts.runs;
        }
        // Back to the last line feed: what lies after it is not passed over.
        const void* lastFeed = memrchr(text, '\n', static_cast<std::size_t>(i));
        if (lastFeed == nullptr)
            return {};
        int bytes = static_cast<int>(static_cast<const unsigned char*>(lastFeed) - text) + 1;
        for (int at = bytes; at < i; ++at)
            converted -= ConvertedShare(text, at);
        return {bytes, converted, feeds};
    }
};

} // namespace
