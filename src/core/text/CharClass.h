// Character classes of Shift-JIS text as the matcher sees them. Characters are 16-bit
// codes: a single byte as its value, a double-byte character as lead * 256 + trail.
#pragma once

#include <cstdint>

inline bool IsSjisUpper(unsigned int code) {
    return (code >= 0x41 && code <= 0x5A) || (code >= 0x8260 && code <= 0x8279);
}

inline bool IsSjisLower(unsigned int code) {
    return (code >= 0x61 && code <= 0x7A) || (code >= 0x8281 && code <= 0x829A);
}

inline bool IsSjisDigit(unsigned int code) {
    return (code >= 0x30 && code <= 0x39) || (code >= 0x824F && code <= 0x8258);
}

inline bool IsSjisAlpha(unsigned int code) {
    return IsSjisUpper(code) || IsSjisLower(code);
}

inline bool IsKanji(unsigned int code) {
    return code >= 0x889F;
}

inline bool IsHiragana(unsigned int code) {
    return code >= 0x829F && code <= 0x82F1;
}

inline bool IsKatakana(unsigned int code) {
    return (code >= 0xA1 && code <= 0xDF) || (code >= 0x8340 && code <= 0x8396);
}

inline bool IsKatakanaLetter(unsigned int code) {
    return (code >= 0xA6 && code <= 0xDD) || (code >= 0x8340 && code <= 0x8396);
}

// Case conversion of the Latin letters only, half-width and full-width.
unsigned int ToSjisUpper(unsigned int code);
unsigned int ToSjisLower(unsigned int code);
unsigned int SwapSjisCase(unsigned int code);

// Word classes of single bytes for whole-word search: 0 letters, digits and "_"; 1 other
// bytes below 0x80; 2 bytes from 0x80 up in Shift-JIS mode (0 otherwise).
int WordClass(unsigned char byte, bool japanese);
// Whether no word boundary lies between `before` and `byte`. "_" belongs to words, yet no
// boundary is seen between it and punctuation either.
bool SameWordClass(unsigned char byte, unsigned char before, bool japanese);
