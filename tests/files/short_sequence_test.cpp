// The character looked for in passed-over text is found at every place of a buffer, at the
// ends of the vector loops too, and the first of two is the one found.
#include "files/ShortSequence.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

const unsigned char* Bytes(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

TEST(ShortSequenceTest, FoundAtEveryPlace) {
    const std::string kanji = "\xE6\xBD\x9C"; // 潜
    // The next kanji, ASCII, あ; a kanji that ends as 潜 does (彜), which only the first byte
    // tells apart.
    for (const std::string filler : {"\xE6\xBD\x9Dx\n\xE3\x81\x82", "\xE5\xBD\x9C\xE5\xBD\x9Cx"}) {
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
}

} // namespace

namespace {

// The look that counts line feeds on the way finds the same place, and counts exactly the
// line feeds of the bytes it says it counted, however many (a lane holds at most 255).
TEST(ShortSequenceTest, CountingLineFeedsOnTheWayFindsTheSamePlace) {
    const std::string kanji = "\xE6\xBD\x9C"; // 潜
    for (std::size_t feeds : {0, 1, 300, 20000}) {
        for (const std::string& after : {std::string(), kanji, "x" + kanji + "\n\n"}) {
            for (const std::string& sequence : {kanji, std::string("Z")}) {
                std::string text = "a" + std::string(feeds, '\n') + "\xE3\x81\x82\n" + after;
                SequenceFound found = FindShortSequenceCountingFeeds(
                    Bytes(text), text.size(), Bytes(sequence), static_cast<int>(sequence.size()));
                EXPECT_EQ(found.at, FindShortSequence(Bytes(text), text.size(), Bytes(sequence),
                                                      static_cast<int>(sequence.size())));
                ASSERT_LE(found.counted, found.at);
                EXPECT_EQ(found.feeds, std::count(text.begin(), text.begin() + found.counted, '\n'))
                    << feeds;
                EXPECT_GE(found.counted + 128 + sequence.size(), std::min(found.at, text.size()))
                    << "counted up to the last steps before the place";
            }
        }
    }
}

} // namespace
