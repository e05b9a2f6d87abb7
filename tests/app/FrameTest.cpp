// The main window's menu, toolbar, status panes and keys.
#include "GuiRun.h"
#include "app/CommandIds.h"
#include "app/DiveFlag.h"
#include "app/RecentFiles.h"
#include "app/ToolbarImages.h"
#include "dialogs/FindLogDlg.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

namespace {

// Sends commands, texts and hand-made key events to a real main window and reads the result back
// from its menu bar, toolbar and panes. Menu items and tools carry wx ids, so command numbers pass
// through WxIdOf on the way in and CommandOfWxId on the way out. A key that opens a modal dialog
// blocks until that dialog ends, so whatever is to close it must be queued before the key is sent.
// The fixture starts without a document; the last test starts its own program on a tag file.
class Frame : public testing::Test {
protected:
    Frame() : run_(home_, {}, "[FindOption]\nfDefTagAuto=0\n") {}
    CMainFrame& frame() { return run_.frame(); }
    // Null when no menu holds the command, which the tests use to check that an item is absent.
    wxMenuItem* Item(int command) { return frame().GetMenuBar()->FindItem(WxIdOf(command)); }

    // Ctrl+O opens the option settings: the dialog is closed as soon as its loop runs.
    static void CloseTheDialogAKeyOpens() {
        // CallAfter only queues the call; the dialog's modal loop then runs it. With no modal
        // dialog open it does nothing.
        wxTheApp->CallAfter([] {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* dialog = wxDynamicCast(window, wxDialog); dialog && dialog->IsModal())
                    dialog->EndModal(wxID_CANCEL);
        });
    }

    // Must stay above run_, whose construction uses it.
    TempDir home_;
    GuiRun run_;
};

} // namespace

