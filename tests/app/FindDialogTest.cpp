// The find dialog over the run's search settings, and a whole dive started from it.
#include "GuiRun.h"
#include "Screenshot.h"
#include "app/DiveFlag.h"
#include "app/ResultRows.h"
#include "core/text/StringTable.h"
#include "document/MetaStrArray.h"
#include "document/TagDocument.h"
#include "document/ZolvaneProgram.h"
#include "platform/Ports.h"
#include "results/CFindList.h"
#include "search/FindSpec.h"
#include "support/FakePorts.h"
#include "support/Sjis.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>

namespace {

// Drives the find dialog over the search settings of a running program, in both directions:
// settings written before the dialog opens appear in its controls, and Confirm checks the controls
// and writes them back. A test therefore fills the settings, calls Open, changes controls and then
// confirms. Message boxes are recorded instead of shown for as long as recordBoxes lives, so an
// empty boxes.texts means that nothing was reported. Members are built in declaration order: home
// before the run that works in it, boxes before the ports that point to it.
class FindDialogTest : public ::testing::Test {
protected:
    FindSpec& FindSettings() { return run.app().Program().FindSettings(); }
    // Show, unlike ShowModal, returns at once, so the test itself can work the controls. Settle
    // lets the events of the opening be handled before the first check.
    std::unique_ptr<CFindDlg> Open(FindDialogLinks links = {}) {
        auto dialog =
            std::make_unique<CFindDlg>(&run.frame(), run.app().FindContext(), std::move(links));
        dialog->Show();
        run.Settle();
        return dialog;
    }
    std::string Utf8(const wxString& text) { return std::string(text.utf8_str()); }

