#include "files/DocumentEncoding.h"
#include "support/Encoded.h"
#include "support/Sjis.h"

#include <gtest/gtest.h>

namespace {

using E = DocumentEncoding;

// The length comes from the string's size, so zero bytes inside `bytes` reach the detection too.
DetectedEncoding Detect(const std::string& bytes, bool whole = true) {
    return DetectEncoding(reinterpret_cast<const unsigned char*>(bytes.data()),
                          static_cast<int>(bytes.size()), whole);
}

TEST(DocumentEncodingTest, DetectionFromTheFirstBytes) {
    const std::string prose = "日本語の文章です。カタカナも少し。\r\n";
    struct Case {
        const char* what;
        std::string bytes;
        // False means more bytes follow, so a character cut off at the end doesn't speak against
        // UTF-8. The first four bytes of `prose` are E6 97 A5 E6, one whole character and the lead
        // byte of the next: UTF-8 if false, Shift-JIS if true.
        bool whole;
        E encoding;
        int bomLength;
    };
    // Literals are split after a mark because a hex escape takes in every hex digit that follows,
    // so "\xBF" and "abc" in one piece would be a single escape. In the last case the letters fill
    // all but 3 of the detection bytes, which leaves room for exactly one character of `prose`.
    const Case cases[] = {
        {"empty", "", true, E::ShiftJis, 0},
        {"pure ASCII", "int main() { return 0; }\n", true, E::ShiftJis, 0},
        {"UTF-8 mark",
         "\xEF\xBB\xBF"
         "abc",
         true, E::Utf8, 3},
        {"UTF-8 mark alone", "\xEF\xBB\xBF", true, E::Utf8, 3},
        {"UTF-16LE mark",
         "\xFF\xFE"
         "a\0",
         true, E::Utf16Le, 2},
        {"UTF-16BE mark", "\xFE\xFF\0a", true, E::Utf16Be, 2},
        {"Shift-JIS", Sjis(prose), true, E::ShiftJis, 0},
        {"UTF-8", prose, true, E::Utf8, 0},
        {"UTF-8 after ASCII", std::string(3000, 'a') + prose, true, E::Utf8, 0},
        {"EUC-JP", Encode(prose, "EUC-JP"), true, E::EucJp, 0},
        {"EUC-JP half-width katakana", Encode("ｶﾀｶﾅﾃｷｽﾄ", "EUC-JP"), true, E::EucJp, 0},
        {"ISO-2022-JP", Encode("mail: " + prose, "ISO-2022-JP"), true, E::Jis, 0},
        {"ASCII with other escapes", "\x1B[31mred\x1B[0m\n", true, E::ShiftJis, 0},
        // Shift-JIS whose first characters are valid UTF-8 (ﾝｱ is the UTF-8 of U+0771).
        {"Shift-JIS valid UTF-8 at first", Sjis("ﾝｱ 日本語"), true, E::ShiftJis, 0},
        // Half-width katakana pairs are EUC-JP kanji as well: Shift-JIS wins without kana.
        {"Shift-JIS half-width katakana", Sjis("ｶﾞｽ ﾀﾝｸ"), true, E::ShiftJis, 0},
        {"short Shift-JIS", Sjis("表"), true, E::ShiftJis, 0},
        {"short UTF-8", "表", true, E::Utf8, 0},
        {"UTF-8 cut off by the block", prose.substr(0, 4), false, E::Utf8, 0},
        {"UTF-8 cut off by the file end", prose.substr(0, 4), true, E::ShiftJis, 0},
        // Read as the first bytes say, whatever follows.
        {"switching halfway", prose + Sjis(prose), true, E::ShiftJis, 0},
        {"switching after the detection bytes",
         std::string(kDetectionBytes - 3, 'a') + prose + Sjis(prose), false, E::Utf8, 0},
    };
    for (const Case& c : cases) {
        DetectedEncoding found = Detect(c.bytes, c.whole);
        EXPECT_EQ(found.encoding, c.encoding) << c.what;
        EXPECT_EQ(found.bomLength, c.bomLength) << c.what;
    }
}

// Bytes valid in two encodings go to the reading that is text: documents met in real trees.
TEST(DocumentEncodingTest, BytesValidInTwoEncodingsAreReadAsTheTextTheyMoreLikelyAre) {
    struct Case {
        const char* what;
        std::string bytes;
        E encoding;
    };
    const Case cases[] = {
        // Shift-JIS that is valid UTF-8 as well, of phonetic symbols (U+0281, U+02B7); ﾊｷ is
        // one EUC-JP kanji too, too little to leave Shift-JIS for.
        {"Xﾊーx~", "\x58\xCA\x81\x5B\x78\x7E", E::ShiftJis},
        {"ﾊｷ", "\xCA\xB7", E::ShiftJis},
        {"ﾂ、A, a C1 control in UTF-8", "\xC2\x81\x41", E::ShiftJis},
        // UTF-8 letters of alphabets stay UTF-8 although Shift-JIS could read them too.
        {"café", "caf\xC3\xA9", E::Utf8},
        {"Ελλάδα", "Ελλάδα", E::Utf8},
        {"naïve résumé", "naïve résumé", E::Utf8},
        {"a kanji after a phonetic symbol", "\xCA\x81 日本", E::Utf8},
        // EUC-JP kanji alone, which Shift-JIS reads as half-width katakana.
        {"電話", Encode("電話", "EUC-JP"), E::EucJp},
        {"学校", Encode("学校", "EUC-JP"), E::EucJp},
        {"名前", Encode("名前\n", "EUC-JP"), E::EucJp},
        {"意味 発音", Encode("意味 発音", "EUC-JP"), E::EucJp},
        {"北海道 (with the kana comma)", Encode("北海、道", "EUC-JP"), E::EucJp},
        // Short half-width katakana whose pairs are EUC-JP kanji too, none of everyday use.
        {"xxﾌｧｲﾙ", "\x78\x78\xCC\xA7\xB2\xD9", E::ShiftJis},
        {"ﾌｧｲﾙ", Sjis("ﾌｧｲﾙ"), E::ShiftJis},
        {"ﾃｷｽﾄ", Sjis("ﾃｷｽﾄ"), E::ShiftJis},
        {"ｼｽﾃﾑ ﾌｧｲﾙ", Sjis("ｼｽﾃﾑ ﾌｧｲﾙ\r\n"), E::ShiftJis},
        {"ｺﾒﾝﾄ", Sjis("ｺﾒﾝﾄ"), E::ShiftJis},
        // Half-width katakana with voicing marks stay Shift-JIS.
        {"ｶﾞｶﾞ", Sjis("ｶﾞｶﾞ"), E::ShiftJis},
        {"ﾃﾞｰﾀ ﾍﾞｰｽ", Sjis("ﾃﾞｰﾀ ﾍﾞｰｽ"), E::ShiftJis},
        {"ﾊﾟﾊﾟ", Sjis("ﾊﾟﾊﾟ"), E::ShiftJis},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Detect(c.bytes).encoding, c.encoding) << c.what;
}

// Japanese UTF-8 is checked many bytes at a time: a flaw anywhere in a long text, in the
// middle of a run or at its ends, still makes it no UTF-8.
TEST(DocumentEncodingTest, AnyBrokenByteOfALongTextMakesItNoUtf8) {
    std::string text;
    for (int i = 0; i < 6; ++i)
        text += "日本語のテキスト and ASCII 全角ＡＢＣ é α \xF0\x9F\x98\x80 ｶﾅ。\n";
    // Without this the loop would prove nothing, as a text never taken for UTF-8 passes each check
    // for a broken one.
    ASSERT_EQ(Detect(text).encoding, E::Utf8);
    for (std::size_t at = 0; at < text.size(); ++at) {
        unsigned char byte = static_cast<unsigned char>(text[at]);
        std::string broken = text;
        // A continuation byte where a character begins, or a lead byte in the middle of one.
        broken[at] = static_cast<char>((byte & 0xC0) == 0x80 ? 'x' : 0xBF);
        // An ASCII byte becomes the lowest continuation byte, where a lead byte became the
        // highest, 0xBF; neither has a lead byte before it that calls for it.
        if (byte < 0x80)
            broken[at] = static_cast<char>(0x80);
        EXPECT_NE(Detect(broken).encoding, E::Utf8) << "byte " << at;
        // Dropping an ASCII byte leaves valid UTF-8. Dropping one of E6 97 A5 leaves a character
        // short of a byte or continuation bytes without their lead.
        bool multiByte = byte >= 0x80;
        EXPECT_EQ(Detect(text.substr(0, at) + text.substr(at + 1)).encoding == E::Utf8, !multiByte)
            << "without byte " << at;
    }
}

TEST(DocumentEncodingTest, ChosenEncodingTakesItsOwnMarkAndGuessesUtf16ByteOrder) {
    struct Case {
        EncodingChoice choice;
        std::string bytes;
        E encoding;
        int bomLength;
    };
    // A mark of another encoding isn't skipped: FF FE under `ecUtf8` gives length 0. The unmarked
    // UTF-16 cases pass their length of 4, since a string made from the bare literal would end at
    // its first zero byte.
    const Case cases[] = {
        {ecUtf8,
         "\xEF\xBB\xBF"
         "a",
         E::Utf8, 3},
        {ecUtf8,
         "\xFF\xFE"
         "a\0",
         E::Utf8, 0},
        {ecEucJp, "abc", E::EucJp, 0},
        {ecJis, "abc", E::Jis, 0},
        {ecUtf16, "\xFE\xFF\0a", E::Utf16Be, 2},
        {ecUtf16,
         "\xFF\xFE"
         "a\0",
         E::Utf16Le, 2},
        {ecUtf16, std::string("\0a\0b", 4), E::Utf16Be, 0},
        {ecUtf16, std::string("a\0b\0", 4), E::Utf16Le, 0},
    };
    for (const Case& c : cases) {
        DetectedEncoding found =
            ChosenEncoding(c.choice, reinterpret_cast<const unsigned char*>(c.bytes.data()),
                           static_cast<int>(c.bytes.size()));
        EXPECT_EQ(found.encoding, c.encoding) << c.choice;
        EXPECT_EQ(found.bomLength, c.bomLength) << c.choice;
    }
}

TEST(DocumentEncodingTest, CountsTextNamesTheEncodingsMet) {
    EncodingCounts counts{};
    counts[static_cast<std::size_t>(E::ShiftJis)] = 3;
    counts[static_cast<std::size_t>(E::Utf16Be)] = 1;
    EXPECT_EQ(EncodingCountsText(counts), Sjis("文字コード-> Shift-JIS: 3  UTF-16BE: 1"));
}

} // namespace
