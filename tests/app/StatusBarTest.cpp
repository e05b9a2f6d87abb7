// The status bar's panes: pane 0 has the room its text needs at the default width and keeps
// some at the smallest width; the keyword pane takes what is left up to its own width.
#include "GuiRun.h"
#include "Screenshot.h"
#include "core/text/StringTable.h"
#include "dialogs/WxText.h"
#include "support/Sjis.h"

#include <gtest/gtest.h>
#include <wx/statusbr.h>

namespace {

class StatusBar : public testing::Test {
protected:
    StatusBar() : run_(home_, {}, "[FindOption]\nfDefTagAuto=0\n") {}

    wxStatusBar& Bar() { return *run_.frame().GetStatusBar(); }
    wxRect Field(int pane) {
        wxRect rect;
        EXPECT_TRUE(Bar().GetFieldRect(pane, rect));
        return rect;
    }
    // The end report and the keyword of a dive.
    void ShowEndReport(const std::string& keyword) {
        std::string report = LoadStringText(IDS_DIVE_DONE);
        report += ": 2 paths - 3 files - 4 lines Found";
        run_.frame().SetPaneText(report.c_str(), 0);
        run_.frame().SetPaneText(Sjis(keyword).c_str(), 5);
        run_.Settle();
    }

    TempDir home_;
    GuiRun run_;
};

} // namespace

TEST_F(StatusBar, TheEndReportAndTheKeywordFitAtTheDefaultWidth) {
    ASSERT_EQ(run_.frame().GetSize().x, 520);
    ShowEndReport("検索");
    run_.WaitForPaint(Bar());
    EXPECT_FALSE(Bar().GetField(0).IsEllipsized());
    EXPECT_FALSE(Bar().GetField(5).IsEllipsized());
    SaveScreenshot(run_.frame(), "status-bar-520");
}

// A long prompt takes the keyword pane's room but for the keyword's first characters; the
// idle text leaves the whole keyword shown.
TEST_F(StatusBar, APromptTakesTheKeywordPanesRoom) {
    run_.frame().SetPaneText(Sjis("キーワードの一覧").c_str(), 5);
    run_.frame().DoGiveHelp(FromCp932(LoadStringText(57604)), true);
    run_.Settle();
    run_.WaitForPaint(Bar());
    EXPECT_FALSE(Bar().GetField(0).IsEllipsized());
    EXPECT_TRUE(Bar().GetField(5).IsEllipsized());
    SaveScreenshot(run_.frame(), "status-bar-prompt");
    run_.frame().DoGiveHelp("", false);
    run_.Settle();
    run_.WaitForPaint(Bar());
    EXPECT_FALSE(Bar().GetField(0).IsEllipsized());
    EXPECT_FALSE(Bar().GetField(5).IsEllipsized());
}

TEST_F(StatusBar, PaneZeroKeepsTheEndReportsWordAtTheSmallestWidth) {
    run_.frame().SetSize(wxSize(100, 300));
    run_.frame().SetPaneText(LoadStringText(IDS_NOT_FOUND), 0);
    run_.frame().SetPaneText("123456", 4);
    run_.Settle();
    EXPECT_GT(run_.frame().GetSize().x, 100);
    run_.WaitForPaint(Bar());
    for (int pane = 0; pane < 5; ++pane)
        EXPECT_FALSE(Bar().GetField(pane).IsEllipsized()) << pane;
    for (int pane = 1; pane < 6; ++pane)
        EXPECT_GT(Field(pane).x, Field(pane - 1).GetRight()) << pane;
    SaveScreenshot(run_.frame(), "status-bar-smallest");
}
