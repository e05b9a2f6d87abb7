// Folds of Japanese text beyond width and case: hiragana and katakana, compatibility forms
// (NFKC), the codes CP932 holds one character under, and old and new kanji forms. Codes
// are 16-bit character codes as in CharClass.h.
#pragma once

#include <cstdint>
#include <span>

// The katakana of a hiragana letter, the hiragana of a full-width katakana letter; the
// code itself when there is none (ヴ, ヵ and ヶ have no hiragana in CP932).
unsigned int HiraganaToKatakana(unsigned int code);
unsigned int KatakanaToHiragana(unsigned int code);

// A double-byte character whose NFKC form is other CP932 characters: ① is 1, ㌔ キロ.
struct CompatFold {
    uint16_t code;
    uint8_t nChars;
    uint16_t chars[5];
};

std::span<const CompatFold> CompatFolds();
// The NFKC form of `code`, or nullptr when it has none.
const CompatFold* FindCompatFold(unsigned int code);

// The codes of one character (CP932 repeats a few hundred in its NEC and IBM rows), and
// the codes of all forms of a kanji (国 and 國; 辺, 邊 and 邉), `code` itself included;
// empty when there are no others.
std::span<const uint16_t> VariantCodesOf(unsigned int code);
std::span<const uint16_t> KanjiFormsOf(unsigned int code);
