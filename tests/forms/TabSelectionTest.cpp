/*
 * Checks tab switching without real pages by recording the calls a switch makes. The old page is
 * stored, then the new one is built, the tabs are redrawn and the page is loaded; a refused store
 * ends the switch after that first call.
 */
#include "forms/TabSelection.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class RecordingPages : public ITabPages {
public:
    int Exchange(int save) override {
        calls.push_back(save ? "store" : "load");
        return save ? storeAnswer : 1;
    }
    void ReplacePage(int pageId) override { calls.push_back("page " + std::to_string(pageId)); }
    void InvalidateTabs() override { calls.push_back("invalidate"); }

    int storeAnswer = 1;
    std::vector<std::string> calls;
};

TEST(TabSelectionTest, SwitchStoresThenBuildsAndLoadsTheNextPage) {
    TabSelection tabs(204, 5);
    RecordingPages pages;
    EXPECT_EQ(tabs.SelectTab(3, pages), 1);
    // Page ids count up from the first one: 204 + 3 = 207. The load comes last because it needs
    // the new page in place.
    EXPECT_EQ(pages.calls, (std::vector<std::string>{"store", "page 207", "invalidate", "load"}));
    EXPECT_EQ(tabs.CurrentTab(), 3);
    EXPECT_EQ(tabs.CurrentPageId(), 207);
}

TEST(TabSelectionTest, NoSwitchTouchesNothing) {
    // One index on either side of the five tabs, and the tab already shown.
    for (int index : {-1, 0, 5}) {
        TabSelection tabs(204, 5);
        RecordingPages pages;
        EXPECT_EQ(tabs.SelectTab(index, pages), 0) << index;
        EXPECT_TRUE(pages.calls.empty()) << index;
        EXPECT_EQ(tabs.CurrentTab(), 0);
    }
}

TEST(TabSelectionTest, APageThatRefusesToStoreStaysShown) {
    TabSelection tabs(215, 2);
    RecordingPages pages;
    pages.storeAnswer = 0;
    EXPECT_EQ(tabs.SelectTab(1, pages), 0);
    EXPECT_EQ(pages.calls, (std::vector<std::string>{"store"}));
    EXPECT_EQ(tabs.CurrentPageId(), 215);
}

} // namespace
