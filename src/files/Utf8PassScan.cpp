#include "files/Utf8PassScan.h"

#include <cstdint>
#include <cstring>

namespace {

typedef unsigned char Bytes16 __attribute__((vector_size(16)));

Bytes16 Load(const unsigned char* at) {
    Bytes16 bytes;
    std::memcpy(&bytes, at, sizeof bytes);
    return bytes;
}

Bytes16 Splat(unsigned char byte) {
    return Bytes16{} + byte;
}

template <typename Mask> Bytes16 AsBytes(Mask mask) {
    return reinterpret_cast<Bytes16>(mask);
}

// Lanes set in a mask of whole lanes.
int Lanes(Bytes16 mask) {
    uint64_t halves[2];
    std::memcpy(halves, &mask, sizeof halves);
    return (__builtin_popcountll(halves[0]) + __builtin_popcountll(halves[1])) / 8;
}

// Leads 0xE1-0xEF but 0xED, whose second byte may be any continuation byte.
Bytes16 CommonLeads(Bytes16 bytes) {
    return AsBytes((bytes - Splat(0xE1) <= Splat(0x0E)) & (bytes != Splat(0xED)));
}

// Third bytes of the half-width katakana: EF BD A1-BF and EF BE 80-9F.
Bytes16 HalfWidthKanaEnds(Bytes16 bytes, Bytes16 before, Bytes16 twoBefore) {
    Bytes16 low = AsBytes((before == Splat(0xBD)) & (bytes >= Splat(0xA1)));
    Bytes16 high = AsBytes((before == Splat(0xBE)) & (bytes <= Splat(0x9F)));
    return AsBytes(twoBefore == Splat(0xEF)) & (low | high);
}

bool IsCommonLead(unsigned char byte) {
    return byte >= 0xE1 && byte <= 0xEF && byte != 0xED;
}

// The CP932 bytes that byte `at` of a passable text adds: a whole ASCII character, both of a
// three-byte character at its lead, and one back at the end of a half-width katakana.
int ConvertedShare(const unsigned char* text, int at) {
    unsigned char byte = text[at];
    if (byte < 0x80)
        return 1;
    if (IsCommonLead(byte))
        return 2;
    bool lowKana = text[at - 1] == 0xBD && byte >= 0xA1;
    bool highKana = text[at - 1] == 0xBE && byte <= 0x9F;
    return text[at - 2] == 0xEF && (lowKana || highKana) ? -1 : 0;
}

// Whether the sixteen places from `at` are all ASCII, common leads and the continuation bytes
// those leads need (the two bytes before counted), and none begins an avoided sequence.
bool Passable(const unsigned char* at, Bytes16 bytes, const Utf8Sequence* avoided, int nAvoided) {
    Bytes16 leads = CommonLeads(bytes);
    Bytes16 continued = CommonLeads(Load(at - 1)) | CommonLeads(Load(at - 2));
    Bytes16 continuation = AsBytes((bytes & Splat(0xC0)) == Splat(0x80));
    Bytes16 ascii = AsBytes(bytes < Splat(0x80));
    Bytes16 bad = ~((ascii | leads | continuation) & ~(continuation ^ continued));
    for (int s = 0; s < nAvoided; ++s) {
        const Utf8Sequence& sequence = avoided[s];
        Bytes16 begins = AsBytes(bytes == Splat(sequence.bytes[0]));
        for (int k = 1; k < sequence.length; ++k)
            begins &= AsBytes(Load(at + k) == Splat(sequence.bytes[k]));
        bad |= begins;
    }
    return Lanes(bad) == 0;
}

} // namespace

PassableText ScanPassable(const unsigned char* text, int length, int room,
                          const Utf8Sequence* avoided, int nAvoided) {
    int converted = 0;
    int feeds = 0;
    int lastFeedRun = -1; // the last run of sixteen with a line feed, and the counts before it
    PassableText before;
    // Two bytes more than a run: the avoided sequences and the continuation bytes of a
    // lead at the end of a run are there.
    for (int i = 0; i + 18 <= length && converted + 32 <= room; i += 16) {
        Bytes16 bytes = Load(text + i);
        if (!Passable(text + i, bytes, avoided, nAvoided))
            break;
        int runFeeds = Lanes(AsBytes(bytes == Splat('\n')));
        if (runFeeds > 0) {
            lastFeedRun = i;
            before = {i, converted, feeds};
        }
        Bytes16 kana = HalfWidthKanaEnds(bytes, Load(text + i - 1), Load(text + i - 2));
        converted +=
            Lanes(AsBytes(bytes < Splat(0x80))) + 2 * Lanes(CommonLeads(bytes)) - Lanes(kana);
        feeds += runFeeds;
    }
    if (lastFeedRun < 0)
        return {};
    int last = lastFeedRun + 15;
    while (text[last] != '\n')
        --last;
    PassableText passable = before;
    for (int at = lastFeedRun; at <= last; ++at) {
        passable.converted += ConvertedShare(text, at);
        passable.feeds += text[at] == '\n';
    }
    passable.bytes = last + 1;
    return passable;
}