TEST_F(Frame, MenuLabelsShowMnemonicsAndShortcutTexts) {
    struct Case {
        int command;
        const char* label;
    } cases[] = {
        {Cmd::FileOpen, "開く(&Oﾋ)...\tCtrl+O"},
        {Cmd::OptionSettings, "ｵﾌﾟｼｮﾝ設定(&Oｵ)...\tCtrl+O"},
        {Cmd::StopDive, "ﾀﾞｲﾋﾞﾝｸﾞ中止(&Tﾁ)\tEsc"},
        {Cmd::DragServer, "ﾄﾞﾗｯｸﾞ&&ﾄﾞﾛｯﾌﾟ･ｻｰﾊﾞｰ(&Dﾄ)"},
        {Cmd::RecentFirst, "最新のファイル"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(Item(c.command), nullptr) << c.label;
        EXPECT_EQ(Item(c.command)->GetItemLabel(), wxString::FromUTF8(c.label));
    }
    EXPECT_EQ(frame().GetMenuBar()->GetMenuLabel(0), wxString::FromUTF8("ﾌｧｲﾙ(&Fﾌ)"));
    EXPECT_EQ(Item(Cmd::FileOpen)->GetHelp(), wxString::FromUTF8("保存されているﾀｸﾞﾌｧｲﾙを開く"));
}

TEST_F(Frame, RecentFilesTakeThePlaceOfTheGrayedPlaceholder) {
    run_.Settle();
    // Runs the update handlers now, since these set the enabled state read on the next line.
    frame().UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_FALSE(Item(Cmd::RecentFirst)->IsEnabled());
    // Newest first, and adding a known path moves it instead of repeating it. After four adds the
    // order is 4, 3, 2, 1; adding 1 again gives 1, 4, 3, 2; adding 5&6 gives 5&6, 1, 4, 3, so 2 is
    // no longer among the four shown.
    CRecentFiles recent(kRecentFiles);
    for (const char* path :
         {"/a/1.tax", "/a/2.tax", "/a/3.tax", "/a/4.tax", "/a/1.tax", "/a/5&6.tax"})
        recent.Add(path);
    frame().ShowRecentFiles(recent);
    // The single & marks the digit as the mnemonic; the one in the path is doubled so that the
    // menu shows it as a character.
    EXPECT_EQ(Item(Cmd::RecentFirst)->GetItemLabel(), "&1 /a/5&&6.tax");
    EXPECT_EQ(Item(Cmd::RecentLast)->GetItemLabel(), "&4 /a/3.tax");
    // Always index 0, because each removal moves the rest up by one.
    recent.Remove(0);
    recent.Remove(0);
    recent.Remove(0);
    recent.Remove(0);
    frame().ShowRecentFiles(recent);
    EXPECT_EQ(Item(Cmd::RecentFirst)->GetItemLabel(), wxString::FromUTF8("最新のファイル"));
    // The first item stays to carry the placeholder; the ones after it are taken out of the menu,
    // not just grayed.
    EXPECT_EQ(Item(Cmd::RecentFirst + 1), nullptr);
}

TEST_F(Frame, ToolbarHasElevenButtonsInOrderWithPrompts) {
    wxToolBarBase* bar = frame().GetToolBar();
    std::vector<int> ids;
    for (size_t i = 0; i < bar->GetToolsCount(); ++i) {
        const wxToolBarToolBase* tool = bar->GetToolByPos(static_cast<int>(i));
        // Separators count as tools in GetToolsCount but have no command, prompt or picture to
        // check.
        if (tool->IsSeparator())
            continue;
        ids.push_back(CommandOfWxId(tool->GetId()));
        EXPECT_FALSE(tool->GetShortHelp().empty()) << tool->GetId();
        EXPECT_EQ(tool->GetNormalBitmap().GetSize(), wxSize(kToolImageSide, kToolImageSide));
    }
    EXPECT_EQ(ids, (std::vector<int>{Cmd::AlwaysOnTop, Cmd::FileOpen, Cmd::Dive, Cmd::StopDive,
                                     Cmd::ClearSelection, Cmd::OpenInEditor, Cmd::FoldToPaths,
                                     Cmd::FoldToFiles, Cmd::OptionSettings, Cmd::HelpIndex,
                                     Cmd::ExitByPost}));
}

TEST_F(Frame, PanesTakeTextsAndNullClearsTheCounters) {
    for (int pane = 0; pane < 6; ++pane)
        frame().SetPaneText("12", pane);
    // A null text for pane 0 empties panes 1 to 5 and leaves pane 0 itself alone. All six were
    // filled first so that the difference shows.
    frame().SetPaneText(nullptr, 0);
    EXPECT_EQ(frame().PaneText(0), "12");
    for (int pane = 1; pane < 6; ++pane)
        EXPECT_EQ(frame().PaneText(pane), "") << pane;
}

TEST_F(Frame, EndedPromptLeavesTheIdleText) {
    frame().DoGiveHelp(wxString::FromUTF8("ﾌｧｲﾙ検索します"), true);
    EXPECT_EQ(frame().PaneText(0), wxString::FromUTF8("ﾌｧｲﾙ検索します"));
    frame().DoGiveHelp("", false);
    EXPECT_EQ(frame().PaneText(0), wxString::FromUTF8("ﾚﾃﾞｨ"));
}

// The frame takes the keys the labels show, so no menu accelerator acts on them.
TEST_F(Frame, OnlyTheBoundKeysAreTaken) {
    struct Case {
        int modifiers;
        int key;
        bool taken;
    } cases[] = {
        {wxMOD_CONTROL, 'S', true}, {wxMOD_CONTROL, 'K', true},    {wxMOD_CONTROL, 'O', true},
        {wxMOD_CONTROL, 'F', true}, {wxMOD_NONE, WXK_F1, true},    {wxMOD_NONE, WXK_ESCAPE, true},
        {wxMOD_NONE, 'A', false},   {wxMOD_NONE, WXK_DOWN, false},
    };
    // With a dive requested the bound commands are disabled, so no dialog opens; the frame
    // still takes their keys.
    bDiving = true;
    for (const Case& c : cases) {
        CloseTheDialogAKeyOpens();
        wxKeyEvent key(wxEVT_CHAR_HOOK);
        key.m_keyCode = c.key;
        key.m_controlDown = c.modifiers == wxMOD_CONTROL;
        frame().ProcessWindowEvent(key);
        // A new event starts out unskipped, so a key counts as left alone only if a handler called
        // Skip on it.
        EXPECT_EQ(!key.GetSkipped(), c.taken) << c.key;
    }
    // The flag is global and would otherwise still be set for the tests that follow.
    bDiving = false;
    EXPECT_TRUE(run_.app().DocumentPath().empty()); // Ctrl+S saved nothing
}

TEST(FrameKeys, CtrlSSavesTheTagFileAndCtrlKShowsTheSearchLog) {
    TempDir home, root;
    std::string tagFile = MakeTagFile(root, "検索");
    GuiRun run(home, {tagFile}, "[FindOption]\nfDefTagAuto=0\n");
    ASSERT_EQ(run.app().DocumentPath(), tagFile);
    // With the file gone, its presence after Ctrl+S proves that the key wrote it.
    std::filesystem::remove(tagFile);
    auto press = [&run](int key) {
        wxKeyEvent event(wxEVT_CHAR_HOOK);
        event.m_keyCode = key;
        event.m_controlDown = true;
        run.frame().ProcessWindowEvent(event);
    };
    press('S');
    EXPECT_TRUE(std::filesystem::exists(tagFile));
    bool logShown = false;
    // Queued before the press, since press('K') returns only once the log's modal loop has ended.
    // That also keeps logShown alive for as long as the call can use it.
    wxTheApp->CallAfter([&logShown] {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* log = dynamic_cast<CFindLogDlg*>(window); log && log->IsModal()) {
                logShown = true;
                log->EndModal(wxID_CANCEL);
            }
    });
    press('K');
    EXPECT_TRUE(logShown);
}
