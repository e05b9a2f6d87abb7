/*
 * Checks the character functions on codes in which a one-byte character is its byte and a
 * double-byte character is lead byte times 256 plus trail byte. Expected values come from CP932
 * text split into such codes, or from Unicode code points compared as UTF-8. The tests cover
 * widening and narrowing, including kana with a voice mark, then character classes, case
 * conversion and word classes.
 */
#include "core/text/CharClass.h"
#include "core/text/CharWidth.h"
#include "matcher_support.h"
#include "platform/Cp932.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Character codes of a CP932 text, one per character.
std::vector<unsigned int> CodesOf(const std::string& sjis) {
    std::vector<unsigned int> codes;
    for (std::size_t i = 0; i < sjis.size(); ++i) {
        unsigned char byte = static_cast<unsigned char>(sjis[i]);
        // A lead byte takes the next byte with it, and the increment keeps that trail byte from
        // being read as a character of its own. A lead byte at the very end has no partner and is
        // kept as a single code.
        if (IsCp932LeadByte(byte) && i + 1 < sjis.size())
            codes.push_back(byte << 8 | static_cast<unsigned char>(sjis[++i]));
        else
            codes.push_back(byte);
    }
    return codes;
}

std::string Utf8Of(unsigned int code) {
    std::string sjis;
    // Double-byte codes are written high byte first, the order in which they stand in the text.
    if (code > 0xFF)
        sjis += static_cast<char>(code >> 8);
    sjis += static_cast<char>(code & 0xFF);
    std::string utf8;
    EXPECT_TRUE(Cp932ToUtf8(sjis, utf8)) << std::hex << code;
    return utf8;
}

std::string Utf8OfCodePoint(unsigned int cp) {
    std::string out;
    // Covers only two-byte and three-byte forms, so cp must lie between 0x80 and 0xFFFF. For
    // example 0xFF01 gives EF BC 81.
    if (cp < 0x800) {
        out += static_cast<char>(0xC0 | cp >> 6);
    } else {
        out += static_cast<char>(0xE0 | cp >> 12);
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    }
    out += static_cast<char>(0x80 | (cp & 0x3F));
    return out;
}

TEST(MatcherChars, AsciiWidensToTheFullWidthForms) {
    // Apart from the space, these are the characters whose wide form is not the one at the
    // matching offset from U+FF01, so the loop below leaves them out.
    EXPECT_EQ(ToFullWidth(0x20), 0x8140u);
    EXPECT_EQ(ToFullWidth(0x22), 0x8168u);
    EXPECT_EQ(ToFullWidth(0x27), 0x8166u);
    EXPECT_EQ(ToFullWidth(0x5C), 0x818Fu);
    EXPECT_EQ(ToFullWidth(0x60), 0x8165u);
    EXPECT_EQ(ToFullWidth(0x7E), 0x8150u);
    for (unsigned int byte = 0x21; byte <= 0x7E; ++byte) {
        if (byte == 0x22 || byte == 0x27 || byte == 0x5C || byte == 0x60 || byte == 0x7E)
            continue;
        // The other symbols, digits and letters are the Unicode full-width forms U+FF01-U+FF5E.
        EXPECT_EQ(Utf8Of(ToFullWidth(byte)), Utf8OfCodePoint(0xFF01 + byte - 0x21))
            << std::hex << byte;
    }
}

TEST(MatcherChars, HalfWidthKanaWidenInTableOrder) {
    std::vector<unsigned int> full = CodesOf(
        Sjis("。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノ"
             "ハヒフヘホマミムメモヤユヨラリルレロワン゛゜"));
    // The string must hold one letter for each byte from 0xA1 to 0xDF, 63 in all, because the loop
    // uses byte - 0xA1 as its index; 0xB1 finds entry 16, ア.
    ASSERT_EQ(full.size(), 0xE0u - 0xA1u);
    for (unsigned int byte = 0xA1; byte <= 0xDF; ++byte)
        EXPECT_EQ(ToFullWidth(byte), full[byte - 0xA1]) << std::hex << byte;
    // Bytes on either side of the kana range, and control codes, come back unchanged.
    for (unsigned int byte : {0x00u, 0x09u, 0x80u, 0xA0u, 0xE0u, 0xFFu})
        EXPECT_EQ(ToFullWidth(byte), byte);
}

TEST(MatcherChars, VoicedPairsWidenToTheVoicedLetters) {
    struct Row {
        const char* letters;
        unsigned int mark;
        const char* voiced;
    };
    for (const Row& row :
         {Row{"ｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾊﾋﾌﾍﾎ", 0xDE, "ガギグゲゴザジズゼゾダヂヅデドバビブベボ"},
          Row{"ﾊﾋﾌﾍﾎ", 0xDF, "パピプペポ"}, Row{"ｳ", 0xDE, "ヴ"}}) {
        std::vector<unsigned int> letters = CodesOf(Sjis(row.letters));
        std::vector<unsigned int> voiced = CodesOf(Sjis(row.voiced));
        ASSERT_EQ(letters.size(), voiced.size());
        for (std::size_t i = 0; i < letters.size(); ++i) {
            // Letter and mark are packed into one code: ｶ is 0xB6, so with the mark 0xDE the pair
            // is 0xB6DE and stands for ガ. Bytes 0xA1 to 0xDF are never lead bytes in CP932, so a
            // pair cannot be mistaken for a double-byte character.
            unsigned int pair = letters[i] << 8 | row.mark;
            EXPECT_EQ(ToFullWidth(pair), voiced[i]) << std::hex << pair;
            EXPECT_EQ(ToHalfWidth(voiced[i]), pair) << std::hex << voiced[i];
        }
    }
    for (unsigned int pair : {0xC5DEu, 0xC9DEu, 0xB6DFu, 0xB1DEu})
        EXPECT_EQ(ToFullWidth(pair), pair) << std::hex << pair; // ﾅﾞ ﾉﾞ ｶﾟ ｱﾞ have none
}

