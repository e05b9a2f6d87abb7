// The keyword entry dialog on the screen: both pages, the single-page mode of the command,
// the entry dialogs, and OK against Cancel on the program's registered keywords.
#include "dialogs/KeywordDlg.h"

#include "DialogDriver.h"
#include "GuiRun.h"
#include "ScreenPixels.h"
#include "Screenshot.h"
#include "app/CommandIds.h"
#include "core/text/StringTable.h"
#include "dialogs/KeywordEntryDlg.h"
#include "dialogs/KeywordListPage.h"
#include "dialogs/KeywordPages.h"
#include "dialogs/WxText.h"
#include "document/MetaStrArray.h"
#include "document/ZolvaneProgram.h"
#include "support/FakePorts.h"

#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

std::string Utf8(const wxString& text) {
    return text.utf8_string();
}

// The program starts on registered keywords of the test's own.
const TempDir& WithKeywords(const TempDir& home) {
    // The order matters to the tests: fruit is entry 0 and red is entry 1.
    home.Write("METASTR.INI", "[MetaString]\nfruit=apple || pear\nred=[[fruit]] && cherry\n");
    // Handing the folder back lets the write sit inside the initialiser of run, so the file is
    // there before the program starts.
    return home;
}

class KeywordDlgTest : public ::testing::Test {
protected:
    CMetaStrArray& Store() const { return run.app().Program().Keywords(); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const CMetaStrEntry& entry : Store().entries)
            names.push_back(entry.name.c_str());
        return names;
    }
    // The cast is unchecked and Page() gives the page now showing, so call this only while the
    // first tab is active.
    static CKeywordPage& KeywordPage(CKeywordDlg& dialog) {
        return static_cast<CKeywordPage&>(dialog.Page());
    }
    // Only after a click on the second tab in two-page mode; in single-page mode that click
    // changes nothing and the cast would be wrong.
    static CInputHelperPage& HelperPage(CKeywordDlg& dialog) {
        return static_cast<CInputHelperPage&>(dialog.Page());
    }
    static void Selection(wxTextCtrl& field, long& from, long& to) {
        field.GetSelection(&from, &to);
    }
    // The screen's dark pixels inside the outline of tab `index`, its strokes left out.
    static int DarkPixelsInTab(CKeywordDlg& dialog, int index) {
        TabRect tab = dialog.Geometry().Outline(index, false);
        // Three pixels are cut from each side, hence the 6 taken off width and height: a tab 60
        // wide is sampled over 54.
        wxPoint corner = dialog.ClientToScreen(wxPoint(tab.left + 3, tab.top + 3));
        int width = tab.right - tab.left - 6, height = tab.bottom - tab.top - 6;
        std::vector<std::uint8_t> rgb = ReadScreenPixels(corner.x, corner.y, width, height);
        EXPECT_EQ(rgb.size(), static_cast<std::size_t>(width * height * 3));
        int dark = 0;
        // A pixel counts when all three channels are below 96, so (90, 90, 100) does not; each
        // true adds 1.
        for (std::size_t i = 0; i + 2 < rgb.size(); i += 3)
            dark += rgb[i] < 96 && rgb[i + 1] < 96 && rgb[i + 2] < 96;
        return dark;
    }

    TempDir home;
    // Must follow home, which its initialiser writes to.
    GuiRun run{WithKeywords(home)};
    FakePorts ports;
};

