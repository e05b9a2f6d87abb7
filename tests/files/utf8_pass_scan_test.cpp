// UTF-8 text passed over without converting it: whole lines up to the first character that
// the count could get wrong or a hit could hold, and exactly the CP932 bytes and line feeds
// its conversion gives, in both widths of the scan.
#include "files/EncodingConverter.h"
#include "files/Utf8PassScan.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const Utf8Sequence kAvoided[] = {
    {{0xE6, 0xBD, 0x9C}, 3}, // 潜, the hit character
    {{0xE2, 0x80, 0xBE}, 3}, // ‾, whose form is a single byte
};

// A line of ASCII, kanji, kana and half-width katakana (and the three-byte characters beside
// them that are no katakana: U+FF60 and U+FFA0 have no CP932 form, U+FF40 a double byte).
const std::string kLine =
    "日本語 text ｶﾀｶﾅ｡､ｰﾟ（全角）\xEF\xBD\xA0\xEF\xBE\xA0\xEF\xBD\x80 123 ~\n";

struct Converted {
    int bytes = 0;
    int feeds = 0;
};

Converted ConvertWhole(const std::string& utf8) {
    CEncodingConverter converter;
    converter.Start(DocumentEncoding::Utf8);
    std::vector<unsigned char> out(utf8.size() * 2 + 16);
    COffsetMarks marks;
    marks.Start(UsualLengthsOf(DocumentEncoding::Utf8), static_cast<int>(out.size()));
    const auto* in = reinterpret_cast<const unsigned char*>(utf8.data());
    CEncodingConverter::Run run{in,         in + utf8.size(),        0,          true,
                                out.data(), out.data() + out.size(), out.data(), &marks};
    converter.Convert(run);
    Converted converted;
    for (const unsigned char* p = out.data(); p < run.out; ++p)
        converted.feeds += *p == '\n';
    converted.bytes = static_cast<int>(run.out - out.data());
    return converted;
}

using Scan = PassableText (*)(const unsigned char*, int, int, const Utf8Sequence*, int);

// The scan of `text` behind two 0 bytes, as the decoder gives it.
PassableText ScanText(Scan scan, const std::string& text, int room) {
    std::string buffer = std::string(2, '\0') + text;
    const auto* bytes = reinterpret_cast<const unsigned char*>(buffer.data()) + 2;
    return scan(bytes, static_cast<int>(text.size()), room, kAvoided, 2);
}

TEST(Utf8PassScanTest, PassesWholeLinesUpToTheFirstUnpassableCharacter) {
    struct Case {
        const char* what;
        std::string inserted; // put at the start of line 30 of 60
        bool passable;
    };
    const Case cases[] = {
        {"nothing", "", true},
        {"the hit character", "潜", false},
        {"an avoided single-byte form", "‾", false},
        {"a two-byte character", "α", false},
        {"a lead 0xE0", "\xE0\xA4\x85", false},
        {"a lead 0xED", "\xED\x95\x9C", false},
        {"a four-byte character", "\xF0\x9F\x98\x80", false},
        {"a lone continuation byte", "\x80", false},
        {"a cut-off character", "\xE6\xBD", false},
        {"a lead before a line feed", "\xE6\n", false},
        {"the hit character's first bytes", "\xE6\xBD\x9D", true},
    };
    const Scan scans[] = {ScanPassable, ScanPassableBy16};
    for (const Case& c : cases) {
        std::string before, text;
        for (int line = 0; line < 60; ++line) {
            if (line == 30) {
                before = text;
                text += c.inserted;
            }
            text += kLine;
        }
        for (Scan scan : scans) {
            PassableText passed = ScanText(scan, text, 1 << 20);
            ASSERT_GT(passed.bytes, 0) << c.what;
            if (c.passable)
                EXPECT_GT(passed.bytes, static_cast<int>(before.size())) << c.what;
            else
                EXPECT_EQ(passed.bytes, static_cast<int>(before.size())) << c.what;
            Converted whole = ConvertWhole(text.substr(0, static_cast<std::size_t>(passed.bytes)));
            EXPECT_EQ(text[static_cast<std::size_t>(passed.bytes) - 1], '\n') << c.what;
            EXPECT_EQ(passed.converted, whole.bytes) << c.what;
            EXPECT_EQ(passed.feeds, whole.feeds) << c.what;
        }
    }
}

TEST(Utf8PassScanTest, StaysWithinTheRoomAndPassesNothingWithoutALineFeed) {
    std::string text;
    for (int line = 0; line < 60; ++line)
        text += kLine;
    for (int room : {0, 63, 64, 200, 1000}) {
        PassableText passed = ScanText(ScanPassable, text, room);
        EXPECT_LE(passed.converted, room) << room;
        if (passed.bytes > 0) {
            std::string head = text.substr(0, static_cast<std::size_t>(passed.bytes));
            EXPECT_EQ(passed.converted, ConvertWhole(head).bytes) << room;
        }
    }
    EXPECT_GT(ScanText(ScanPassable, text, 1000).bytes, 0);
    EXPECT_EQ(ScanText(ScanPassable, std::string(300, 'x'), 1000).bytes, 0);
}

} // namespace
