// The metacharacter page inside a tab dialog shaped as the option settings dialog.
#include "dialogs/MetaCharPage.h"

#include "DialogDriver.h"
#include "GuiRun.h"
#include "Screenshot.h"
#include "core/text/StringTable.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/TabDlg.h"
#include "dialogs/WxText.h"
#include "support/FakePorts.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace {

// Five tabs over placeholder 483, the metacharacter page shown on the fourth.
class CMetaCharHost : public CTabDlg {
public:
    // Tabs count from zero, so 3 is the fourth.
    enum { idPlaceholder = 483, kMetaCharTab = 3 };

    CMetaCharHost(wxWindow* parent, CMetaCharSet& working)
        : CTabDlg(parent, wxString::FromUTF8("オプション設定"), 310, 190) {
        DialogLayout layout(*this);
        layout.Placeholder(idPlaceholder, {8, 24, 294, 136});
        layout.Button(1, {196, 170, 50, 14}, "OK", true);
        layout.Button(2, {252, 170, 50, 14}, "ｷｬﾝｾﾙ");
        SetupTabs(idPlaceholder, 5);
        // The placeholder gives the page its place and must be laid out before this. The new page
        // is a child of the dialog, which destroys it, so page_ is never deleted here.
        ReplacePage(page_ = new CMetaCharPage(this, working), idPlaceholder);
    }

    CMetaCharPage& Page() const { return *page_; }
    // Nonzero stores the fields and answers 0 when the page refuses them; zero fills the fields
    // and always succeeds.
    int Exchange(int save) override {
        if (save)
            return page_->Save() ? 1 : 0;
        page_->Load();
        return 1;
    }
    // 0 refuses the change, so the metacharacter tab stays the active one whatever is clicked.
    int SelectTab(int) override { return 0; }
    int ActiveTab() const override { return kMetaCharTab; }
    int DrawTabText(wxDC& dc, int index, const TabRect& outline) override {
        // The caption strings have consecutive ids, so the tab index is the offset from the first.
        return DrawCaption(dc, FromCp932(LoadStringText(IDS_OPTION_TAB_FIRST + index)), outline);
    }

private:
    CMetaCharPage* page_;
};

class MetaCharPageTest : public ::testing::Test {
protected:
    TempDir home;
    GuiRun run{home};
    FakePorts ports;
    // Each host works on this set by reference, so a stored change would still be there for the
    // next dialog.
    CMetaCharSet working; // the standard set
};

TEST_F(MetaCharPageTest, EachInvalidSetGives650WithTheFocusOnItsField) {
    // The role selects the field, and the text is one that this field must refuse while the others
    // keep their standard values.
    struct Case {
        int role;
        const char* text;
    } cases[] = {{0, ""}, {0, "a"}, {1, "1"}, {2, ""}, {6, " "}, {8, "x"}, {12, ""}};
    for (const Case& c : cases) {
        // A new dialog for each case, so the bad text of the last one is not carried over.
        CMetaCharHost host(&run.frame(), working);
        int answer = RunModal(host, [&] {
            wxTextCtrl& field = host.Page().Field(c.role);
            field.SetValue(c.text);
            ports.boxes.clear();
            Press(*host.FindWindow(wxID_OK));
            // Leaves only the callback on failure, which guards the index below; the checks after
            // RunModal still run.
            ASSERT_EQ(ports.boxes.size(), 1u);
            EXPECT_EQ(ports.boxes[0].text, LoadStringText(IDS_ENTER_CHARACTER));
            EXPECT_EQ(ports.boxes[0].type, BoxType::Ok | BoxType::IconInformation);
            EXPECT_EQ(wxWindow::FindFocus(), &field) << c.role;
        });
        // RunModal answers wxID_ABORT when the callback ends with the dialog still open, so this
        // proves that OK did not close it.
        EXPECT_EQ(answer, wxID_ABORT) << "the dialog stayed open for role " << c.role;
        // A freshly built set serves as the measure of the standard text.
        EXPECT_EQ(working.GetText(c.role), CMetaCharSet().GetText(c.role));
    }
}

TEST_F(MetaCharPageTest, PresetsFillTheFieldsAndAValidSetIsStored) {
    CMetaCharHost host(&run.frame(), working);
    int answer = RunModal(host, [&] {
        PaintNow(host);
        SaveScreenshot(host, "dialog-207");
        Press(*host.FindWindow(MetaCharForm::idBasicLike));
        EXPECT_EQ(host.Page().Field(2).GetValue(), "AND");
        EXPECT_EQ(host.Page().Field(3).GetValue(), "OR");
        EXPECT_EQ(host.Page().Field(4).GetValue(), "XOR");
        EXPECT_EQ(host.Page().Field(5).GetValue(), "NOT");
        EXPECT_EQ(wxWindow::FindFocus(), &host.Page().Field(0));
        Press(*host.FindWindow(MetaCharForm::idStandard));
        EXPECT_EQ(host.Page().Field(3).GetValue(), "||");
        host.Page().Field(0).SetValue("??"); // one CP932 byte at most
        EXPECT_EQ(host.Page().Field(0).GetValue(), "?");
        // Leaves a mixed set, the standard one with a word in role 2, to show that OK accepts more
        // than the two presets.
        host.Page().Field(2).SetValue("AND");
        Press(*host.FindWindow(wxID_OK));
    });
    EXPECT_EQ(answer, wxID_OK);
    EXPECT_EQ(working.GetText(2), "AND");
    EXPECT_EQ(working.GetKind(2), CMetaCharSet::mkPlain);
    EXPECT_TRUE(ports.boxes.empty());
}

// Real key presses, since the keys are what is tested: "(Aｱ)" labels four fields, and each
// Alt+A moves on to the next of them as GTK cycles a shared mnemonic; "?" and "*" work
// as mnemonics too.
TEST_F(MetaCharPageTest, RepeatedMnemonicCyclesItsFieldsAndQuestionMarkAndStarWork) {
    CMetaCharHost host(&run.frame(), working);
    RunModal(host, [&] {
        wxUIActionSimulator keys;
        auto focusAfter = [&](int key, int modifiers) {
            keys.Char(key, modifiers);
            // The simulated key arrives through the event queue, so the focus is read only after
            // the queue has been worked off.
            Settle();
            wxWindow* focus = wxWindow::FindFocus();
            return focus ? focus->GetId() : -1;
        };
        host.Page().Field(CMetaCharSet::mcAnyChar).SetFocus();
        std::vector<int> cycle;
        // Five presses for four fields: the fifth must wrap round to 389.
        for (int i = 0; i < 5; ++i)
            cycle.push_back(focusAfter('a', wxMOD_ALT));
        EXPECT_EQ(cycle, (std::vector<int>{389, 391, 392, 398, 389}));
        // Shift is added because "?" and "*" are shifted characters on a US keyboard.
        EXPECT_EQ(focusAfter('?', wxMOD_ALT | wxMOD_SHIFT), 387);
        EXPECT_EQ(focusAfter('*', wxMOD_ALT | wxMOD_SHIFT), 388);
    });
}

} // namespace
