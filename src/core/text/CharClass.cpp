/*
 * Maps Latin letters between cases by fixed code offsets and sorts single bytes into word classes,
 * whose comparison tells whether a word boundary lies between two neighbouring bytes.
 */
#include "core/text/CharClass.h"

#include "platform/Cp932.h"

unsigned int ToSjisUpper(unsigned int code) {
    if (code >= 0x61 && code <= 0x7A)
        return code - 0x20;
    // Full-width capitals start at 0x8260 and small letters at 0x8281, so the offset is 0x21
    // instead of ASCII's 0x20: 0x8281 becomes 0x8260.
    if (code >= 0x8281 && code <= 0x829A)
        return code - 0x21;
    return code;
}

unsigned int ToSjisLower(unsigned int code) {
    if (code >= 0x41 && code <= 0x5A)
        return code + 0x20;
    if (code >= 0x8260 && code <= 0x8279)
        return code + 0x21;
    return code;
}

unsigned int SwapSjisCase(unsigned int code) {
    if (IsSjisLower(code))
        return ToSjisUpper(code);
    if (IsSjisUpper(code))
        return ToSjisLower(code);
    return code;
}

int WordClass(unsigned char byte, bool japanese) {
    if (byte == '_')
        return 0;
    if (byte < 0x80)
        return IsCp932AlphaNumeric(byte) ? 0 : 1;
    if (IsCp932AlphaNumeric(byte))
        return 0;
    return japanese ? 2 : 0;
}

bool SameWordClass(unsigned char byte, unsigned char before, bool japanese) {
    int byteClass = WordClass(byte, japanese);
    int beforeClass = WordClass(before, japanese);
    if (byteClass == beforeClass)
        return true;
    // "_" has class 0, so beside a byte of class 1 the classes differ and only this test joins
    // them.
    return (byte == '_' && beforeClass == 1) || (before == '_' && byteClass == 1);
}
