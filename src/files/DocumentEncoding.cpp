#include "files/DocumentEncoding.h"

#include "core/text/StringTable.h"
#include "files/EncodedSequences.h"
#include "files/ReadingEvidence.h"
#include "files/Utf8PassScan.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

constexpr unsigned char kEscape = 0x1B;

typedef unsigned char Bytes16 __attribute__((vector_size(16)));

// Offset of the first byte that is 0x80 or above or an escape, or `length` when there is
// none. Compared sixteen bytes at a time: most documents of a Shift-JIS tree are plain
// ASCII sources, and this is all that is looked at in them.
int FirstHighOrEscape(const unsigned char* bytes, int length) {
    const Bytes16 escape = {kEscape, kEscape, kEscape, kEscape, kEscape, kEscape, kEscape, kEscape,
                            kEscape, kEscape, kEscape, kEscape, kEscape, kEscape, kEscape, kEscape};
    const Bytes16 ascii = {0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F,
                           0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F};
    int i = 0;
    for (; i + 16 <= length; i += 16) {
        Bytes16 word;
        std::memcpy(&word, bytes + i, sizeof word);
        auto found = (word > ascii) | (word == escape);
        uint64_t halves[2];
        std::memcpy(halves, &found, sizeof halves);
        if ((halves[0] | halves[1]) != 0)
            break;
    }
    while (i < length && bytes[i] < 0x80 && bytes[i] != kEscape)
        ++i;
    return i;
}

bool HasJisEscape(const unsigned char* p, const unsigned char* end) {
    for (; p < end; ++p) {
        if (*p == kEscape && JisEscapeAt(p, end).length > 0)
            return true;
    }
    return false;
}

// Whether every character of [p, end) is well formed; one cut off at the end passes
// unless the bytes are the whole document.
template <typename SequenceAt>
bool AllWellFormed(const unsigned char* p, const unsigned char* end, bool whole,
                   SequenceAt sequenceAt) {
    while (p < end) {
        int length = sequenceAt(p, end);
        if (length == kBrokenSequence)
            return false;
        if (length == kCutSequence)
            return !whole;
        p += length;
    }
    return true;
}

Bytes16 Load16(const unsigned char* at) {
    Bytes16 bytes;
    std::memcpy(&bytes, at, sizeof bytes);
    return bytes;
}

// Lanes of 0xFF where the byte leads a three-byte character of kana, kanji or full-width
// forms: 0xE1-0xEF but 0xED, whose second byte may be any continuation byte.
Bytes16 CommonLeads(Bytes16 bytes) {
    const Bytes16 e1 = Bytes16{} + 0xE1;
    const Bytes16 fourteen = Bytes16{} + 0x0E;
    const Bytes16 ed = Bytes16{} + 0xED;
    return reinterpret_cast<Bytes16>((bytes - e1 <= fourteen) & (bytes != ed));
}

// Whether the sixteen bytes from p are ASCII, common leads, and the continuation bytes those
// leads need, counting the leads among the two bytes before p (which must be readable).
bool CommonUtf8Bytes(const unsigned char* p) {
    Bytes16 bytes = Load16(p);
    Bytes16 leads = CommonLeads(bytes);
    Bytes16 continued = CommonLeads(Load16(p - 1)) | CommonLeads(Load16(p - 2));
    Bytes16 continuation = reinterpret_cast<Bytes16>((bytes & 0xC0) == 0x80);
    Bytes16 ascii = reinterpret_cast<Bytes16>(bytes < 0x80);
    Bytes16 bad = ~((ascii | leads | continuation) & ~(continuation ^ continued));
    uint64_t halves[2];
    std::memcpy(halves, &bad, sizeof halves);
    return (halves[0] | halves[1]) == 0;
}

