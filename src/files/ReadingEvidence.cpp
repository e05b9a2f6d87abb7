/*
 * Both tests walk the bytes a character at a time and stop at the first one that settles the
 * matter. The UTF-8 test says yes unless a two-byte character outside the alphabets comes before a
 * longer one; the EUC-JP test says no unless every complete character passes and two are kanji.
 */
#include "files/ReadingEvidence.h"

#include "files/EncodedSequences.h"

#include <cstdint>

namespace {

#include "files/CommonKanji.inc"

// Whether the EUC-JP pair lead, trail is a kanji of everyday use.
bool IsCommonKanji(unsigned char lead, unsigned char trail) {
    int row = lead - 0xA0;
    if (row < kCommonKanjiFirstRow || row > kCommonKanjiLastRow)
        return false;
    // Each row takes 94 bits, trail 0xA1 being the first: one row past the first with trail 0xA3
    // gives bit 96, which is bit 32 of word 1.
    int bit = (row - kCommonKanjiFirstRow) * 94 + (trail - 0xA1);
    return (kCommonKanji[bit / 64] >> (bit % 64) & 1) != 0;
}

bool IsAlphabetCharacter(char32_t c) {
    return (c >= 0xA0 && c <= 0x24F) || (c >= 0x300 && c <= 0x52F) || (c >= 0x590 && c <= 0x6FF);
}

char32_t TwoByteCharacter(const unsigned char* p) {
    // For example, C3 A9 gives 3 << 6 | 0x29 = 0xE9.
    return static_cast<char32_t>(p[0] & 0x1F) << 6 | (p[1] & 0x3F);
}

constexpr unsigned char kVoicingMark = 0xDE;
constexpr unsigned char kSemiVoicingMark = 0xDF;

// The half-width katakana ｳ, ｶ-ﾄ and ﾊ-ﾎ, which take a voicing mark after them.
bool TakesVoicingMark(unsigned char kana) {
    return kana == 0xB3 || (kana >= 0xB6 && kana <= 0xC4) || (kana >= 0xCA && kana <= 0xCE);
}

} // namespace

bool Utf8ReadingWins(const unsigned char* p, const unsigned char* end) {
    while (p < end) {
        int length = Utf8SequenceAt(p, end);
        if (length > 2)
            return true;
        if (length == 2 && !IsAlphabetCharacter(TwoByteCharacter(p)))
            return false;
        // Where no sequence is recognised, one byte is still passed, so the loop ends.
        p += length > 0 ? length : 1;
    }
    return true;
}

bool EucJpKanjiReadingWins(const unsigned char* p, const unsigned char* end) {
    auto voiced = [](unsigned char kana, unsigned char mark) {
        return TakesVoicingMark(kana) && (mark == kVoicingMark || mark == kSemiVoicingMark);
    };
    int kanji = 0;
    unsigned char before = 0;
    while (p < end) {
        int length = EucJpSequenceAt(p, end);
        if (length <= 0)
            break; // cut off at the end
        // Katakana may fall into pairs at either parity, so a mark is looked for both across the
        // border with the previous character and inside the pair.
        if (length > 2 || (length == 2 && (!IsCommonKanji(p[0], p[1]) || voiced(before, p[0]) ||
                                           voiced(p[0], p[1]))))
            return false;
        kanji += length == 2;
        before = p[length - 1];
        p += length;
    }
    return kanji >= 2;
}
