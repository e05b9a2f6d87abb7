#include "platform/Cp932.h"

#include <cerrno>
#include <iconv.h>

namespace {

// Single bytes of code page 932 and the Unicode characters they stand for: 0x00-0x7F are
// ASCII, 0xA1-0xDF the half-width katakana U+FF61-U+FF9F; the rest are lead bytes or
// undefined. Of the katakana block, U+FF61-U+FF65 (｡｢｣､･) are punctuation and
// U+FF66-U+FF9F are letters: the kana, the prolonged sound mark ｰ and the voicing marks
// ﾞﾟ, which Unicode files as modifier letters. The alphanumeric test counts these letter
// classes, and counting ﾞﾟ keeps a voiced half-width word such as ｶﾞｽ in one piece
// for whole-word matching.
bool IsHalfWidthKanaLetter(unsigned char byte) {
    return byte >= 0xA6 && byte <= 0xDF;
}

// A range of upper-case double-byte letters whose lower-case forms follow in the same order.
struct CaseRange {
    unsigned int upperFirst;
    unsigned int upperLast;
    unsigned int lowerFirst;
};

// Cyrillic lower-case letters skip 0x847F, which is no trail byte.
unsigned int CyrillicLowerFromIndex(unsigned int index) {
    return 0x8470 + index + (index >= 15 ? 1 : 0);
}

constexpr CaseRange caseRanges[] = {
    {0x8260, 0x8279, 0x8281}, // full-width Ａ-Ｚ / ａ-ｚ
    {0x839F, 0x83B6, 0x83BF}, // Greek Α-Ω / α-ω
};
constexpr unsigned int cyrillicUpperFirst = 0x8440; // А-Я (33 letters, with Ё)
constexpr unsigned int cyrillicUpperLast = 0x8460;

// Roman numerals: Ⅰ-Ⅹ at 0x8754 (NEC) and 0xFA4A (IBM), ⅰ-ⅹ at 0xFA40 (IBM) and 0xEEEF
// (NEC-selected IBM). A converted numeral takes the code page's preferred form of
// U+2160/U+2170: 0x8754 for upper case, 0xFA40 for lower case.
constexpr unsigned int romanUpperNec = 0x8754;
constexpr unsigned int romanUpperIbm = 0xFA4A;
constexpr unsigned int romanLowerIbm = 0xFA40;
constexpr unsigned int romanLowerNec = 0xEEEF;
constexpr unsigned int romanCount = 10;

bool InRange(unsigned int code, unsigned int first, unsigned int count) {
    return code >= first && code < first + count;
}

unsigned int DoubleByteUpper(unsigned int code) {
    for (const CaseRange& range : caseRanges) {
        unsigned int lowerLast = range.lowerFirst + (range.upperLast - range.upperFirst);
        if (code >= range.lowerFirst && code <= lowerLast)
            return range.upperFirst + (code - range.lowerFirst);
    }
    for (unsigned int i = 0; i <= cyrillicUpperLast - cyrillicUpperFirst; ++i) {
        if (CyrillicLowerFromIndex(i) == code)
            return cyrillicUpperFirst + i;
    }
    if (InRange(code, romanLowerIbm, romanCount))
        return romanUpperNec + (code - romanLowerIbm);
    if (InRange(code, romanLowerNec, romanCount))
        return romanUpperNec + (code - romanLowerNec);
    return code;
}

unsigned int DoubleByteLower(unsigned int code) {
    for (const CaseRange& range : caseRanges) {
        if (code >= range.upperFirst && code <= range.upperLast)
            return range.lowerFirst + (code - range.upperFirst);
    }
    if (code >= cyrillicUpperFirst && code <= cyrillicUpperLast)
        return CyrillicLowerFromIndex(code - cyrillicUpperFirst);
    if (InRange(code, romanUpperNec, romanCount))
        return romanLowerIbm + (code - romanUpperNec);
    if (InRange(code, romanUpperIbm, romanCount))
        return romanLowerIbm + (code - romanUpperIbm);
    return code;
}

template <typename Convert> void ConvertTextInPlace(char* text, Convert convert) {
    unsigned char* p = reinterpret_cast<unsigned char*>(text);
    while (*p) {
        if (IsCp932LeadByte(p[0]) && p[1]) {
            unsigned int code = convert(static_cast<unsigned int>(p[0] << 8 | p[1]));
            p[0] = static_cast<unsigned char>(code >> 8);
            p[1] = static_cast<unsigned char>(code);
            p += 2;
        } else {
            if (!IsCp932LeadByte(p[0]))
                p[0] = static_cast<unsigned char>(convert(p[0]));
            ++p;
        }
    }
}

// One converter per direction, opened at first use and kept for the thread's lifetime
// (opening one costs far more than a conversion).
class IconvConverter {
public:
    IconvConverter(const char* to, const char* from) : cd(iconv_open(to, from)) {}
    ~IconvConverter() {
        if (cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(cd);
    }
    IconvConverter(const IconvConverter&) = delete;
    IconvConverter& operator=(const IconvConverter&) = delete;

    bool Convert(const char* text, std::size_t length, std::string& out) {
        out.clear();
        if (cd == reinterpret_cast<iconv_t>(-1))
            return false;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(text);
        std::size_t inLeft = length;
        out.resize(length * 2 + 16);
        std::size_t produced = 0;
        while (inLeft > 0) {
            char* dest = out.data() + produced;
            std::size_t outLeft = out.size() - produced;
            std::size_t result = iconv(cd, &in, &inLeft, &dest, &outLeft);
            produced = out.size() - outLeft;
            if (result != static_cast<std::size_t>(-1))
                break;
            if (errno != E2BIG) { // EILSEQ or EINVAL: not representable / cut short
                out.clear();
                return false;
            }
            out.resize(out.size() * 2);
        }
        out.resize(produced);
        return true;
    }

private:
    iconv_t cd;
};

} // namespace

bool IsCp932AlphaNumeric(unsigned char byte) {
    if (byte < 0x80)
        return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
               (byte >= 'a' && byte <= 'z');
    return IsHalfWidthKanaLetter(byte);
}

bool IsCp932Upper(unsigned char byte) {
    return byte >= 'A' && byte <= 'Z';
}

bool IsCp932Lower(unsigned char byte) {
    return byte >= 'a' && byte <= 'z';
}

unsigned char Cp932ToUpper(unsigned char byte) {
    return IsCp932Lower(byte) ? static_cast<unsigned char>(byte - 'a' + 'A') : byte;
}

unsigned char Cp932ToLower(unsigned char byte) {
    return IsCp932Upper(byte) ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

unsigned int Cp932CharUpper(unsigned int code) {
    if (code <= 0xFF)
        return Cp932ToUpper(static_cast<unsigned char>(code));
    return DoubleByteUpper(code);
}

unsigned int Cp932CharLower(unsigned int code) {
    if (code <= 0xFF)
        return Cp932ToLower(static_cast<unsigned char>(code));
    return DoubleByteLower(code);
}

unsigned int Cp932SwapCase(unsigned int code) {
    unsigned int lower = Cp932CharLower(code);
    return lower != code ? lower : Cp932CharUpper(code);
}

void Cp932MakeUpper(char* text) {
    ConvertTextInPlace(text, Cp932CharUpper);
}

void Cp932MakeLower(char* text) {
    ConvertTextInPlace(text, Cp932CharLower);
}

bool Cp932ToUtf8(const char* text, std::size_t length, std::string& out) {
    thread_local IconvConverter converter("UTF-8", "CP932");
    return converter.Convert(text, length, out);
}

bool Utf8ToCp932(const char* text, std::size_t length, std::string& out) {
    thread_local IconvConverter converter("CP932", "UTF-8");
    return converter.Convert(text, length, out);
}

bool Utf8ToCp932Exact(const char* text, std::size_t length, std::string& out) {
    thread_local std::string back;
    if (!Utf8ToCp932(text, length, out))
        return false;
    if (Cp932ToUtf8(out.data(), out.size(), back) && back.size() == length &&
        back.compare(0, length, text, length) == 0)
        return true;
    out.clear();
    return false;
}
