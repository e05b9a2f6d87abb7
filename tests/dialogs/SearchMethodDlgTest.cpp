// The search method dialog over the program's own find settings and settings file.
#include "dialogs/SearchMethodDlg.h"

#include "DialogDriver.h"
#include "GuiRun.h"
#include "Screenshot.h"
#include "core/text/StringTable.h"
#include "dialogs/EntryNameDlg.h"
#include "dialogs/MethodEntryPage.h"
#include "dialogs/MethodOptionPage.h"
#include "document/ZolvaneProgram.h"
#include "forms/MethodOptionFields.h"
#include "platform/ProfileFile.h"
#include "search/FindSpec.h"
#include "support/FakePorts.h"
#include "support/FileBytes.h"
#include "support/Sjis.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <utility>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/image.h>
#include <wx/textctrl.h>

namespace {

// Home comes first because the GUI run is built on that folder, and members are destroyed in
// reverse order, so the folder outlives the run. The helpers reach the list the program itself
// holds, so a test can set it up before opening a dialog and compare it afterwards.
class SearchMethodDlgTest : public ::testing::Test {
protected:
    CSearchMethodList& Live() const { return run.app().Program().FindSettings().methods; }
    CProfileFile& Profile() const { return run.app().Program().Profile(); }
    // A second list built from the settings, separate from Live(). Comparing the two tells a
    // change that stayed in memory from one that was also written to the profile.
    CSearchMethodList Saved() const {
        return CSearchMethodList(CProfileFile::Open(run.SettingsFile()));
    }
    // The first two defaults alone, stored: "デフォルト" and "ファジー".
    void SaveTwoDefaults() const {
        // Names and attributes are parallel lists matched by index, so both are cut to the same
        // length before saving; cutting one alone would leave entries without a partner.
        Live().names.resize(2);
        Live().attrs.resize(2);
        Live().SaveMethods(Profile());
    }

    // A click in the middle of a tab.
    static void ClickTab(CSearchMethodDlg& dialog, int index) {
        // The unselected outline is used because the tab to be clicked is normally one that is not
        // in front yet. Its centre stays clear of the sloping or shared edges.
        TabRect tab = dialog.Geometry().Outline(index, false);
        wxMouseEvent click(wxEVT_LEFT_DOWN);
        click.m_x = (tab.left + tab.right) / 2;
        click.m_y = (tab.top + tab.bottom) / 2;
        click.SetEventObject(&dialog);
        // The event is handled within this call, so the page has already changed when the helper
        // returns and callers can check it on their next line.
        dialog.ProcessWindowEvent(click);
    }

    // The tabs as the screen shows them: the frame's top line open under the selected tab,
    // white beside it, and the frame's bottom shadow black.
    static void ExpectTabsPainted(CSearchMethodDlg& dialog, const std::string& screenshot) {
        wxImage picture(screenshot, wxBITMAP_TYPE_PNG);
        ASSERT_TRUE(picture.IsOk());
        // The screenshot covers the whole window while the tab geometry counts from the client
        // area, so every pixel lookup is shifted by the distance between the two. With the window
        // at (100, 100) and its client area at (105, 130), client point (0, 0) is picture point
        // (5, 30).
        wxPoint origin = dialog.ClientToScreen(wxPoint(0, 0)) - dialog.GetScreenPosition();
        const TabGeometry& tabs = dialog.Geometry();
        TabRect selected = tabs.Outline(dialog.ActiveTab(), true);
        auto colour = [&](int x, int y) {
            return wxColour(picture.GetRed(origin.x + x, origin.y + y),
                            picture.GetGreen(origin.x + x, origin.y + y),
                            picture.GetBlue(origin.x + x, origin.y + y));
        };
        // All colours are read at the frame's own edges. Along the top line the middle of the
        // selected tab must be face grey, since the tab opens into the page, while four pixels to
        // the right of that tab the same line is white again.
        int top = tabs.Frame().top;
        EXPECT_EQ(colour((selected.left + selected.right) / 2, top), wxColour(192, 192, 192));
        EXPECT_EQ(colour(selected.right + 4, top), *wxWHITE);
        EXPECT_EQ(colour(tabs.Frame().left + 10, tabs.Frame().bottom), *wxBLACK);
    }

