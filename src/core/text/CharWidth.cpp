#include "core/text/CharWidth.h"

#include <array>
#include <cstdint>

namespace {

// Full-width forms of the bytes 0x20-0x7E. The quotes, the backslash, the grave accent and
// the tilde take the typographic forms Japanese text uses for them (”, ’, ￥, ‘, ￣).
constexpr uint16_t asciiFull[0x7F - 0x20] = {
    0x8140, 0x8149, 0x8168, 0x8194, 0x8190, 0x8193, 0x8195, 0x8166, // space ! " # $ % & '
    0x8169, 0x816A, 0x8196, 0x817B, 0x8143, 0x817C, 0x8144, 0x815E, // ( ) * + , - . /
    0x824F, 0x8250, 0x8251, 0x8252, 0x8253, 0x8254, 0x8255, 0x8256, // 0 - 7
    0x8257, 0x8258, 0x8146, 0x8147, 0x8183, 0x8181, 0x8184, 0x8148, // 8 9 : ; < = > ?
    0x8197, 0x8260, 0x8261, 0x8262, 0x8263, 0x8264, 0x8265, 0x8266, // @ A - G
    0x8267, 0x8268, 0x8269, 0x826A, 0x826B, 0x826C, 0x826D, 0x826E, // H - O
    0x826F, 0x8270, 0x8271, 0x8272, 0x8273, 0x8274, 0x8275, 0x8276, // P - W
    0x8277, 0x8278, 0x8279, 0x816D, 0x818F, 0x816E, 0x814F, 0x8151, // X Y Z [ \ ] ^ _
    0x8165, 0x8281, 0x8282, 0x8283, 0x8284, 0x8285, 0x8286, 0x8287, // ` a - g
    0x8288, 0x8289, 0x828A, 0x828B, 0x828C, 0x828D, 0x828E, 0x828F, // h - o
    0x8290, 0x8291, 0x8292, 0x8293, 0x8294, 0x8295, 0x8296, 0x8297, // p - w
    0x8298, 0x8299, 0x829A, 0x816F, 0x8162, 0x8170, 0x8150,         // x y z { | } ~
};

// Full-width forms of the half-width katakana and punctuation 0xA1-0xDF.
constexpr uint16_t kanaFull[0xE0 - 0xA1] = {
    0x8142, 0x8175, 0x8176, 0x8141, 0x8145, 0x8392, 0x8340, 0x8342, // ｡ ｢ ｣ ､ ･ ｦ ｧ ｨ
    0x8344, 0x8346, 0x8348, 0x8383, 0x8385, 0x8387, 0x8362, 0x815B, // ｩ ｪ ｫ ｬ ｭ ｮ ｯ ｰ
    0x8341, 0x8343, 0x8345, 0x8347, 0x8349, 0x834A, 0x834C, 0x834E, // ｱ ｲ ｳ ｴ ｵ ｶ ｷ ｸ
    0x8350, 0x8352, 0x8354, 0x8356, 0x8358, 0x835A, 0x835C, 0x835E, // ｹ ｺ ｻ ｼ ｽ ｾ ｿ ﾀ
    0x8360, 0x8363, 0x8365, 0x8367, 0x8369, 0x836A, 0x836B, 0x836C, // ﾁ ﾂ ﾃ ﾄ ﾅ ﾆ ﾇ ﾈ
    0x836D, 0x836E, 0x8371, 0x8374, 0x8377, 0x837A, 0x837D, 0x837E, // ﾉ ﾊ ﾋ ﾌ ﾍ ﾎ ﾏ ﾐ
    0x8380, 0x8381, 0x8382, 0x8384, 0x8386, 0x8388, 0x8389, 0x838A, // ﾑ ﾒ ﾓ ﾔ ﾕ ﾖ ﾗ ﾘ
    0x838B, 0x838C, 0x838D, 0x838F, 0x8393, 0x814A, 0x814B,         // ﾙ ﾚ ﾛ ﾜ ﾝ ﾞ ﾟ
};

constexpr unsigned int voicedMark = 0xDE;
constexpr unsigned int semiVoicedMark = 0xDF;
constexpr unsigned int halfU = 0xB3;    // ｳ, whose voiced form ヴ lies apart from ウ
constexpr unsigned int fullVu = 0x8394; // ヴ

bool HasVoicedForm(unsigned int letter) {
    return (letter >= 0xB6 && letter <= 0xC4) || (letter >= 0xCA && letter <= 0xCE);
}

bool HasSemiVoicedForm(unsigned int letter) {
    return letter >= 0xCA && letter <= 0xCE;
}

unsigned int FullWidthOfByte(unsigned int byte) {
    if (byte >= 0x20 && byte <= 0x7E)
        return asciiFull[byte - 0x20];
    if (byte >= 0xA1 && byte <= 0xDF)
        return kanaFull[byte - 0xA1];
    return byte;
}

unsigned int FullWidthOfVoicedPair(unsigned int code) {
    unsigned int letter = code >> 8;
    unsigned int mark = code & 0xFF;
    if (mark == voicedMark && letter == halfU)
        return fullVu;
    if (mark == voicedMark && HasVoicedForm(letter))
        return kanaFull[letter - 0xA1] + 1;
    if (mark == semiVoicedMark && HasSemiVoicedForm(letter))
        return kanaFull[letter - 0xA1] + 2;
    return code;
}

// The double-byte characters 0x8140-0x83FF indexed from 0x8140, each mapped to its
// half-width form (0 for none). Built once from the full-width tables so both directions
// always agree.
constexpr unsigned int halfBase = 0x8140;
constexpr unsigned int halfCount = 0x8400 - halfBase;

using HalfTable = std::array<uint16_t, halfCount>;

void SetHalf(HalfTable& table, unsigned int full, unsigned int half) {
    table[full - halfBase] = static_cast<uint16_t>(half);
}

HalfTable BuildHalfTable() {
    HalfTable table{};
    for (unsigned int byte = 0x20; byte <= 0xDF; ++byte) {
        unsigned int full = FullWidthOfByte(byte);
        if (full != byte)
            SetHalf(table, full, byte);
    }
    for (unsigned int letter = 0xB3; letter <= 0xCE; ++letter) {
        for (unsigned int mark : {voicedMark, semiVoicedMark}) {
            unsigned int pair = letter << 8 | mark;
            unsigned int full = FullWidthOfVoicedPair(pair);
            if (full != pair)
                SetHalf(table, full, pair);
        }
    }
    // ‘ keeps its full-width form: ` widens to it, but it does not narrow back.
    SetHalf(table, 0x8165, 0);
    SetHalf(table, 0x815C, 0xB0); // ― reads as the prolonged sound mark ｰ
    SetHalf(table, 0x8171, 0x3C); // 〈
    SetHalf(table, 0x8172, 0x3E); // 〉
    SetHalf(table, 0x818C, 0x27); // ′
    SetHalf(table, 0x818D, 0x22); // ″
    SetHalf(table, 0x81F2, 0x23); // ♯
    return table;
}

const HalfTable& HalfWidthTable() {
    static const HalfTable table = BuildHalfTable();
    return table;
}

} // namespace

unsigned int ToFullWidth(unsigned int code) {
    if (code <= 0xFF)
        return FullWidthOfByte(code);
    return FullWidthOfVoicedPair(code);
}

unsigned int ToHalfWidth(unsigned int code) {
    if (code < halfBase || code >= halfBase + halfCount)
        return code;
    unsigned int half = HalfWidthTable()[code - halfBase];
    return half != 0 ? half : code;
}
