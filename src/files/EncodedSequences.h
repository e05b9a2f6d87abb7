// Where the characters of encoded text end: the length of the well-formed character at a
// place in UTF-8, EUC-JP or Shift-JIS bytes. Finding a document's encoding asks whether all
// of its first bytes form characters; converting it walks the same characters.
#pragma once

#include "platform/Cp932.h"

// Answers of the sequence functions besides a length of 1 to 4 bytes.
constexpr int kBrokenSequence = 0; // no character of the encoding begins so
constexpr int kCutSequence = -1;   // a character begins so but `end` comes first

// UTF-8 as the standard defines it: no overlong forms, no surrogates, nothing above
// U+10FFFF.
inline int Utf8SequenceAt(const unsigned char* p, const unsigned char* end) {
    unsigned char lead = *p;
    if (lead < 0x80)
        return 1;
    int length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return kBrokenSequence;
    }
    for (int i = 1; i < length; ++i) {
        if (p + i >= end)
            return kCutSequence;
        unsigned char byte = p[i];
        bool fits = i == 1 ? byte >= low && byte <= high : (byte & 0xC0) == 0x80;
        if (!fits)
            return kBrokenSequence;
    }
    return length;
}

// EUC-JP: ASCII, a JIS X 0208 pair of bytes 0xA1-0xFE, a half-width katakana after 0x8E,
// a JIS X 0212 pair after 0x8F.
inline int EucJpSequenceAt(const unsigned char* p, const unsigned char* end) {
    auto isEucByte = [](unsigned char byte) { return byte >= 0xA1 && byte <= 0xFE; };
    unsigned char lead = *p;
    if (lead < 0x80)
        return 1;
    int length = isEucByte(lead) || lead == 0x8E ? 2 : lead == 0x8F ? 3 : 0;
    if (length == 0)
        return kBrokenSequence;
    for (int i = 1; i < length; ++i) {
        if (p + i >= end)
            return kCutSequence;
        bool fits = lead == 0x8E ? p[i] >= 0xA1 && p[i] <= 0xDF : isEucByte(p[i]);
        if (!fits)
            return kBrokenSequence;
    }
    return length;
}

// Shift-JIS as code page 932 forms its characters: ASCII, half-width katakana 0xA1-0xDF,
// a lead byte and a trail byte 0x40-0x7E or 0x80-0xFC.
inline int ShiftJisSequenceAt(const unsigned char* p, const unsigned char* end) {
    unsigned char lead = *p;
    if (lead < 0x80 || (lead >= 0xA1 && lead <= 0xDF))
        return 1;
    if (!IsCp932LeadByte(lead))
        return kBrokenSequence;
    if (p + 1 >= end)
        return kCutSequence;
    unsigned char trail = p[1];
    return trail >= 0x40 && trail <= 0xFC && trail != 0x7F ? 2 : kBrokenSequence;
}

// The character sets an ISO-2022-JP text switches between with its escape sequences.
enum class JisMode { Ascii, Jis0208, HalfKana, Jis0212 };

struct JisEscape {
    int length; // bytes of the sequence, or kBrokenSequence or kCutSequence
    JisMode mode;
};

// The escape sequence at p (which holds the escape byte 0x1B) and the set it selects.
inline JisEscape JisEscapeAt(const unsigned char* p, const unsigned char* end) {
    struct Sequence {
        const char* bytes;
        int length;
        JisMode mode;
    };
    static constexpr Sequence sequences[] = {
        {"\x1B$B", 3, JisMode::Jis0208},  {"\x1B$@", 3, JisMode::Jis0208},
        {"\x1B(B", 3, JisMode::Ascii},    {"\x1B(J", 3, JisMode::Ascii},
        {"\x1B(I", 3, JisMode::HalfKana}, {"\x1B$(D", 4, JisMode::Jis0212},
    };
    int left = static_cast<int>(end - p);
    bool cut = false;
    for (const Sequence& sequence : sequences) {
        int compared = left < sequence.length ? left : sequence.length;
        bool same = true;
        for (int i = 0; i < compared && same; ++i)
            same = p[i] == static_cast<unsigned char>(sequence.bytes[i]);
        if (same && compared == sequence.length)
            return {sequence.length, sequence.mode};
        cut = cut || same;
    }
    return {cut ? kCutSequence : kBrokenSequence, JisMode::Ascii};
}
