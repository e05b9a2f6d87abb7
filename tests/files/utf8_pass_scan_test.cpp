// Whole lines of ASCII and common three-byte characters found at the start of UTF-8 text, up
// to the first character of another kind, in both widths of the scan.
#include "files/Utf8PassScan.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// A line of ASCII, kanji, kana, half-width katakana and full-width forms.
const std::string kLine = "日本語 text ｶﾀｶﾅ｡､ｰﾟ（全角）‾ 123 ~\n";

using Scan = int (*)(const unsigned char*, int);

int ScanText(Scan scan, const std::string& text) {
    return scan(reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
}

TEST(Utf8PassScanTest, TakesWholeLinesUpToTheFirstCharacterOfAnotherKind) {
    struct Case {
        const char* what;
        std::string inserted; // put at the start of line 30 of 60
        bool taken;
    };
    const Case cases[] = {
        {"nothing", "", true},
        {"a kanji", "潜", true},
        {"a two-byte character", "α", false},
        {"a lead 0xE0", "\xE0\xA4\x85", false},
        {"a lead 0xED", "\xED\x95\x9C", false},
        {"a four-byte character", "\xF0\x9F\x98\x80", false},
        {"a lone continuation byte", "\x80", false},
        {"a cut-off character", "\xE6\xBD", false},
        {"a lead before a line feed", "\xE6\n", false},
    };
    const Scan scans[] = {CommonUtf8Lines, CommonUtf8LinesBy16};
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
            int taken = ScanText(scan, text);
            ASSERT_GT(taken, 0) << c.what;
            if (c.taken)
                EXPECT_GT(taken, static_cast<int>(before.size())) << c.what;
            else
                EXPECT_EQ(taken, static_cast<int>(before.size())) << c.what;
            EXPECT_EQ(text[static_cast<std::size_t>(taken) - 1], '\n') << c.what;
        }
    }
}

TEST(Utf8PassScanTest, TakesNothingWithoutALineFeed) {
    EXPECT_EQ(ScanText(CommonUtf8Lines, std::string(300, 'x')), 0);
    EXPECT_EQ(ScanText(CommonUtf8Lines, ""), 0);
}

} // namespace
