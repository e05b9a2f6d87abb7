// Plain keywords on generated Shift-JIS documents: the matcher finds exactly the places
// where a byte comparison at each character start finds the keyword.
#include "matcher_support.h"
#include "platform/Cp932.h"

#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

// Few characters, so that keywords recur; chosen for bytes that look alike: ア ends in
// "A", 表 in a backslash, 院 in "@", and both bytes of 亜 lie in the lead-byte range.
std::vector<std::string> CharacterPool() {
    std::vector<std::string> pool;
    for (const char* ch : {"a", "A", "b", " ", "\n", "\\", "@", "ア", "亜", "あ", "ｱ", "表", "院"})
        pool.push_back(Sjis(ch));
    return pool;
}

// A document as characters, so that keywords can be cut at character starts.
struct Document {
    std::string text;
    std::vector<std::size_t> starts; // byte offset of every character
};

Document MakeDocument(std::mt19937& random, const std::vector<std::string>& pool, int characters) {
    Document document;
    std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
    for (int i = 0; i < characters; ++i) {
        document.starts.push_back(document.text.size());
        document.text += pool[pick(random)];
    }
    return document;
}

std::vector<int64_t> ReferenceHits(const Document& document, const std::string& keyword) {
    std::vector<int64_t> hits;
    for (std::size_t start : document.starts) {
        if (document.text.compare(start, keyword.size(), keyword) == 0)
            hits.push_back(static_cast<int64_t>(start));
    }
    return hits;
}

std::string MakeKeyword(std::mt19937& random, const Document& document,
                        const std::vector<std::string>& pool) {
    std::uniform_int_distribution<int> length(1, 6);
    int characters = length(random);
    std::string keyword;
    if (random() % 2 == 0) {
        std::uniform_int_distribution<std::size_t> from(0, document.starts.size() - 7);
        std::size_t first = from(random);
        std::size_t begin = document.starts[first];
        std::size_t end = document.starts[first + static_cast<std::size_t>(characters)];
        return document.text.substr(begin, end - begin);
    }
    std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
    for (int i = 0; i < characters; ++i)
        keyword += pool[pick(random)];
    return keyword;
}

TEST(MatcherReference, PlainSearchFindsEveryCharacterAlignedOccurrence) {
    std::mt19937 random(20240601);
    std::vector<std::string> pool = CharacterPool();
    int compared = 0;
    for (int round = 0; round < 12; ++round) {
        Document document = MakeDocument(random, pool, 3000);
        for (int k = 0; k < 25; ++k) {
            std::string keyword = MakeKeyword(random, document, pool);
            std::vector<int64_t> expected = ReferenceHits(document, keyword);
            CMatcherRig rig(keyword, "j", false);
            ASSERT_TRUE(rig.Prepared());
            EXPECT_EQ(rig.Hits(document.text), expected) << "round " << round << " keyword " << k;
            EXPECT_EQ(rig.Hits(document.text, 1024), expected)
                << "round " << round << " keyword " << k;
            compared += static_cast<int>(expected.size());
        }
    }
    EXPECT_GT(compared, 1000); // the keywords did occur
}

} // namespace