TEST(MatcherChars, HalfWidthUndoesFullWidthWithTheListedDifferences) {
    for (unsigned int byte = 0x20; byte <= 0xDF; ++byte) {
        // 0x60 is left out because its wide form 0x8165 does not narrow again, as checked below.
        // The bytes 0x7F to 0xA0 are neither printable ASCII nor kana.
        if (byte == 0x60 || (byte >= 0x7F && byte <= 0xA0))
            continue;
        EXPECT_EQ(ToHalfWidth(ToFullWidth(byte)), byte) << std::hex << byte;
    }
    EXPECT_EQ(ToHalfWidth(0x8165), 0x8165u); // ‘ has no half-width form
    // Narrowing maps several wide codes to one byte: 0x815B comes back as 0xB0 in the loop above,
    // and 0x815C does too. Widening the result of these lines therefore does not restore the code
    // they started from.
    EXPECT_EQ(ToHalfWidth(0x815C), 0xB0u);
    EXPECT_EQ(ToHalfWidth(0x8171), 0x3Cu);
    EXPECT_EQ(ToHalfWidth(0x8172), 0x3Eu);
    EXPECT_EQ(ToHalfWidth(0x818C), 0x27u);
    EXPECT_EQ(ToHalfWidth(0x818D), 0x22u);
    EXPECT_EQ(ToHalfWidth(0x81F2), 0x23u);
    for (const char* unchanged : {"あ", "漢", "ヵ", "ヰ", "Ａ"}) {
        unsigned int code = CodesOf(Sjis(unchanged))[0];
        // The wide Ａ is the one entry of the list that does narrow, to the one-byte letter.
        if (std::string(unchanged) == "Ａ")
            EXPECT_EQ(ToHalfWidth(code), 'A');
        else
            EXPECT_EQ(ToHalfWidth(code), code) << unchanged;
    }
    EXPECT_EQ(ToHalfWidth('A'), 'A');
}

TEST(MatcherChars, ClassesOfCharacterCodes) {
    EXPECT_TRUE(IsSjisUpper('A') && IsSjisUpper(0x8260) && !IsSjisUpper('a') &&
                !IsSjisUpper(0x8281));
    EXPECT_TRUE(IsSjisLower('z') && IsSjisLower(0x829A) && !IsSjisLower('Z'));
    EXPECT_TRUE(IsSjisDigit('0') && IsSjisDigit(0x8258) && !IsSjisDigit('a'));
    EXPECT_TRUE(IsSjisAlpha(0x8279) && !IsSjisAlpha(0x824F));
    // The codes are picked at the edges of the ranges: 0x889F is the first kanji, and the code
    // just before it must not count.
    EXPECT_TRUE(IsKanji(0x889F) && !IsKanji(0x889E));
    EXPECT_TRUE(IsHiragana(0x829F) && IsHiragana(0x82F1) && !IsHiragana(0x8340));
    EXPECT_TRUE(IsKatakana(0xA1) && IsKatakana(0x8396) && !IsKatakana(0xA0));
    // The letters run from ｦ at 0xA6 to ﾝ at 0xDD. The middle dot before them and the voice marks
    // after them are katakana characters but not letters.
    EXPECT_TRUE(IsKatakanaLetter(0xA6) && IsKatakanaLetter(0xDD) && !IsKatakanaLetter(0xDE) &&
                !IsKatakanaLetter(0xA5));
    EXPECT_EQ(ToSjisUpper('q'), 'Q');
    // Wide capitals and small letters lie 0x21 apart: 0x8260 and 0x8281 for A, 0x8279 and 0x829A
    // for Z.
    EXPECT_EQ(ToSjisUpper(0x8281), 0x8260u);
    EXPECT_EQ(ToSjisLower(0x8279), 0x829Au);
    EXPECT_EQ(SwapSjisCase('a'), 'A');
    EXPECT_EQ(SwapSjisCase(0x8260), 0x8281u);
    EXPECT_EQ(SwapSjisCase(0x83BF), 0x83BFu); // Greek letters keep their case here
    EXPECT_EQ(SwapSjisCase('1'), '1');
}

TEST(MatcherChars, WordClasses) {
    EXPECT_EQ(WordClass('a', true), 0);
    EXPECT_EQ(WordClass('_', true), 0);
    EXPECT_EQ(WordClass(' ', true), 1);
    EXPECT_EQ(WordClass('.', false), 1);
    // The flag changes how a byte such as 0x82 is read: with true it gets class 2, apart from
    // letters and separators, and with false it counts as a letter.
    EXPECT_EQ(WordClass(0x82, true), 2);
    EXPECT_EQ(WordClass(0x82, false), 0);
    EXPECT_EQ(WordClass(0xB1, true), 0); // ｱ is a letter
    EXPECT_TRUE(SameWordClass('a', 'b', true));
    EXPECT_FALSE(SameWordClass('a', ' ', true));
    EXPECT_FALSE(SameWordClass('a', 0x82, true));
    // The underscore goes with "." as well as with letters, in either order, although WordClass
    // puts it among the letters. Comparing two class numbers is therefore not enough.
    EXPECT_TRUE(SameWordClass('_', '.', true));
    EXPECT_TRUE(SameWordClass('.', '_', true));
    EXPECT_TRUE(SameWordClass('_', 'x', true));
}

} // namespace
