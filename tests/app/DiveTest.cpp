// A dive run from idle time in the window: the message pump's answers, Esc and closing.
#include "GuiRun.h"
#include "InjectingPump.h"
#include "app/CommandIds.h"
#include "app/DiveFlag.h"
#include "app/ResultRows.h"
#include "document/TagDocument.h"
#include "document/ZolvaneProgram.h"
#include "platform/PathRules.h"
#include "results/CFindList.h"
#include "search/FindSpec.h"
#include "support/Sjis.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <wx/uiaction.h>

namespace {

class GuiDive : public testing::Test {
protected:
    explicit GuiDive(const std::vector<std::string>& args = {})
        : run_(home_, args, "[FindOption]\nfDefTagAuto=0\nfIcon=0\n") {
        for (int i = 0; i < 20; ++i)
            tree_.Write("docs/" + std::to_string(i) + ".txt", Sjis("検索の行\n"));
    }

    // The dive command with the find settings confirmed; the dive runs at the next idle time.
    void RequestDive(const std::string& keyword = "検索") {
        FindSpec& findSpec = run_.app().Program().FindSettings();
        std::string area;
        // The dive walks a folder path that ends with its separator.
        ASSERT_TRUE(DiskPathToProgram((tree_.str() + "/").c_str(), area));
        findSpec.strKeyword = Sjis(keyword).c_str();
        findSpec.strFileType = "*.*";
        findSpec.strArea = area.c_str();
        findSpec.fNoKeyword = 0;
        findSpec.fMetaChars = 0;
        ASSERT_EQ(findSpec.PrepareSpec(), 1);
        run_.app().StartConfirmedDive();
    }

    // The pointer over the window gives it the keyboard on a display without window manager.
    void PointAtWindow() {
        input_.MouseMove(run_.frame().GetScreenRect().GetPosition() + wxPoint(200, 200));
    }
    void PressEscape() {
        PointAtWindow();
        input_.Char(WXK_ESCAPE);
    }
    int Files() { return run_.app().Program().Document().List().nFiles; }
    // Panes 1 to 4: paths, files, lines, scanned.
    std::vector<std::string> Counters() {
        std::vector<std::string> counters;
        for (int pane = 1; pane <= 4; ++pane)
            counters.push_back(run_.frame().PaneText(pane).utf8_string());
        return counters;
    }

    TempDir home_, tree_;
    GuiRun run_;
    wxUIActionSimulator input_;
};

struct EarlierTagFile {
    TempDir tagRoot_;
    std::string tagFile_ = MakeTagFile(tagRoot_, "検索");
};

// The window started on the tag file of an earlier dive (2 paths, 3 files, 4 lines), which
// is thereby the first entry of the recent file list.
class GuiDiveAfterATagFile : public EarlierTagFile, public GuiDive {
protected:
    GuiDiveAfterATagFile() : GuiDive({tagFile_}) {}
};

} // namespace

TEST_F(GuiDive, RunsFromIdleTimeToItsEnd) {
    RequestDive();
    EXPECT_TRUE(run_.frame().StateOf(Cmd::StopDive).enabled);
    run_.Settle();
    EXPECT_FALSE(bDiving);
    EXPECT_EQ(Files(), 20);
    EXPECT_GT(run_.app().Rows()->GetCount(), 20);
    EXPECT_FALSE(run_.frame().StateOf(Cmd::StopDive).enabled);
}

TEST_F(GuiDive, EscapeAnswersEscapeAndStopsTheDive) {
    InjectingPump pump(Pump(), [this] { PressEscape(); });
    ScopedPorts recording(FrontEndPorts{.pump = &pump});
    RequestDive();
    run_.Settle();
    EXPECT_FALSE(bDiving);
    ASSERT_FALSE(pump.answers.empty());
    EXPECT_EQ(pump.answers.back(), PumpEvent::Escape);
    EXPECT_LT(Files(), 20);
}

// A close request before the dive's first step waits for it; the dive drops it and goes on.
TEST_F(GuiDive, CloseDuringADiveIsDroppedAndAfterTheDiveTheWindowCloses) {
    InjectingPump pump(Pump(), nullptr);
    ScopedPorts recording(FrontEndPorts{.pump = &pump});
    RequestDive();
    EXPECT_FALSE(run_.Close());
    run_.Settle();
    ASSERT_NE(run_.app().Frame(), nullptr);
    ASSERT_FALSE(pump.answers.empty());
    EXPECT_EQ(pump.answers.front(), PumpEvent::Close);
    EXPECT_EQ(Files(), 20);
    EXPECT_TRUE(run_.Close());
}

