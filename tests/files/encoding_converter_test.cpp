/*
 * Checks how document bytes in several encodings become CP932 text, and how each output byte is
 * traced back to its place in the document. Convert plays the part of a reader: it hands the
 * converter the bytes whole or in small pieces, carries what was left unconverted into the next
 * call, and gathers the text with its offsets. The table test runs each case both ways, so a
 * character cut between two reads must give the same text and map as one that arrives whole. The
 * last test asks the form table directly about characters that CP932 lacks.
 */
#include "files/Cp932Forms.h"
#include "files/EncodingConverter.h"
#include "support/Encoded.h"
#include "support/Sjis.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using E = DocumentEncoding;

const std::string kGeta = "\x81\xAC"; // the placeholder

struct Converted {
    std::string text;
    std::vector<uint32_t> map; // the document offset of each byte of the text
};

// All of `bytes` at once, or in pieces of `piece` bytes as reads would bring them.
Converted Convert(E encoding, const std::string& bytes, std::size_t piece = 0) {
    CEncodingConverter converter;
    converter.Start(encoding);
    // A single broken byte becomes the two-byte placeholder, so the text can outgrow its source:
    // the five bytes FF 80 78 E3 81 give nine.
    std::vector<unsigned char> out(bytes.size() * 2 + 2 + 16);
    COffsetMarks marks;
    marks.Start(UsualLengthsOf(encoding), static_cast<int>(out.size()));
    unsigned char* written = out.data();
    std::string pending;
    int64_t pendingPos = 0;
    // Leftover bytes keep the loop going after the last piece is taken; take is then 0 and only
    // pending is converted.
    for (std::size_t at = 0; at < bytes.size() || !pending.empty();) {
        std::size_t take = piece == 0 ? bytes.size() - at : std::min(piece, bytes.size() - at);
        std::string input = pending + bytes.substr(at, take);
        at += take;
        const auto* in = reinterpret_cast<const unsigned char*>(input.data());
        // The position passed is that of the first pending byte, not of the new piece, because
        // input begins with the leftovers. The end flag is computed after at has moved on, so it
        // is true for the last piece already.
        CEncodingConverter::Run run{
            in,      in + input.size(),       pendingPos, at == bytes.size(),
            written, out.data() + out.size(), out.data(), &marks};
        converter.Convert(run);
        written = run.out;
        pending = input.substr(static_cast<std::size_t>(run.in - in));
        pendingPos = run.inPos;
        // Without this exit, leftovers that the converter does not consume would be offered again
        // forever.
        if (at == bytes.size() && !pending.empty() && run.in == in)
            break; // nothing more can be converted
    }
    Converted result;
    result.text.assign(reinterpret_cast<const char*>(out.data()),
                       static_cast<std::size_t>(written - out.data()));
    for (std::size_t i = 0; i < result.text.size(); ++i)
        result.map.push_back(
            static_cast<uint32_t>(marks.OffsetOf(out.data(), static_cast<int>(i))));
    return result;
}

TEST(EncodingConverterTest, CharactersBecomeTheirCp932FormsWithTheirOwnOffsets) {
    struct Case {
        const char* what;
        E encoding;
        std::string bytes;
        std::string text;
        std::vector<uint32_t> map;
    };
    // The map has one entry per output byte, so a two-byte form repeats its offset: "a", あ and the
    // line feed give 0, 1, 1, 4. Escape sequences produce no text but still count in the offsets:
    // in ISO-2022-JP あ stands at 4, behind "a" and a three-byte escape.
    const Case cases[] = {
        {"UTF-8", E::Utf8, "a\xE3\x81\x82\n", Sjis("aあ\n"), {0, 1, 1, 4}},
        {"UTF-8 wave dash as typed keywords convert it",
         E::Utf8,
         "\xE3\x80\x9C",
         Sjis("〜"),
         {0, 0}},
        {"UTF-8 without CP932 form", E::Utf8, "\xC3\xA9x", kGeta + "x", {0, 0, 2}},
        {"UTF-8 beyond the basic plane", E::Utf8, "\xF0\x9F\x98\x80x", kGeta + "x", {0, 0, 4}},
        {"UTF-8 surrogate forms",
         E::Utf8,
         "\xED\xA0\x80",
         kGeta + kGeta + kGeta,
         {0, 0, 1, 1, 2, 2}},
        {"UTF-8 broken bytes",
         E::Utf8,
         "\xFF\x80x\xE3\x81",
         kGeta + kGeta + "x" + kGeta + kGeta,
         {0, 0, 1, 1, 2, 3, 3, 4, 4}},
        {"EUC-JP", E::EucJp, Encode("aあｱ", "EUC-JP"), Sjis("aあｱ"), {0, 1, 1, 3}},
        {"EUC-JP JIS X 0212", E::EucJp, "\x8F\xB0\xA1z", kGeta + "z", {0, 0, 3}},
        {"EUC-JP NEC-selected IBM kanji as typed keywords convert it",
         E::EucJp,
         "\xF9\xA1",
         Sjis("纊"),
         {0, 0}},
        {"ISO-2022-JP", E::Jis, Encode("aあ\nb", "ISO-2022-JP"), Sjis("aあ\nb"), {0, 4, 4, 9, 10}},
        {"ISO-2022-JP half-width katakana", E::Jis, "\x1B(I\x31\x1B(Bz", "\xB1z", {3, 7}},
        {"ISO-2022-JP JIS X 0212", E::Jis, "\x1B$(D\x30\x21\x1B(B", kGeta, {4, 4}},
        {"UTF-16LE", E::Utf16Le, Encode("aあ", "UTF-16LE"), Sjis("aあ"), {0, 2, 2}},
        {"UTF-16BE", E::Utf16Be, Encode("aあ", "UTF-16BE"), Sjis("aあ"), {0, 2, 2}},
        {"UTF-16 surrogate pair",
         E::Utf16Le,
         Encode("\xF0\x9F\x98\x80z", "UTF-16LE"),
         kGeta + "z",
         {0, 0, 4}},
        {"UTF-16 odd last byte", E::Utf16Le, std::string("a\0b", 3), "a" + kGeta, {0, 2, 2}},
    };
    for (const Case& c : cases) {
        // Piece 0 means everything in one call; piece 1 splits every multi-byte character and
        // escape sequence.
        for (std::size_t piece : {std::size_t{0}, std::size_t{1}}) {
            Converted converted = Convert(c.encoding, c.bytes, piece);
            EXPECT_EQ(converted.text, c.text) << c.what << " in pieces of " << piece;
            EXPECT_EQ(converted.map, c.map) << c.what << " in pieces of " << piece;
        }
    }
}

// A result of kPlaceholderCode does not by itself tell a missing form from a real U+3013, since
// both give it.
TEST(EncodingConverterTest, CharactersWithoutFormTakeThePlaceholder) {
    const CCp932Forms& forms = CCp932Forms::Get();
    EXPECT_EQ(forms.OfUnicode(0x3013), kPlaceholderCode); // 〓, the placeholder, is its own form
    for (char32_t c : {char32_t{0x00E9}, char32_t{0xFFFD}, char32_t{0x1F600}, char32_t{0xD800}})
        EXPECT_EQ(forms.OfUnicode(c), kPlaceholderCode) << static_cast<unsigned>(c);
}

} // namespace
