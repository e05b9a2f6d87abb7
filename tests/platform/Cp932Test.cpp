/*
 * Checks the CP932 character rules and the conversions to and from UTF-8, both against fixed bytes
 * and against Unicode. ToUtf8 and ToCp932 turn a refused input into a test failure, and UnicodeOf
 * turns a converted character into a number, so that letter and case rules can be compared by
 * arithmetic. A double-byte character is passed around as one number with the lead byte in the
 * high eight bits; CodeBytes turns it back into text.
 */
#include "platform/Cp932.h"

#include <gtest/gtest.h>
#include <string>

namespace {

std::string ToUtf8(const std::string& cp932) {
    std::string out;
    EXPECT_TRUE(Cp932ToUtf8(cp932, out)) << "CP932 input did not convert";
    return out;
}

std::string ToCp932(const std::string& utf8) {
    std::string out;
    EXPECT_TRUE(Utf8ToCp932(utf8, out)) << "UTF-8 input did not convert";
    return out;
}

// Splits 0x8281 into 0x82 and 0x81. It fits double-byte codes only, as a single-byte code would
// get a zero byte in front.
std::string CodeBytes(unsigned int code) {
    return std::string{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

// Unicode scalar of one character given as UTF-8 (up to three bytes suffice here).
unsigned int UnicodeOf(const std::string& utf8) {
    // The bytes must be unsigned, or those from 0x80 up would be negative where char is signed. E3
    // 81 82 gives 0x3000 | 0x40 | 0x02, which is U+3042.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8.data());
    if (utf8.size() == 1)
        return p[0];
    if (utf8.size() == 2)
        return (p[0] & 0x1Fu) << 6 | (p[1] & 0x3Fu);
    return (p[0] & 0x0Fu) << 12 | (p[1] & 0x3Fu) << 6 | (p[2] & 0x3Fu);
}

} // namespace

TEST(Cp932LeadByte, FollowsTheFixedRanges) {
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
    for (int b = 0; b < 256; ++b) {
        bool expected = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
        EXPECT_EQ(IsCp932LeadByte(static_cast<unsigned char>(b)), expected) << std::hex << b;
    }
}

TEST(Cp932AlphaNumeric, ClassifiesSingleBytes) {
    struct Case {
        unsigned char byte;
        bool alnum;
    };
    const Case cases[] = {
        {'0', true},   {'9', true},   {'A', true},   {'Z', true},   {'a', true},
        {'z', true},   {'_', false},  {' ', false},  {'@', false},  {'[', false},
        {0x7F, false}, {0x80, false}, {0xA0, false}, {0xFD, false}, {0xFF, false},
        {0x81, false}, {0x9F, false}, {0xE0, false}, {0xFC, false}, // lone lead bytes
        {0xA1, false}, {0xA5, false},                               // ｡ and ･
        {0xA6, true},  {0xB0, true},  {0xB1, true},  {0xDD, true},  // ｦ ｰ ｱ ﾝ
        {0xDE, true},  {0xDF, true},                                // ﾞ ﾟ
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsCp932AlphaNumeric(c.byte), c.alnum) << std::hex << int(c.byte);
}

TEST(Cp932AlphaNumeric, HalfWidthKanaLettersAreTheUnicodeLetters) {
    // 0xA1-0xDF are U+FF61-U+FF9F; the letters of that block start at U+FF66 (ｦ).
    for (int b = 0xA1; b <= 0xDF; ++b) {
        std::string utf8 = ToUtf8(std::string(1, static_cast<char>(b)));
        unsigned int unicode = UnicodeOf(utf8);
        // Both blocks run in the same order: 0xA6 is five past 0xA1 and so gives U+FF66, the first
        // one that counts as a letter.
        EXPECT_EQ(unicode, 0xFF61u + (b - 0xA1));
        EXPECT_EQ(IsCp932AlphaNumeric(static_cast<unsigned char>(b)), unicode >= 0xFF66)
            << std::hex << b;
    }
}

TEST(Cp932Case, SingleBytesChangeOnlyAsciiLetters) {
    EXPECT_EQ(Cp932ToUpper('a'), 'A');
    EXPECT_EQ(Cp932ToUpper('z'), 'Z');
    EXPECT_EQ(Cp932ToLower('A'), 'a');
    EXPECT_EQ(Cp932ToUpper('1'), '1');
    EXPECT_EQ(Cp932ToUpper(0xB1), 0xB1);
    // A lead byte on its own has no case; changing it would turn the character it begins into
    // another.
    EXPECT_EQ(Cp932ToLower(0x82), 0x82);
    EXPECT_TRUE(IsCp932Upper('Q'));
    EXPECT_FALSE(IsCp932Upper('q'));
    EXPECT_FALSE(IsCp932Upper(0xB1));
    EXPECT_TRUE(IsCp932Lower('q'));
}

TEST(Cp932Case, DoubleByteLettersPairUp) {
    struct Pair {
        unsigned int upper;
        unsigned int lower;
    };
    // Upper and lower case lie at different distances. Latin is 0x21 apart and Greek 0x20.
    // Cyrillic is 0x30 apart up to 0x844E and 0x31 from 0x844F on, because the lower-case row
    // skips 0x847F, which is no valid trail byte.
    const Pair pairs[] = {
        {0x8260, 0x8281}, {0x8279, 0x829A}, // Ａ ａ, Ｚ ｚ
        {0x839F, 0x83BF}, {0x83B6, 0x83D6}, // Α α, Ω ω
        {0x8440, 0x8470}, {0x844E, 0x847E},
        {0x844F, 0x8480}, {0x8460, 0x8491}, // А а, М м, Н н, Я я
        {0x8754, 0xFA40}, {0x875D, 0xFA49}, // Ⅰ ⅰ, Ⅹ ⅹ
    };
    for (const Pair& p : pairs) {
        EXPECT_EQ(Cp932CharLower(p.upper), p.lower) << std::hex << p.upper;
        EXPECT_EQ(Cp932CharUpper(p.lower), p.upper) << std::hex << p.lower;
        EXPECT_EQ(Cp932SwapCase(p.upper), p.lower);
        EXPECT_EQ(Cp932SwapCase(p.lower), p.upper);
    }
    // Some numerals have more than one code, and a case change lands on the code of the table
    // above. So there and back need not return the start: 0xEEEF goes up to 0x8754, which goes
    // down to 0xFA40.
    EXPECT_EQ(Cp932CharUpper(0xEEEF), 0x8754u); // ⅰ (NEC-selected IBM)
    EXPECT_EQ(Cp932CharLower(0xFA4A), 0xFA40u); // Ⅰ (IBM)
    for (unsigned int caseless : {0x82A0u, 0x8340u, 0x81F0u, 0x889Fu, 0x8140u})
        EXPECT_EQ(Cp932SwapCase(caseless), caseless) << std::hex << caseless;
    EXPECT_EQ(Cp932SwapCase('a'), unsigned('A'));
    EXPECT_EQ(Cp932SwapCase(0xB1), 0xB1u);
}

TEST(Cp932Case, EveryPairIsTheSameLetterInUnicode) {
    for (unsigned int code = 0x8140; code <= 0x84FF; ++code) {
        unsigned int lower = Cp932CharLower(code);
        // Codes without a lower-case partner are skipped before ToUtf8 sees them, since the range
        // also holds codes that stand for no character and would fail to convert.
        if (lower == code)
            continue;
        unsigned int upperUnicode = UnicodeOf(ToUtf8(CodeBytes(code)));
        unsigned int lowerUnicode = UnicodeOf(ToUtf8(CodeBytes(lower)));
        unsigned int distance = upperUnicode == 0x0401 ? 0x50 : 0x20; // Ё ё sit apart
        EXPECT_EQ(lowerUnicode, upperUnicode + distance) << std::hex << code;
    }
}

TEST(Cp932Case, TextConversionSkipsTrailBytes) {
    // 0x8361 (ツ) has the trail byte 'a'; 0x8281 is ａ.
    char text[] = "\x83\x61"
                  "a"
                  "\x82\x81"
                  "b";
    // Working byte by byte would turn the trail byte 0x61 into 0x41 and so make 0x8341, another
    // character. The full-width letter changes as one unit, from 0x8281 to 0x8260.
    Cp932MakeUpper(text);
    EXPECT_STREQ(text, "\x83\x61"
                       "A"
                       "\x82\x60"
                       "B");
    Cp932MakeLower(text);
    EXPECT_STREQ(text, "\x83\x61"
                       "a"
                       "\x82\x81"
                       "b");

    // The terminator follows the lead byte directly. Taking it for a trail byte would carry the
    // scan past the end of the array.
    char cutShort[] = "A\x82";
    Cp932MakeLower(cutShort);
    EXPECT_STREQ(cutShort, "a\x82");
}

TEST(Cp932Conversion, RoundTripsJapaneseText) {
    const std::string utf8 = "検索ﾌｧｲﾙ ａＢ ～ \\ ~ ① ≒ 纊";
    std::string cp932 = ToCp932(utf8);
    EXPECT_EQ(cp932.substr(0, 4), "\x8C\x9F\x8D\xF5");    // 検索
    EXPECT_EQ(cp932.substr(4, 4), "\xCC\xA7\xB2\xD9");    // ﾌｧｲﾙ stays half-width
    EXPECT_NE(cp932.find("\x81\x60"), std::string::npos); // ～ is 0x8160 in CP932
    EXPECT_EQ(ToUtf8(cp932), utf8);
}

TEST(Cp932Conversion, NecExtensionsDecodeAndComeBackAsTheSameCharacter) {
    struct Case {
        std::string cp932;
        std::string utf8;
        std::string back;
    };
    // Where CP932 holds a character twice, encoding picks one code, so 0x8790 comes back as
    // 0x81E0. A round trip keeps the character but not always the bytes.
    const Case cases[] = {
        {"\x87\x40", "①", "\x87\x40"},  {"\x87\x90", "≒", "\x81\xE0"}, // NEC duplicate of the JIS ≒
        {"\xED\x40", "纊", "\xFA\x5C"}, // NEC-selected IBM duplicate of the IBM 纊
        {"\xFA\x5C", "纊", "\xFA\x5C"}, {"\x81\x60", "～", "\x81\x60"},
    };
    for (const Case& c : cases) {
        std::string utf8 = ToUtf8(c.cp932);
        EXPECT_EQ(utf8, c.utf8);
        EXPECT_EQ(ToCp932(utf8), c.back);
        EXPECT_EQ(ToUtf8(ToCp932(utf8)), c.utf8);
    }
}

TEST(Cp932Conversion, KeepsMnemonicControlBytes) {
    EXPECT_EQ(ToCp932("ｷｰﾜｰﾄﾞ(\x1EK\x1Fｷ):"), "\xB7\xB0\xDC\xB0\xC4\xDE(\x1EK\x1F\xB7):");
}

TEST(Cp932Conversion, RejectsWhatTheOtherSideCannotHold) {
    // In order: a wrong continuation byte, a byte that UTF-8 never uses, a sequence cut short, a
    // character CP932 lacks, and an encoded surrogate. The output starts as "stale" to show that a
    // failure empties it, even when good text came first.
    const std::string badUtf8[] = {"\xC3\x28", "ok\xFF", "\xE3\x81", "\xF0\x9F\x98\x80" /* emoji */,
                                   "\xED\xA0\x80"};
    for (const std::string& text : badUtf8) {
        std::string out = "stale";
        EXPECT_FALSE(Utf8ToCp932(text, out)) << text;
        EXPECT_TRUE(out.empty());
    }
    // A lead byte at the end, two bytes that stand for no character, and a trail byte below 0x40.
    const std::string badCp932[] = {"\x82", "a\x80", "\xFD", "\x82\x20"};
    for (const std::string& text : badCp932) {
        std::string out = "stale";
        EXPECT_FALSE(Cp932ToUtf8(text, out)) << text;
        EXPECT_TRUE(out.empty());
    }
}

TEST(Cp932Conversion, HandlesEmptyAndLongTexts) {
    std::string out = "stale";
    EXPECT_TRUE(Cp932ToUtf8("", 0, out));
    EXPECT_TRUE(out.empty());

    const std::string kana(10000, '\xB1'); // each ｱ grows to three UTF-8 bytes
    std::string utf8 = ToUtf8(kana);
    // The result is three times as long as the input, so a buffer sized by the input would be too
    // small.
    EXPECT_EQ(utf8.size(), 30000u);
    EXPECT_EQ(ToCp932(utf8), kana);
}

TEST(Cp932Conversion, ExactFormRefusesNamesThatWouldComeBackChanged) {
    struct Case {
        const char* utf8;
        bool folds;
    };
    const Case cases[] = {
        {"a\xC2\xA5"
         "b.txt",
         true},                               // ¥ would become 0x5C, a backslash
        {"\xE3\x80\x9C.txt", true},           // U+301C would become 0x8160, read back as U+FF5E
        {"\xE2\x88\x92", true},               // U+2212 would become 0x817C, read back as U+FF0D
        {"\xEF\xBD\x9E.txt", false},          // U+FF5E is 0x8160 itself
        {"\xE2\x89\x92 \xE7\xBA\x8A", false}, // ≒ 纊
        {"\xEF\xBD\xB6\xEF\xBE\x9E", false},  // ｶﾞ
        {"", false},
    };
    // The lenient form accepts each of these texts. The exact form refuses and empties its output
    // when a character would be folded into another, and otherwise gives the same bytes.
    for (const Case& c : cases) {
        std::string lenient, exact = "stale";
        EXPECT_TRUE(Utf8ToCp932(c.utf8, lenient)) << c.utf8;
        EXPECT_EQ(Utf8ToCp932Exact(c.utf8, exact), !c.folds) << c.utf8;
        EXPECT_EQ(exact, c.folds ? "" : lenient) << c.utf8;
    }
    std::string out;
    EXPECT_FALSE(Utf8ToCp932Exact("\xC3\x28", out));
}