TEST_F(KeywordDlgTest, ReferenceAndHelperButtonsEditTheKeywordThatOkHandsBack) {
    CDString keyword = "kiwi";
    CKeywordDlg dialog(&run.frame(), keyword, Store(), false);
    int answer = RunModal(dialog, [&] {
        CKeywordPage& page = KeywordPage(dialog);
        EXPECT_EQ(Utf8(page.ListPage().Lines().GetString(0)), "fruit = apple || pear");
        long from = -1, to = -1;
        Selection(page.KeywordField(), from, to);
        EXPECT_EQ(from, 0);
        EXPECT_EQ(to, 4);
        // The dialog opens with the whole keyword selected; the caret at 4 makes the reference go
        // in after "kiwi" and not in place of it.
        page.KeywordField().SetSelection(4, 4);
        Press(*page.FindWindow(CKeywordFieldPage::idInsert));
        EXPECT_EQ(Utf8(page.KeywordField().GetValue()), "kiwi[[fruit]]");
        PaintNow(dialog);
        SaveScreenshot(dialog, "keyword-220-list");

        ClickTab(dialog, 1);
        CInputHelperPage& helper = HelperPage(dialog);
        // Confirms which page the unchecked cast gave before its controls are used.
        ASSERT_EQ(helper.TemplateId(), KeywordEntryForm::idInputHelperPage);
        Press(*helper.FindWindow(389));
        EXPECT_EQ(Utf8(helper.KeywordField().GetValue()), "kiwi[[fruit]]"); // switch off: help only
        EXPECT_EQ(helper.Help().GetLabelText(), FromCp932(LoadStringText(602)));
        helper.InsertSwitch().SetValue(true);
        // SetValue on a wxCheckBox sends no event, so the click is sent by hand to make the page
        // react to the switch.
        wxCommandEvent checked(wxEVT_CHECKBOX, CKeywordFieldPage::idInsert);
        checked.SetEventObject(&helper.InsertSwitch());
        helper.InsertSwitch().ProcessWindowEvent(checked);
        Selection(helper.KeywordField(), from, to);
        EXPECT_EQ(from, 13); // the whole keyword was selected: now a caret at its end
        EXPECT_EQ(to, 13);
        // The same button as before now inserts at the caret: 13 characters become 17 with " && ",
        // its spaces included.
        Press(*helper.FindWindow(389));
        EXPECT_EQ(Utf8(helper.KeywordField().GetValue()), "kiwi[[fruit]] && ");
        PaintNow(dialog);
        SaveScreenshot(dialog, "keyword-220-helper");
        Press(*dialog.FindWindow(wxID_OK));
    });
    EXPECT_EQ(answer, wxID_OK);
    // The dialog writes the result into the caller's own string, here after OK.
    EXPECT_EQ(std::string(keyword), "kiwi[[fruit]] && ");
    EXPECT_TRUE(ports.boxes.empty());
}

TEST_F(KeywordDlgTest, SinglePageHidesTheKeywordAndKeepsTheFirstTab) {
    CDString keyword;
    // The last argument turns on single-page mode.
    CKeywordDlg dialog(&run.frame(), keyword, Store(), true);
    RunModal(dialog, [&] {
        CKeywordPage& page = KeywordPage(dialog);
        EXPECT_FALSE(page.KeywordField().IsShown());
        EXPECT_FALSE(page.FindWindow(CKeywordFieldPage::idInsert)->IsShown());
        ClickTab(dialog, 1);
        EXPECT_EQ(dialog.Page().TemplateId(), KeywordEntryForm::idKeywordPage);
        // The pixel counts below read the real screen, so the dialog has to be painted first.
        PaintNow(dialog);
        SaveScreenshot(dialog, "keyword-220-single");
        EXPECT_GT(DarkPixelsInTab(dialog, 0), 0); // the first caption
        EXPECT_EQ(DarkPixelsInTab(dialog, 1), 0); // an outline with nothing inside
    });
}

