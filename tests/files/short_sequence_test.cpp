// The character looked for in passed-over text is found at every place of a buffer, at the
// ends of the vector loops too, and the first of two is the one found.
#include "files/ShortSequence.h"

#include <gtest/gtest.h>
#include <string>

namespace {

const unsigned char* Bytes(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

TEST(ShortSequenceTest, FoundAtEveryPlace) {
    const std::string kanji = "\xE6\xBD\x9C";                 // 潜
    const std::string filler = "\xE6\xBD\x9Dx\n\xE3\x81\x82"; // the next kanji, ASCII, あ
    for (std::size_t length = 0; length < 200; ++length) {
        std::string text;
        while (text.size() < length)
            text += filler;
        text.resize(length);
        EXPECT_FALSE(HoldsShortSequence(Bytes(text), length, Bytes(kanji), 3)) << length;
        EXPECT_EQ(FindShortSequence(Bytes(text), length, Bytes(kanji), 3), length);
        for (std::size_t at = 0; at + kanji.size() <= length; ++at) {
            std::string holding = text;
            holding.replace(at, kanji.size(), kanji);
            // A second one after it: the first is the one found.
            if (length - at >= 2 * kanji.size())
                holding.replace(length - kanji.size(), kanji.size(), kanji);
            EXPECT_TRUE(HoldsShortSequence(Bytes(holding), length, Bytes(kanji), 3))
                << at << " of " << length;
            EXPECT_EQ(FindShortSequence(Bytes(holding), length, Bytes(kanji), 3), at)
                << at << " of " << length;
        }
    }
}

} // namespace