bool IsCommonLead(unsigned char byte) {
    return byte >= 0xE1 && byte <= 0xEF && byte != 0xED;
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// AllWellFormed for UTF-8 from `p` on, where the bytes of the document begin at `begin`:
// sixteen bytes at a time through Japanese text, and then the rest of a character the
// sixteen end in, and from the first line feed on whole lines of Japanese text a vector scan
// at a time (CommonUtf8Lines). Every step ends where a character ends, so the two bytes before
// a run never lead a character that reaches into it.
bool Utf8WellFormed(const unsigned char* begin, const unsigned char* p, const unsigned char* end,
                    bool whole) {
    auto step = [begin](const unsigned char* at, const unsigned char* stop) {
        // Eighteen: the rest of a character the run ends in is there.
        if (at - begin >= 2 && stop - at >= 18 && CommonUtf8Bytes(at)) {
            int rest = IsCommonLead(at[15]) ? 2 : IsCommonLead(at[14]) ? 1 : 0;
            if ((rest < 1 || IsContinuation(at[16])) && (rest < 2 || IsContinuation(at[17])))
                return 16 + rest;
        }
        return Utf8SequenceAt(at, stop);
    };
    const void* feed = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
    if (feed != nullptr) {
        const unsigned char* lineEnd = static_cast<const unsigned char*>(feed) + 1;
        if (!AllWellFormed(p, lineEnd, true, step))
            return false;
        p = lineEnd;
        p += CommonUtf8Lines(p, static_cast<int>(end - p));
    }
    return AllWellFormed(p, end, whole, step);
}

// Bytes valid as both EUC-JP and Shift-JIS: Shift-JIS Japanese text almost always holds
// hiragana or common kanji (lead bytes 0x82-0x9F, which EUC-JP refuses), so this is
// mostly EUC-JP. Still, half-width katakana pairs read as EUC-JP kanji, so EUC-JP needs
// the kana, punctuation and full-width letters of its rows 1-5 (or its own half-width
// katakana) in at least a quarter of its double-byte characters.
bool LooksLikeEucJp(const unsigned char* p, const unsigned char* end) {
    int characters = 0;
    int kanaRows = 0;
    while (p < end) {
        int length = EucJpSequenceAt(p, end);
        if (length <= 0)
            break; // cut off at the end
        if (length > 1) {
            ++characters;
            kanaRows += (*p >= 0xA1 && *p <= 0xA5) || *p == 0x8E;
        }
        p += length;
    }
    return kanaRows > 0 && kanaRows * 4 >= characters;
}

DocumentEncoding EucJpOrShiftJis(const unsigned char* p, const unsigned char* end, bool whole) {
    if (!AllWellFormed(p, end, whole, EucJpSequenceAt))
        return DocumentEncoding::ShiftJis;
    if (!AllWellFormed(p, end, whole, ShiftJisSequenceAt) || LooksLikeEucJp(p, end) ||
        EucJpKanjiReadingWins(p, end))
        return DocumentEncoding::EucJp;
    return DocumentEncoding::ShiftJis;
}

int Utf8BomLength(const unsigned char* bytes, int length) {
    return length >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF ? 3 : 0;
}

bool HasUtf16Bom(const unsigned char* bytes, int length, unsigned char first) {
    return length >= 2 && bytes[0] == first && bytes[1] == (first ^ 0x01);
}

} // namespace

DetectedEncoding DetectEncoding(const unsigned char* bytes, int length, bool whole) {
    if (length > kDetectionBytes) {
        length = kDetectionBytes;
        whole = false;
    }
    if (int bom = Utf8BomLength(bytes, length))
        return {DocumentEncoding::Utf8, bom};
    if (HasUtf16Bom(bytes, length, 0xFF))
        return {DocumentEncoding::Utf16Le, 2};
    if (HasUtf16Bom(bytes, length, 0xFE))
        return {DocumentEncoding::Utf16Be, 2};

    const unsigned char* end = bytes + length;
    const unsigned char* first = bytes + FirstHighOrEscape(bytes, length);
    if (first == end)
        return {DocumentEncoding::ShiftJis, 0};
    const unsigned char* high =
        std::find_if(first, end, [](unsigned char byte) { return byte >= 0x80; });
    if (high == end)
        return {HasJisEscape(first, end) ? DocumentEncoding::Jis : DocumentEncoding::ShiftJis, 0};
    if (Utf8WellFormed(bytes, high, end, whole) &&
        (Utf8ReadingWins(high, end) || !AllWellFormed(high, end, whole, ShiftJisSequenceAt)))
        return {DocumentEncoding::Utf8, 0};
    return {EucJpOrShiftJis(high, end, whole), 0};
}

DetectedEncoding ChosenEncoding(EncodingChoice choice, const unsigned char* bytes, int length) {
    switch (choice) {
    case ecUtf8:
        return {DocumentEncoding::Utf8, Utf8BomLength(bytes, length)};
    case ecEucJp:
        return {DocumentEncoding::EucJp, 0};
    case ecJis:
        return {DocumentEncoding::Jis, 0};
    case ecUtf16:
        break;
    default:
        return {DocumentEncoding::ShiftJis, 0};
    }
    if (HasUtf16Bom(bytes, length, 0xFF))
        return {DocumentEncoding::Utf16Le, 2};
    if (HasUtf16Bom(bytes, length, 0xFE))
        return {DocumentEncoding::Utf16Be, 2};
    int zeros[2] = {0, 0};
    for (int i = 0; i < std::min(length, kDetectionBytes); ++i)
        zeros[i & 1] += bytes[i] == 0;
    return {zeros[0] > zeros[1] ? DocumentEncoding::Utf16Be : DocumentEncoding::Utf16Le, 0};
}

const char* EncodingName(DocumentEncoding encoding) {
    static const char* const names[kDocumentEncodings] = {"Shift-JIS",   "UTF-8",    "EUC-JP",
                                                          "ISO-2022-JP", "UTF-16LE", "UTF-16BE"};
    return names[static_cast<int>(encoding)];
}

std::string EncodingCountsText(const EncodingCounts& counts) {
    std::string text = LoadStringText(IDS_ENCODINGS_MET);
    const char* separator = " ";
    for (int i = 0; i < kDocumentEncodings; ++i) {
        if (counts[static_cast<std::size_t>(i)] == 0)
            continue;
        text += separator;
        separator = "  ";
        text += EncodingName(static_cast<DocumentEncoding>(i));
        text += ": ";
        text += std::to_string(counts[static_cast<std::size_t>(i)]);
    }
    return text;
}