    TempDir home;
    GuiRun run{home};
    RecordedBoxes boxes;
    ScopedPorts recordBoxes{FrontEndPorts{.box = &boxes}};
};

TEST_F(FindDialogTest, OpensWithTheFieldsHistoriesAndTheNewestArea) {
    FindSpec& findSpec = FindSettings();
    findSpec.strKeyword = Sjis("検索").c_str();
    findSpec.strFileType = "*.txt";
    findSpec.keywordHistory[0] = Sjis("検索").c_str();
    // Slot 1 is left unset between two filled ones: the list must skip the gap and count 2
    // entries, not 3.
    findSpec.keywordHistory[2] = "older";
    findSpec.areaHistory[0] = "/newest/";
    findSpec.areaHistory[1] = "/older/";
    findSpec.fSubDir = 0;
    findSpec.fMetaChars = 7; // a state a box does not have reads back as 0
    auto dialog = Open(run.app().FindLinks());
    EXPECT_EQ(Utf8(dialog->KeywordField().GetValue()), "検索");
    EXPECT_EQ(dialog->KeywordField().GetCount(), 2u);
    EXPECT_EQ(Utf8(dialog->FileTypeField().GetValue()), "*.txt");
    EXPECT_EQ(Utf8(dialog->AreaList().GetStringSelection()), "/newest/");
    EXPECT_EQ(dialog->MethodList().GetCount(), findSpec.methods.names.size());
    EXPECT_FALSE(dialog->SubDirBox().GetValue());
    EXPECT_FALSE(dialog->MetaCharsBox().GetValue());
    // The program's own dialogs stand behind the buttons.
    for (int id : {FindForm::idMethodButton, FindForm::idConditions, FindForm::idAreaButton})
        EXPECT_TRUE(dialog->FindWindow(id)->IsEnabled()) << id;
    SaveScreenshot(*dialog, "find-dialog-202");
}

TEST_F(FindDialogTest, ConfirmingReadsTheControlsPreparesAndAddsHistory) {
    FindSettings().areaHistory[0] = "/first/";
    FindSettings().areaHistory[1] = "/second/";
    auto dialog = Open();
    dialog->KeywordField().SetValue(wxString::FromUTF8("潜水"));
    dialog->FileTypeField().SetValue("*.TXT;*.c");
    // The older area is chosen, so that confirming has to move it: "/second/" goes from slot 1 of
    // the history to slot 0.
    dialog->AreaList().SetSelection(1);
    dialog->SubDirBox().SetValue(false);
    ASSERT_TRUE(dialog->Confirm());
    const FindSpec& findSpec = FindSettings();
    EXPECT_EQ(std::string(findSpec.strKeyword.c_str()), Sjis("潜水"));
    EXPECT_STREQ(findSpec.strArea.c_str(), "/second/");
    EXPECT_EQ(findSpec.fSubDir, 0);
    EXPECT_STREQ(findSpec.keywordHistory[0].c_str(), Sjis("潜水").c_str());
    EXPECT_STREQ(findSpec.areaHistory[0].c_str(), "/second/");
    EXPECT_STREQ(findSpec.preparedArea.path.c_str(), "/second/");
    EXPECT_TRUE(boxes.texts.empty());
}

// A keyword of characters CP932 lacks is kept as typed beside its CP932 text with 〓, and
// the dialog shows it as typed again.
TEST_F(FindDialogTest, AKeywordWithCharactersCp932LacksIsTakenAsTyped) {
    auto dialog = Open();
    dialog->KeywordField().SetValue(wxString::FromUTF8("café 😀"));
    ASSERT_TRUE(dialog->Confirm());
    const FindSpec& findSpec = FindSettings();
    EXPECT_EQ(std::string(findSpec.strKeyword.c_str()), Sjis("caf〓 〓"));
    EXPECT_EQ(findSpec.strUnicodeKeyword, "café 😀");
    // Each character CP932 lacks has its own two-byte form here, so é and 😀 stay distinct for
    // matching, while strKeyword turns both into the same 〓.
    EXPECT_EQ(std::string(findSpec.MatchingKeyword().c_str()), "caf\x81\xFD \x81\x7F");
    EXPECT_STREQ(findSpec.keywordHistory[0].c_str(), Sjis("caf〓 〓").c_str());
    EXPECT_TRUE(boxes.texts.empty());
    // The first dialog is destroyed before another opens, so the text can come back only from what
    // Confirm stored, not from a control still alive.
    dialog.reset();
    EXPECT_EQ(Utf8(Open()->KeywordField().GetValue()), "café 😀");
}

TEST_F(FindDialogTest, FieldsThatCannotBeTakenKeepTheDialogOpen) {
    std::string
        tooManyForms; // more characters without a CP932 form than can take forms of their own
    // The loop includes kCapacity itself, which makes kCapacity + 1 different characters, one more
    // than there are forms. Repeating one character would not do, as the forms are counted per
    // character.
    for (int i = 0; i <= CPrivateForms::kCapacity; ++i)
        tooManyForms += wxString(wxUniChar(0xAC00 + i)).utf8_str();
    struct Case {
        std::string keyword;
        std::string message;
    } cases[] = {
        {std::string(256, 'k'), "Please enter no more than 255 characters."},
        {tooManyForms, LoadStringText(IDS_NO_CP932_FORM)},
    };
    auto dialog = Open();
    for (const Case& c : cases) {
        // Emptied for each case, so that the size of 1 below counts this refusal alone.
        boxes.texts.clear();
        // Set after the dialog has opened, so the field does not show it, and any write by the
        // refused Confirm would replace it.
        FindSettings().strKeyword = "before";
        dialog->KeywordField().SetValue(wxString::FromUTF8(c.keyword));
        EXPECT_FALSE(dialog->Confirm()) << c.keyword;
        ASSERT_EQ(boxes.texts.size(), 1u) << c.keyword;
        EXPECT_EQ(boxes.texts[0], c.message);
        EXPECT_STREQ(FindSettings().strKeyword.c_str(), "before")
            << "a refused keyword is not taken";
    }
    // The longest keyword accepted: 255 passes where 256 was refused. It is confirmed in the same
    // dialog, which also shows that a refusal leaves it usable.
    std::string limit(255, 'k');
    dialog->KeywordField().SetValue(limit);
    EXPECT_TRUE(dialog->Confirm());
}

TEST_F(FindDialogTest, TheKeywordButtonListsReferencesOpensAndClosesTheList) {
    CMetaStrArray& keywords = run.app().Program().Keywords();
    keywords.entries = {{"company", "x"}, {"os", "y"}};
    auto dialog = Open();
    // The press turns the meta characters box on and lists the names as references, "company"
    // becoming [[company]]. Opening a list normally refills it from the history, which would wipe
    // these two entries.
    dialog->PressKeywordDrop();
    run.Settle();
    EXPECT_TRUE(dialog->MetaCharsBox().GetValue());
    ASSERT_EQ(dialog->KeywordField().GetCount(), 2u);
    EXPECT_EQ(Utf8(dialog->KeywordField().GetString(0)), "[[company]]");
    // The drop-down the button caused did not refill the list from the (empty) history.
    EXPECT_TRUE(dialog->KeywordListOpen());
    dialog->PressKeywordDrop();
    run.Settle();
    EXPECT_FALSE(dialog->KeywordListOpen());
}

TEST_F(FindDialogTest, OpeningTheKeywordListRefillsItFromTheHistory) {
    FindSettings().keywordHistory[0] = "Alpha one";
    FindSettings().keywordHistory[1] = "beta";
    auto dialog = Open();
    // The typed start is completed from the history without regard to case, "alp" giving "Alpha
    // one". It does not filter the list: "beta" stays, so the count is 2.
    dialog->KeywordField().SetValue("alp");
    dialog->OpenKeywordList();
    EXPECT_EQ(dialog->KeywordField().GetCount(), 2u);
    EXPECT_EQ(Utf8(dialog->KeywordField().GetValue()), "Alpha one");
}

} // namespace
