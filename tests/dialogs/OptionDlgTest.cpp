// The option settings dialog over the program's live Options record and settings file.
#include "dialogs/OptionDlg.h"

#include "DialogDriver.h"
#include "GuiRun.h"
#include "Screenshot.h"
#include "app/CommandIds.h"
#include "core/text/StringTable.h"
#include "dialogs/DialogColours.h"
#include "dialogs/EntryNameDlg.h"
#include "dialogs/MethodEntryPage.h"
#include "dialogs/OptConvPage.h"
#include "dialogs/OptDivePage.h"
#include "dialogs/OptListPage.h"
#include "dialogs/OptMetaCharPage.h"
#include "dialogs/OptStartPage.h"
#include "document/TagDocument.h"
#include "document/ZolvaneProgram.h"
#include "files/DocumentEncoding.h"
#include "results/CFindList.h"
#include "support/FakePorts.h"
#include "support/FileBytes.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/image.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

namespace {

// Stands in for the archive support. Only Zip counts as loaded, which decides the check boxes that
// are enabled on the conversion page, and each work folder handed over is kept in order.
struct RecordingArchives : IOptionArchives {
    bool IsLoaded(int kind) const override { return kind == COptions::akZip; }
    void TakeWorkFolder(const char* folder) override { handed.push_back(folder); }
    std::vector<std::string> handed;
};

class OptionDlgTest : public ::testing::Test {
protected:
    // Returns the program's own record, not a copy, so a test can set values before the dialog
    // opens and see what OK wrote after it.
    COptions& Live() const { return run.app().Program().Options(); }