TEST_F(KeywordDlgTest, EntryDialogsRefuseAClashAndOkOrCancelDecideTheStore) {
    // Cancel goes first and must leave the store alone, so the OK round starts again from fruit,
    // red. Within a round the list goes from fruit, red to green, fruit, red, back to fruit, red
    // when green is deleted, and to red, fruit after Down.
    for (int confirm : {0, 1}) {
        CDString keyword;
        CKeywordDlg dialog(&run.frame(), keyword, Store(), true);
        int answer = RunModal(dialog, [&] {
            CKeywordListPage& list = KeywordPage(dialog).ListPage();
            // Only sets up the answer; the press on the New button further down opens the dialog
            // and returns once this callback has closed it.
            WhenModal<CNewKeywordDlg>([&](CNewKeywordDlg& add) {
                EXPECT_FALSE(add.OkButton().IsEnabled());
                add.NameField().SetValue("red");
                add.ContentField().SetValue("x");
                Press(add.OkButton());
                EXPECT_TRUE(add.IsModal()); // 648: the name is taken
                add.NameField().SetValue("green");
                add.ContentField().SetValue("kiwi || lime");
                Press(add.SecondButton()); // before the selected first entry
            });
            Press(list.Button(CKeywordListPage::idNew));
            EXPECT_EQ(list.Lines().GetSelection(), 0);
            EXPECT_EQ(Utf8(list.Lines().GetString(0)), "green = kiwi || lime");
            WhenModal<CChangeKeywordDlg>([](CChangeKeywordDlg& change) {
                EXPECT_EQ(Utf8(change.NameField().GetValue()), "green");
                change.ContentField().SetValue("[[green]]");
                Press(change.OkButton());
                EXPECT_TRUE(change.IsModal()); // 656: it would lead back to itself
                // In this dialog the second button deletes the entry, whereas in the one for new
                // entries it inserts before the selection.
                Press(change.SecondButton());
            });
            Press(list.Button(CKeywordListPage::idChange));
            // With green gone the selection is on fruit, which moves below red.
            Press(list.Button(CKeywordListPage::idDown));
            Press(*dialog.FindWindow(confirm ? wxID_OK : wxID_CANCEL));
        });
        EXPECT_EQ(answer, confirm ? wxID_OK : wxID_CANCEL);
        EXPECT_EQ(Names(), confirm ? (std::vector<std::string>{"red", "fruit"})
                                   : (std::vector<std::string>{"fruit", "red"}));
        // One box for each of the two refused entries, in the order they were refused.
        ASSERT_EQ(ports.boxes.size(), 2u);
        EXPECT_EQ(ports.boxes[0].text, LoadStringText(IDS_ENTRY_NAME_TAKEN));
        EXPECT_EQ(ports.boxes[1].text, LoadStringText(IDS_KEYWORD_UNEXPANDABLE));
        // The ports outlive the round, so the next one has to count from zero.
        ports.boxes.clear();
    }
}

} // namespace

namespace {

// The command's dialog in the running program: what it confirms is in METASTR.INI after the
// exit, where the command-line dive finds it.
TEST(KeywordCommand, ConfirmedEntriesReachTheCommandLineDive) {
    TempDir home;
    home.Write("tree/a.txt", "apple\r\n");
    // Holds neither word of the keyword, so it must not turn up in the output.
    home.Write("tree/b.txt", "plum\r\n");
    {
        // The inner block takes the program down before the dive is started on the same home
        // folder.
        GuiRun run(home);
        FakePorts ports;
        // Both callbacks are set up ahead of their dialogs: this one before the command, the inner
        // one before the New button is pressed.
        WhenModal<CKeywordDlg>([](CKeywordDlg& dialog) {
            auto& page = static_cast<CKeywordPage&>(dialog.Page());
            WhenModal<CNewKeywordDlg>([](CNewKeywordDlg& add) {
                add.NameField().SetValue("fruit");
                add.ContentField().SetValue("apple || pear");
                Press(add.OkButton());
            });
            Press(page.ListPage().Button(CKeywordListPage::idNew));
            Press(*dialog.FindWindow(wxID_OK));
        });
        run.app().RunCommand(Cmd::RegisterKeywords);
        // Has to come before the dive, since the entries reach the file at exit.
        run.Exit();
        EXPECT_TRUE(ports.boxes.empty());
    }
    // The variable points the dive at the same home folder, and the single quotes keep the shell
    // from reading [[fruit]] as a file name pattern.
    std::string command = "ZOLVANE_HOME='" + home.str() + "' '" ZOLVANE_DIVE_EXE "' -e -a '" +
                          home.str() + "/tree' '[[fruit]]'";
    // The deleter runs pclose on every way out of the test, a failed ASSERT included, and is not
    // called for a null pointer.
    std::unique_ptr<FILE, int (*)(FILE*)> dive(popen(command.c_str(), "r"), pclose);
    ASSERT_TRUE(dive);
    std::string out;
    char buffer[256];
    // Takes at most 255 bytes at a time; a longer line arrives in pieces that are joined again
    // here.
    while (std::fgets(buffer, sizeof buffer, dive.get()))
        out += buffer;
    // [[fruit]] expands to apple || pear, so the first line of a.txt is the only hit; the whole
    // output is compared, so an extra line would fail too.
    EXPECT_EQ(out, home.str() + "/tree/a.txt:1:apple\n");
}

} // namespace
