/*
 * Covers the helper rules of the find dialog, called as static functions on plain lists and texts.
 * They decide which items a drop-down offers, which item a written text shows, how long a keyword
 * may be and how a chosen area enters its list. No form object or window is needed.
 */
#include "forms/FindForm.h"

#include "core/keyword/MetaCharSet.h"
#include "document/MetaStrArray.h"
#include "support/Sjis.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> Texts(const FindForm::Items& items) {
    std::vector<std::string> texts;
    for (const CDString& item : items)
        texts.emplace_back(item.c_str());
    return texts;
}

// Empty slots are skipped instead of ending the list, so entries after a gap still appear. Index
// 20 is the highest one used.
TEST(FindFormTest, HistoriesOfferTheirUsedSlotsInOrder) {
    FindSpec::History history;
    history[0] = "newest";
    history[1] = "older";
    history[5] = "gap before me";
    history[20] = "last slot";
    EXPECT_EQ(Texts(FindForm::HistoryItems(history)),
              (std::vector<std::string>{"newest", "older", "gap before me", "last slot"}));
    EXPECT_TRUE(FindForm::HistoryItems(FindSpec::History{}).empty());
}

// The first match in list order wins, so "ap" shows "Apple pie" and not "apricot". An empty text
// begins every item and shows the first, and a text without a match is shown as written.
TEST(FindFormTest, AWrittenTextShowsTheFirstItemBeginningWithItIgnoringCase) {
    FindForm::Items items{"Apple pie", "apricot", "banana", Sjis("検索ａ").c_str()};
    struct Case {
        std::string written, shown;
    } cases[] = {
        {"ap", "Apple pie"},
        {"APR", "apricot"},
        {"b", "banana"},
        {"cherry", "cherry"},
        {"", "Apple pie"},
        {Sjis("検索Ａ"), Sjis("検索ａ")}, // full-width letters fold too
        {"apple pie!", "apple pie!"},     // longer than every item
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(FindForm::ShownText(items, c.written.c_str()).c_str()), c.shown)
            << c.written;
    EXPECT_EQ(FindForm::FirstItemBeginningWith({}, "x"), -1);
}

// Only the entry's name is used, and each block character is doubled: "{" and "}" turn os into
// {{os}}.
TEST(FindFormTest, RegisteredKeywordsBecomeReferencesInTheCurrentBlockCharacters) {
    CMetaStrArray keywords{std::string()};
    keywords.entries = {{"company", "x"}, {"os", "y"}};
    CMetaCharSet metaChars;
    EXPECT_EQ(Texts(FindForm::ReferenceItems(keywords, metaChars)),
              (std::vector<std::string>{"[[company]]", "[[os]]"}));
    metaChars.SetText(CMetaCharSet::mcBlockOpen, "{");
    metaChars.SetText(CMetaCharSet::mcBlockClose, "}");
    EXPECT_EQ(Texts(FindForm::ReferenceItems(keywords, metaChars)),
              (std::vector<std::string>{"{{company}}", "{{os}}"}));
}

// The limit is 255 bytes, not characters. 127 two-byte characters make 254 bytes, so one more "a"
// fits at 255, while one more two-byte character makes 256 and is refused.
TEST(FindFormTest, KeywordLimitCountsCp932Bytes) {
    std::string kanji = Sjis("検");                                           // two bytes
    CDString fits(std::string(127, 'a').append(kanji + kanji + "b").c_str()); // 127 + 4 + 1 = 132
    EXPECT_TRUE(FindForm::KeywordFits(fits));
    std::string limit;
    for (int i = 0; i < 127; ++i)
        limit += kanji; // 254 bytes
    EXPECT_TRUE(FindForm::KeywordFits(CDString((limit + "a").c_str())));
    EXPECT_FALSE(FindForm::KeywordFits(CDString((limit + kanji).c_str())));
    EXPECT_EQ(FindForm::TooLongMessage(255), "Please enter no more than 255 characters.");
}

TEST(FindFormTest, CheckStatesOutsideZeroToTwoAreWrittenAsZero) {
    for (auto [given, written] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}, {100, 0}})
        EXPECT_EQ(FindForm::CheckState(given), written) << given;
}

TEST(FindFormTest, AChosenAreaGoesFirstAndTheListKeepsTwentyOneItems) {
    FindForm::Items areas;
    for (int i = 0; i < 21; ++i)
        areas.push_back(CDString(("/area" + std::to_string(i) + "/").c_str()));
    // The front insertion moves the old /area2/ from index 2 to 3 and pushes /area20/ off the end,
    // which leaves /area19/ last.
    FindForm::InsertChosenArea(areas, "/area2/"); // already third: it shows twice
    ASSERT_EQ(areas.size(), 21u);
    EXPECT_STREQ(areas[0].c_str(), "/area2/");
    EXPECT_STREQ(areas[3].c_str(), "/area2/");
    EXPECT_STREQ(areas[20].c_str(), "/area19/");
}

} // namespace