    // Brings a tab to the front and returns its page. SelectTab answers 1 when the change is
    // allowed and 0 when the current page refuses to be left, so the fields of the current page
    // must hold acceptable values before another page is asked for. Page must be the class that
    // belongs to the tab. If the tab is already active, nothing is switched.
    template <class Page> static Page& PageOn(COptionDlg& dialog, int tab) {
        if (dialog.ActiveTab() != tab) {
            EXPECT_EQ(dialog.SelectTab(tab), 1) << tab;
        }
        return *dynamic_cast<Page*>(dialog.CurrentPage());
    }
    // TabRect holds edges while wxRect wants a size, so a rectangle from 10 to 50 becomes 40 wide.
    static wxRect ToPixels(const TabRect& r) {
        return wxRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
    static wxCheckBox& Check(wxWindow& page, int id) {
        return *wxStaticCast(page.FindWindow(id), wxCheckBox);
    }
    static wxRadioButton& Radio(wxWindow& page, int id) {
        return *wxStaticCast(page.FindWindow(id), wxRadioButton);
    }

    TempDir home;
    GuiRun run{home};
    FakePorts ports;
    RecordingArchives archives;
};

TEST_F(OptionDlgTest, EachPageShowsTheLiveValues) {
    Live().iReadSize = 1500 * 1024 / 10; // 153600 bytes: 150 KB
    Live().OptDispNum = 2;
    Live().iMaxLines = 777;
    Live().Editer = "/usr/bin/gedit";
    Live().optEncoding = ecShiftJis;
    COptionDlg dialog(&run.frame(), Live(), archives);
    RunModal(dialog, [&] {
        auto& dive = PageOn<COptDivePage>(dialog, 0);
        EXPECT_EQ(dive.ReadKb().GetValue(), "150");
        EXPECT_EQ(dive.FileTypes().Page().Names().GetCount(), 3u);
        EXPECT_EQ(dive.FileTypes().Page().Names().GetSelection(), 0);
        auto& list = PageOn<COptListPage>(dialog, 1);
        EXPECT_TRUE(Radio(list, COptListPage::idBytePosition).GetValue());
        // The position box is ticked but cannot be clicked while one of the two position kinds is
        // chosen; only the radio buttons below it can be used.
        EXPECT_FALSE(Check(list, COptListPage::idPosition).IsEnabled());
        EXPECT_TRUE(Check(list, COptListPage::idPosition).GetValue());
        EXPECT_EQ(list.MaxLines().GetValue(), "777");
        auto& start = PageOn<COptStartPage>(dialog, 2);
        EXPECT_EQ(start.Editor().GetValue(), "/usr/bin/gedit");
        EXPECT_EQ(start.JumpParameters().Page().Names().GetString(0), "HIDEMARU.EXE /J");
        EXPECT_TRUE(start.JumpParameters().Page().Names().IsEnabled());
        // The first entry is the current one, so it can move down but not up.
        EXPECT_FALSE(start.JumpParameters().Page().Button(CMethodEntryPage::idUp).IsEnabled());
        EXPECT_TRUE(start.JumpParameters().Page().Button(CMethodEntryPage::idDown).IsEnabled());
        auto& meta = PageOn<COptMetaCharPage>(dialog, 3);
        EXPECT_EQ(meta.Field(CMetaCharSet::mcAnd).GetValue(), "&&");
        auto& conv = PageOn<COptConvPage>(dialog, 4);
        // The enabled state follows IsLoaded of the fake, which answers true for Zip alone.
        EXPECT_FALSE(Check(conv, COptConvPage::idLha).IsEnabled());
        EXPECT_TRUE(Check(conv, COptConvPage::idZip).IsEnabled());
        EXPECT_EQ(conv.WorkPath().GetValue(), wxString::FromUTF8(Live().strFTWorkPath.c_str()));
        // Row 1 of the encoding list stands for ecShiftJis; the test of OK relies on the same row
        // when it selects it.
        EXPECT_EQ(conv.Encoding().GetSelection(), 1);
        EXPECT_EQ(conv.Threads().GetValue(), "0");
    });
}

// The parameter is the index of the tab, so each tab is drawn and reported as a test of its own.
class OptionDlgPageTest : public OptionDlgTest, public ::testing::WithParamInterface<int> {};

TEST_P(OptionDlgPageTest, PageIsDrawnOverTheFrameUnderItsTab) {
    const int tab = GetParam();
    COptionDlg dialog(&run.frame(), Live(), archives);
    RunModal(dialog, [&] {
        dialog.SelectTab(tab);
        PaintNow(dialog);
        // SaveScreenshot answers the path of the PNG it wrote, and the picture is read back from
        // there, so the colours checked are those in the saved file.
        wxImage picture(
            SaveScreenshot(dialog, "dialog-203-" + std::to_string(OptionForm::idDivePage + tab)),
            wxBITMAP_TYPE_PNG);
        ASSERT_TRUE(picture.IsOk());
        // The picture begins at the dialog's outer corner, but the tab geometry counts from the
        // client area. This offset, the border and title bar if there are any, is added to each
        // point before a pixel is read.
        wxPoint origin = dialog.ClientToScreen(wxPoint(0, 0)) - dialog.GetScreenPosition();
        auto colour = [&](int x, int y) {
            x += origin.x;
            y += origin.y;
            return wxColour(picture.GetRed(x, y), picture.GetGreen(x, y), picture.GetBlue(x, y));
        };
        const TabGeometry& tabs = dialog.Geometry();
        // Pixels are read on the top edge of the frame, below the middle of each tab. Under the
        // selected tab the edge is open and shows the dialog's background; under the others the
        // frame's white line runs through.
        int top = tabs.Frame().top;
        for (int i = 0; i < OptionForm::kTabCount; ++i) {
            TabRect outline = tabs.Outline(i, i == tab);
            EXPECT_EQ(colour((outline.left + outline.right) / 2, top),
                      i == tab ? DialogBackground() : *wxWHITE)
                << "tab " << i;
        }
        wxRect page = dialog.CurrentPage()->GetRect();
        EXPECT_TRUE(wxRect(ToPixels(tabs.Frame())).Contains(page)) << "page inside the frame";
    });
}

// Range leaves out its end, so the tabs run from 0 to kTabCount - 1. Both ends must have the same
// type, hence the conversion to int.
INSTANTIATE_TEST_SUITE_P(EveryTab, OptionDlgPageTest,
                         ::testing::Range(0, int{OptionForm::kTabCount}));

// Every page edited through its controls, the entry lists through the entry name dialogs.
TEST_F(OptionDlgTest, OkStoresEveryPageIntoTheLiveRecord) {
    // The folder has to exist, because the conversion page refuses a path that is not there.
    std::filesystem::create_directory(home.path() / "work");
    const std::string work = (home.path() / "work").string();
    COptionDlg dialog(&run.frame(), Live(), archives);
    int answer = RunModal(dialog, [&] {
        auto& dive = PageOn<COptDivePage>(dialog, 0);
        Check(dive, COptDivePage::idSound).SetValue(false);
        Check(dive, COptDivePage::idIcon).SetValue(true);
        // 500 is the largest value the field accepts. The record keeps bytes, so 500 * 1024 =
        // 512000 is expected below.
        dive.ReadKb().SetValue("500");
        // Must be queued before the button is pressed. Press does not return until the entry
        // dialog has closed, so the steps for that dialog can only run inside its own loop.
        WhenModal<CNewEntryDlg>([](CNewEntryDlg& add) {
            add.NameField().SetValue("*.md");
            Press(add.OkButton());
        });
        Press(dive.FileTypes().Page().Button(CMethodEntryPage::idNew));
        auto& list = PageOn<COptListPage>(dialog, 1);
        Check(list, COptListPage::idDir).SetValue(false);
        Radio(list, COptListPage::idBytePosition).SetValue(true);
        list.MaxLines().SetValue("10000");
        auto& start = PageOn<COptStartPage>(dialog, 2);
        Check(start, COptStartPage::idDefTagAuto).SetValue(false);
        start.Editor().SetValue("/usr/bin/vi");
        // The second button of this dialog deletes the entry. The current entry is the first one,
        // so the list should afterwards begin with what was the second.
        WhenModal<CChangeEntryDlg>([](CChangeEntryDlg& remove) { Press(remove.SecondButton()); });
        Press(start.JumpParameters().Page().Button(CMethodEntryPage::idChange));
        auto& meta = PageOn<COptMetaCharPage>(dialog, 3);
        // Replaces the whole set of operator texts at once; the and operator, for one, changes
        // from && to AND.
        Press(*meta.FindWindow(MetaCharForm::idBasicLike));
        auto& conv = PageOn<COptConvPage>(dialog, 4);
        Check(conv, COptConvPage::idZip).SetValue(false);
        Radio(conv, COptConvPage::idSpeed).SetValue(true);
        conv.Encoding().SetSelection(1);
        conv.Threads().SetValue("3");
        conv.WorkPath().SetValue(wxString::FromUTF8(work));
        // Ends the modal loop with wxID_OK, so RunModal finds the dialog no longer modal and
        // leaves that answer as it is.
        Press(*dialog.FindWindow(wxID_OK));
    });
    ASSERT_EQ(answer, wxID_OK);
    EXPECT_TRUE(ports.boxes.empty());
    const COptions& o = Live();
    EXPECT_EQ(o.fSound, 0);
    EXPECT_EQ(o.fIcon, 1);
    EXPECT_EQ(o.iReadSize, 512000);
    // A new entry is added at the end of the list.
    EXPECT_EQ(o.FindFileEnt.back(), "*.md");
    EXPECT_EQ(o.fDir, 0);
    EXPECT_EQ(o.OptDispNum, 2);
    EXPECT_EQ(o.iMaxLines, 10000);
    EXPECT_EQ(o.fDefTagAuto, 0);
    EXPECT_EQ(o.Editer, "/usr/bin/vi");
    EXPECT_EQ(o.ExeParam.front(), "gedit +"); // the first one deleted
    EXPECT_EQ(o.metaChars.GetText(CMetaCharSet::mcAnd), "AND");
    EXPECT_EQ(o.fFTZip, 0);
    EXPECT_EQ(o.optFTRemain, 1);
    EXPECT_EQ(o.optEncoding, ecShiftJis);
    EXPECT_EQ(o.iThreads, 3);
    EXPECT_EQ(o.strFTWorkPath, work.c_str());
}

// Cancel drops the edits, but the archive side has already been told of the new work folder and is
// not given the old one again.
TEST_F(OptionDlgTest, CancelLeavesTheLiveRecordAndTheSettingsFileButNotTheWorkFolderHandedOver) {
    std::filesystem::create_directory(home.path() / "work");
    const std::string work = (home.path() / "work").string();
    const std::string oldWork = Live().strFTWorkPath.c_str();
    // The settings file may not exist yet. In that case the test checks only that cancel did not
    // create it; otherwise the bytes must be the same.
    const bool fileBefore = std::filesystem::exists(run.SettingsFile());
    const std::string bytesBefore = fileBefore ? ReadBytes(run.SettingsFile()) : "";
    COptionDlg dialog(&run.frame(), Live(), archives);
    int answer = RunModal(dialog, [&] {
        PageOn<COptDivePage>(dialog, 0).ReadKb().SetValue("7");
        PageOn<COptListPage>(dialog, 1).MaxLines().SetValue("60");
        auto& conv = PageOn<COptConvPage>(dialog, 4);
        conv.WorkPath().SetValue(wxString::FromUTF8(work));
        // Going back to the first tab leaves the conversion page with the new folder in it, so
        // that page's values have been accepted before cancel is pressed.
        PageOn<COptDivePage>(dialog, 0);
        Press(*dialog.FindWindow(wxID_CANCEL));
    });
    EXPECT_EQ(answer, wxID_CANCEL);
    EXPECT_EQ(Live().iReadSize, 102400);
    EXPECT_EQ(Live().iMaxLines, 5000);
    EXPECT_EQ(Live().strFTWorkPath, oldWork.c_str());
    EXPECT_EQ(std::filesystem::exists(run.SettingsFile()), fileBefore);
    if (fileBefore) {
        EXPECT_EQ(ReadBytes(run.SettingsFile()), bytesBefore);
    }
    // The folder in use comes first and the edited one second. There is no third entry, so cancel
    // hands nothing back.
    EXPECT_EQ(archives.handed, (std::vector<std::string>{oldWork, work}));

    // A second dialog must start from the live record, 102400 / 1024 = 100, and not from the 7
    // typed into the cancelled one.
    COptionDlg again(&run.frame(), Live(), archives);
    RunModal(again, [&] { EXPECT_EQ(PageOn<COptDivePage>(again, 0).ReadKb().GetValue(), "100"); });
}

TEST_F(OptionDlgTest, RefusedFieldsKeepTheUserOnTheirPage) {
    COptionDlg dialog(&run.frame(), Live(), archives);
    RunModal(dialog, [&] {
        auto& dive = PageOn<COptDivePage>(dialog, 0);
        // One more than the upper limit of 500.
        dive.ReadKb().SetValue("501");
        Press(*dialog.FindWindow(wxID_OK));
        EXPECT_TRUE(dialog.IsModal());
        EXPECT_EQ(dialog.SelectTab(1), 0);
        EXPECT_EQ(dialog.ActiveTab(), 0);
        // OK and the attempt to change tabs each check the page, so each of them shows a message
        // box.
        ASSERT_EQ(ports.boxes.size(), 2u);
        EXPECT_EQ(ports.boxes[0].text, "Please enter an integer between 1 and 500.");
        // 1 is the lower limit, so the page now accepts its value and can be left.
        dive.ReadKb().SetValue("1");
        auto& conv = PageOn<COptConvPage>(dialog, 4);
        conv.WorkPath().SetValue("/no/such/folder");
        EXPECT_EQ(dialog.SelectTab(0), 0);
        Press(*dialog.FindWindow(wxID_OK));
        EXPECT_TRUE(dialog.IsModal());
        EXPECT_EQ(dialog.ActiveTab(), 4);
        ASSERT_EQ(ports.boxes.size(), 4u);
        // The wrong folder is refused twice as well, by the tab change and by OK, which makes four
        // boxes; index 3 is the one shown by OK.
        EXPECT_EQ(ports.boxes[3].text, LoadStringText(IDS_PATH_NOT_FOUND));
    });
    // The 1 accepted on the first page never reaches the record, because the dialog is still open
    // when the steps end and is closed without OK.
    EXPECT_EQ(Live().iReadSize, 102400);
}

// The box is disabled, so only its handler can be reached.
TEST_F(OptionDlgTest, PositionBoxClickLetsTheRadioButtonsFollowIt) {
    Live().OptDispNum = 2;
    COptionDlg dialog(&run.frame(), Live(), archives);
    RunModal(dialog, [&] {
        auto& list = PageOn<COptListPage>(dialog, 1);
        // The same event serves both calls. It carries no checked state, so the handler has to
        // take the state from the box, which is why SetValue comes before each call.
        wxCommandEvent click(wxEVT_CHECKBOX, COptListPage::idPosition);
        Check(list, COptListPage::idPosition).SetValue(false);
        list.OnPositionBox(click);
        EXPECT_FALSE(Radio(list, COptListPage::idLineNumber).IsEnabled());
        EXPECT_FALSE(Radio(list, COptListPage::idBytePosition).IsEnabled());
        Check(list, COptListPage::idPosition).SetValue(true);
        list.OnPositionBox(click);
        EXPECT_TRUE(Radio(list, COptListPage::idBytePosition).IsEnabled());
        // The earlier choice is not remembered: byte position was set at first, but ticking the
        // box again chooses line numbers.
        EXPECT_TRUE(Radio(list, COptListPage::idLineNumber).GetValue());
    });
}

TEST_F(OptionDlgTest, EnterInAPageConfirmsAndEscCancels) {
    // Each key closes the dialog, so each needs a new one. The key is sent to a text field, and
    // the key hook event travels up from there to the dialog.
    for (int key : {WXK_RETURN, WXK_ESCAPE}) {
        COptionDlg dialog(&run.frame(), Live(), archives);
        int answer =
            RunModal(dialog, [&] { PressKey(PageOn<COptListPage>(dialog, 1).MaxLines(), key); });
        EXPECT_EQ(answer, key == WXK_RETURN ? wxID_OK : wxID_CANCEL) << key;
    }
}

// The rows of the loaded results follow the confirmed view type at once.
TEST(OptionCommand, ConfirmsIntoTheProgramsRecordAndRebuildsTheRows) {
    TempDir home;
    // A tag file is loaded at the start, so that the list has folder and file rows to lose.
    GuiRun run{home, {MakeTagFile(home, "検索")}};
    FakePorts ports;
    CFindList& results = run.app().Program().Document().List();
    const int treeRows = results.ListBox().GetCount();
    // Queued before the command runs, because RunCommand returns only after the modal dialog it
    // opens has been closed.
    WhenModal<COptionDlg>([](COptionDlg& dialog) {
        dialog.SelectTab(1);
        // With neither folders nor files shown, the tree becomes a plain list. No click events are
        // needed, since OK reads the boxes themselves.
        for (int id : {COptListPage::idDir, COptListPage::idFile})
            wxStaticCast(dialog.CurrentPage()->FindWindow(id), wxCheckBox)->SetValue(false);
        Press(*dialog.FindWindow(wxID_OK));
    });
    run.app().RunCommand(Cmd::OptionSettings);
    EXPECT_EQ(run.app().Program().Options().fDir, 0);
    EXPECT_EQ(run.app().Program().Options().fFile, 0);
    EXPECT_LT(results.ListBox().GetCount(), treeRows) << "the list view has no folder or file rows";
}

} // namespace