    TempDir home;
    GuiRun run{home};
    FakePorts ports;
};

TEST_F(SearchMethodDlgTest, OpensOnTheFuzzyMethodWithItsBoxesAndShowsEachPagesControls) {
    // The selection is set before the dialog is built, since the dialog takes its starting entry
    // and page from the list it is given.
    Live().nCurSel = 1; // "ファジー"
    CSearchMethodDlg dialog(&run.frame(), Live(), Profile());
    RunModal(dialog, [&] {
        EXPECT_EQ(dialog.CurrentPage()->TemplateId(), idJapanesePage);
        EXPECT_EQ(dialog.EntryPage().Names().GetSelection(), 1);
        for (int id : {359, 360, 362, 364})
            EXPECT_TRUE(dialog.OptionPage().Check(id).GetValue()) << id;
        PaintNow(dialog);
        ExpectTabsPainted(dialog, SaveScreenshot(dialog, "dialog-214"));
        // English comes first because the dialog opens on the Japanese page; in this order both
        // clicks really change the page. The tab index is the distance of the page id from the
        // Japanese one, so Japanese is tab 0.
        for (int pageId : {idEnglishPage, idJapanesePage}) {
            ClickTab(dialog, pageId - idJapanesePage);
            ASSERT_EQ(dialog.CurrentPage()->TemplateId(), pageId);
            for (const MethodFlagField& field : MethodFlagFields()) {
                wxCheckBox& check = dialog.OptionPage().Check(field.controlId);
                // A box missing from a page must be disabled as well as hidden, so both states are
                // compared with the field table for every flag on both pages.
                EXPECT_EQ(check.IsShown(), field.ShownOn(pageId))
                    << field.controlId << " on " << pageId;
                EXPECT_EQ(check.IsEnabled(), field.ShownOn(pageId))
                    << field.controlId << " on " << pageId;
            }
        }
    });
}

TEST_F(SearchMethodDlgTest, SwitchingTabsKeepsUnsavedValuesAndEnglishKeepsTheHiddenWidthFlag) {
    Live().nCurSel = 1;
    CSearchMethodDlg dialog(&run.frame(), Live(), Profile());
    int answer = RunModal(dialog, [&] {
        // Both values are entered on the Japanese page and not confirmed, so finding them after
        // the click shows that the pages share one set of controls or carry the values across.
        dialog.OptionPage().Check(367).SetValue(true);
        dialog.OptionPage().OthersField().SetValue("-_");
        ClickTab(dialog, 1);
        EXPECT_TRUE(dialog.OptionPage().Check(367).GetValue());
        EXPECT_EQ(dialog.OptionPage().OthersField().GetValue(), "-_");
        EXPECT_TRUE(dialog.OptionPage().Check(360).GetValue()); // hidden on 216, still there
        PaintNow(dialog);
        SaveScreenshot(dialog, "dialog-214-english");
        Press(*dialog.FindWindow(wxID_OK));
    });
    EXPECT_EQ(answer, wxID_OK);
    // The first nine characters are flags and the rest is the text of the others field. The fuzzy
    // method starts as 111001010; moving to the English page turns the first digit to 0, ticking
    // box 367 turns the fifth to 1, and "-_" follows, which gives 011011010-_.
    EXPECT_EQ(Live().attrs[1], "011011010-_");
    EXPECT_EQ(Saved().attrs[1], "011011010-_");
}

// Renamed, added, moved and deleted through the entry name dialogs' own controls.
TEST_F(SearchMethodDlgTest, EditedListReachesTheSettingsFileOnOkOnly) {
    // With two entries the positions are easy to follow: the new one lands at index 2, moves up to
    // 1, and index 0 is then deleted.
    SaveTwoDefaults();
    Live().nCurSel = 1;
    CSearchMethodDlg dialog(&run.frame(), Live(), Profile());
    int answer = RunModal(dialog, [&] {
        CMethodEntryPage& entries = dialog.EntryPage();
        // The answer to the nested dialog is arranged before the button is pressed, because the
        // press opens a modal dialog and does not come back until that has been closed. The same
        // order holds for the add and delete steps below.
        WhenModal<CChangeEntryDlg>([](CChangeEntryDlg& rename) {
            rename.NameField().SetValue("loose");
            Press(rename.OkButton());
        });
        Press(entries.Button(CMethodEntryPage::idChange));
        WhenModal<CNewEntryDlg>([](CNewEntryDlg& add) {
            add.NameField().SetValue("word");
            Press(add.OkButton());
        });
        Press(entries.Button(CMethodEntryPage::idNew));
        // A new entry goes to the end and becomes the selected one, so it has nothing below it and
        // cannot move down.
        EXPECT_EQ(entries.Names().GetSelection(), 2);
        EXPECT_FALSE(entries.Button(CMethodEntryPage::idDown).IsEnabled());
        // The tick belongs to the entry selected now, "word", which ends as 100010000. It has to
        // travel with its name in the move that follows, or the attributes would land on "loose".
        dialog.OptionPage().Check(367).SetValue(true);
        Press(entries.Button(CMethodEntryPage::idUp));
        EXPECT_EQ(entries.Names().GetString(1), "word");
        EXPECT_TRUE(entries.NamesDroppedDown()) << "the list drops down after a move";
        // The list is closed by hand before the next choice, since the move left it open.
        gtk_combo_box_popdown(GTK_COMBO_BOX(entries.Names().GetHandle()));
        entries.Names().SetSelection(0);
        // Setting the selection from code sends no choice event in wxWidgets, so the handler is
        // called directly with the event a user's choice would have produced. Without it the page
        // would still be working on the moved entry.
        wxCommandEvent chosen(wxEVT_CHOICE, CMethodEntryPage::idNames);
        chosen.SetInt(0);
        entries.OnNameChosen(chosen);
        // The second button of the change dialog deletes the selected entry, here the default at
        // index 0, leaving "word" and "loose" in that order.
        WhenModal<CChangeEntryDlg>([](CChangeEntryDlg& remove) { Press(remove.SecondButton()); });
        Press(entries.Button(CMethodEntryPage::idChange));
        Press(*dialog.FindWindow(wxID_OK));
    });
    EXPECT_EQ(answer, wxID_OK);
    CSearchMethodList saved = Saved();
    EXPECT_EQ(saved.names, (std::vector<CDString>{"word", "loose"}));
    EXPECT_EQ(saved.attrs, (std::vector<CDString>{"100010000", "111001010"}));
    // After the deletion the selection stands on the entry that moved into index 0, and this index
    // is stored too.
    EXPECT_EQ(saved.nCurSel, 0);
    EXPECT_EQ(Live().names, saved.names);
    EXPECT_TRUE(ports.boxes.empty());
}

// Each fold's box on the Japanese page reaches the method and the settings file, shows again
// at the next opening, and once cleared leaves the method as it was.
TEST_F(SearchMethodDlgTest, EachFoldBoxIsSetAndKept) {
    // Pairs a box id with the flag it drives, as a pointer to member, so one loop can set the
    // expected field for whichever box is under test.
    const std::pair<int, int SearchMethod::*> boxes[] = {{369, &SearchMethod::fKana},
                                                         {370, &SearchMethod::fCompat},
                                                         {378, &SearchMethod::fVariants},
                                                         {379, &SearchMethod::fKanjiForms}};
    Live().nCurSel = 0; // "デフォルト" 110000000
    for (const auto& entry : boxes) {
        int id = entry.first; // not a structured binding: the lambda below takes it
        int SearchMethod::*flag = entry.second;
        // The second round depends on the first: the box must open unticked before it is set, and
        // ticked before it is cleared, which proves that the stored value is shown again. A new
        // dialog is built each time so nothing can survive in its controls.
        for (bool on : {true, false}) {
            CSearchMethodDlg dialog(&run.frame(), Live(), Profile());
            int answer = RunModal(dialog, [&] {
                ASSERT_EQ(dialog.CurrentPage()->TemplateId(), idJapanesePage);
                wxCheckBox& box = dialog.OptionPage().Check(id);
                EXPECT_TRUE(box.IsShown() && box.IsEnabled()) << id;
                EXPECT_EQ(box.GetValue(), !on) << id;
                box.SetValue(on);
                if (on && id == 369) {
                    PaintNow(dialog);
                    SaveScreenshot(dialog, "dialog-214-folds");
                }
                Press(*dialog.FindWindow(wxID_OK));
            });
            EXPECT_EQ(answer, wxID_OK);
            // The whole method is compared, not just the flag, so a box that also disturbed a
            // neighbouring setting would fail. Apart from ignore case and the flag under test, the
            // fields keep their constructed defaults.
            SearchMethod expected;
            expected.fNoCase = 1;
            expected.*flag = on ? 1 : 0;
            SearchMethod live;
            CSearchMethodList::Decode(Live().attrs[0], live);
            EXPECT_EQ(live, expected) << id;
            EXPECT_EQ(Saved().GetCurrent(), expected) << id;
        }
        // The text itself must be back to its starting form, beyond decoding to the same flags, so
        // ticking and clearing leaves no trace in the stored string.
        EXPECT_EQ(Live().attrs[0], "110000000") << id;
    }
}

TEST_F(SearchMethodDlgTest, CancelLeavesListAndSettingsFile) {
    SaveTwoDefaults();
    CSearchMethodDlg dialog(&run.frame(), Live(), Profile());
    int answer = RunModal(dialog, [&] {
        WhenModal<CChangeEntryDlg>([](CChangeEntryDlg& remove) { Press(remove.SecondButton()); });
        Press(dialog.EntryPage().Button(CMethodEntryPage::idChange));
        // The deletion has taken effect inside the open dialog, so the two entries found after
        // Cancel show that it was dropped and not that it never happened.
        EXPECT_EQ(dialog.EntryPage().Names().GetCount(), 1u);
        Press(*dialog.FindWindow(wxID_CANCEL));
    });
    EXPECT_EQ(answer, wxID_CANCEL);
    EXPECT_EQ(Live().names.size(), 2u);
    EXPECT_EQ(Saved().names.size(), 2u);
}

TEST_F(SearchMethodDlgTest, EnterInAPageConfirmsTheDialogAndEscCancelsIt) {
    for (int key : {WXK_RETURN, WXK_ESCAPE}) {
        CSearchMethodDlg dialog(&run.frame(), Live(), Profile());
        // The key goes to the text field and not to the dialog, because the field has the focus in
        // real use and must let Enter and Esc through. Either key ends the modal run, hence a new
        // dialog for each.
        int answer = RunModal(dialog, [&] { PressKey(dialog.OptionPage().OthersField(), key); });
        EXPECT_EQ(answer, key == WXK_RETURN ? wxID_OK : wxID_CANCEL) << key;
    }
}

TEST_F(SearchMethodDlgTest, OthersAreLimitedTo200Cp932Bytes) {
    CSearchMethodDlg dialog(&run.frame(), Live(), Profile());
    RunModal(dialog, [&] {
        wxTextCtrl& others = dialog.OptionPage().OthersField();
        wxString kana100;
        for (int i = 0; i < 100; ++i)
            kana100 += wxString::FromUTF8("あ");
        // The limit counts CP932 bytes, not characters: 100 kana at two bytes each fill it
        // exactly.
        others.SetValue(kana100); // 200 bytes
        EXPECT_EQ(others.GetValue(), kana100);
        // One more single-byte letter makes 201, and the field falls back to its previous text
        // instead of cutting the new one.
        others.SetValue(kana100 + "x");
        EXPECT_EQ(others.GetValue(), kana100) << "201 bytes refused";
        others.SetValue(wxString::FromUTF8("\xF0\x9F\x98\x80")); // an emoji
        EXPECT_EQ(others.GetValue(), kana100);
        // One box in total: the emoji was refused with a message because it has no CP932 form,
        // while the overlong text before it was refused silently.
        ASSERT_EQ(ports.boxes.size(), 1u);
        EXPECT_EQ(ports.boxes[0].text, LoadStringText(IDS_NO_CP932_FORM));
    });
}

// What the desktop program's dialog confirmed is what the command-line dive then finds with.
TEST_F(SearchMethodDlgTest, CommandLineDiveUsesTheConfirmedMethod) {
    // Both lines contain "apple", but just the first has it as a whole word, so the result depends
    // on the box ticked below.
    home.Write("tree/a.txt", "apple pie\r\npineapple\r\n");
    Live().nCurSel = 0; // "デフォルト": Japanese, ignore case
    CSearchMethodDlg dialog(&run.frame(), Live(), Profile());
    RunModal(dialog, [&] {
        WhenModal<CChangeEntryDlg>([](CChangeEntryDlg& rename) {
            rename.NameField().SetValue("words");
            Press(rename.OkButton());
        });
        Press(dialog.EntryPage().Button(CMethodEntryPage::idChange));
        dialog.OptionPage().Check(367).SetValue(true); // whole words
        Press(*dialog.FindWindow(wxID_OK));
    });
    // The output is written beside the searched tree, not in it, so the dive cannot find its own
    // result file. The command gets the same home folder through its environment and picks the
    // method by its new name.
    std::string output = home.str() + "/dive.txt";
    RunFixtureCommand("ZOLVANE_HOME='" + home.str() + "' '" ZOLVANE_DIVE_EXE "' -a '" + home.str() +
                      "/tree' -m words apple > '" + output + "'");
    EXPECT_EQ(ReadBytes(output), home.str() + "/tree/a.txt:1:apple pie\n");
}

} // namespace