// The refused close says why in pane 0 for the rest of the dive; the end report follows.
TEST_F(GuiDive, ARefusedCloseIsNamedInPaneZeroUntilTheDiveEnds) {
    std::string shown;
    InjectingPump pump(
        Pump(),
        [this, &shown] {
            EXPECT_FALSE(run_.Close());
            run_.frame().SetPaneText("/a/file.txt", 0); // the next file the dive reads
            shown = run_.frame().PaneText(0).utf8_string();
        },
        2, InjectingPump::noWait);
    ScopedPorts recording(FrontEndPorts{.pump = &pump});
    RequestDive();
    run_.Settle();
    EXPECT_EQ(shown, "ﾀﾞｲﾋﾞﾝｸﾞ中は終了できません [Esc]で中止");
    ASSERT_NE(run_.app().Frame(), nullptr);
    EXPECT_EQ(Files(), 20);
    EXPECT_EQ(run_.frame().PaneText(0).utf8_string().find("検索終了"), 0u);
}

TEST_F(GuiDive, OtherEventsAreDispatchedAndTheDiveGoesOn) {
    InjectingPump pump(Pump(), [this] { PointAtWindow(); });
    ScopedPorts recording(FrontEndPorts{.pump = &pump});
    RequestDive();
    run_.Settle();
    ASSERT_FALSE(pump.answers.empty());
    EXPECT_EQ(pump.answers.front(), PumpEvent::Other);
    EXPECT_EQ(Files(), 20);
}

TEST_F(GuiDive, NewestRowStaysInViewAndTheCountersShowTheEnd) {
    RequestDive();
    run_.Settle();
    CResultRows& rows = *run_.app().Rows();
    ASSERT_GT(static_cast<size_t>(rows.GetCount()),
              rows.GetVisibleRowsEnd() - rows.GetVisibleRowsBegin());
    EXPECT_EQ(rows.GetVisibleRowsEnd(), static_cast<size_t>(rows.GetCount()));
    EXPECT_EQ(run_.frame().PaneText(2), "  20");  // files, "%4d"
    EXPECT_EQ(run_.frame().PaneText(3), "   20"); // lines, "%5d"
}

// Once a row is selected the list stops following the newest row. A document's rows come
// when it has been searched: the selection is made during the second document.
TEST_F(GuiDive, ListStopsFollowingOnceARowIsSelected) {
    CResultRows* rows = run_.app().Rows();
    int topWhenSelected = -1;
    InjectingPump pump(
        Pump(),
        [rows, &topWhenSelected] {
            rows->SetCurSel(0);
            topWhenSelected = rows->GetTopIndex();
        },
        8, InjectingPump::noWait);
    ScopedPorts recording(FrontEndPorts{.pump = &pump});
    RequestDive();
    run_.Settle();
    EXPECT_EQ(rows->GetCurSel(), 0);
    EXPECT_EQ(rows->GetTopIndex(), topWhenSelected);
    EXPECT_LT(rows->GetVisibleRowsEnd(), static_cast<size_t>(rows->GetCount()));
    EXPECT_EQ(Files(), 20);
}

// The recent file list opens a tag file as the open command does: not while a dive fills
// the list.
TEST_F(GuiDiveAfterATagFile, ARecentTagFileIsRefusedDuringADive) {
    ASSERT_EQ(run_.app().RecentFiles().Count(), 1);
    bool enabledDuringTheDive = true;
    InjectingPump pump(
        Pump(),
        [&] {
            enabledDuringTheDive = run_.frame().StateOf(Cmd::RecentFirst).enabled;
            wxCommandEvent choice(wxEVT_MENU, WxIdOf(Cmd::RecentFirst));
            run_.frame().ProcessWindowEvent(choice);
        },
        3, InjectingPump::noWait);
    ScopedPorts recording(FrontEndPorts{.pump = &pump});
    RequestDive();
    run_.Settle();
    EXPECT_FALSE(enabledDuringTheDive);
    EXPECT_EQ(Files(), 20);
    for (const std::string& row : ShownRows(run_.app()))
        EXPECT_EQ(row.find("main.c"), std::string::npos) << row;
    EXPECT_EQ(Counters()[1], "  20");
    EXPECT_TRUE(run_.frame().StateOf(Cmd::RecentFirst).enabled);
}

TEST_F(GuiDiveAfterATagFile, ADiveThatFindsNothingShowsZeroCounters) {
    EXPECT_EQ(Counters(), (std::vector<std::string>{"  2", "   3", "    4", "     4"}));
    RequestDive("見当たらない語");
    run_.Settle();
    EXPECT_EQ(Counters(), (std::vector<std::string>{"  0", "   0", "    0", "    20"}));
    EXPECT_NE(run_.frame().PaneText(0).utf8_string().find("0 paths - 0 files - 0 lines"),
              std::string::npos);
}

TEST_F(GuiDiveAfterATagFile, ADamagedTagFileLeavesZeroCounters) {
    std::filesystem::resize_file(tagFile_, std::filesystem::file_size(tagFile_) / 2);
    RecordedBoxes box;
    ScopedPorts recording(FrontEndPorts{.box = &box});
    run_.app().RunCommand(Cmd::RecentFirst);
    run_.Settle();
    EXPECT_EQ(box.texts.size(), 1u);
    EXPECT_EQ(run_.app().Rows()->GetCount(), 0);
    EXPECT_EQ(Counters(), (std::vector<std::string>{"  0", "   0", "    0", "     0"}));
}
