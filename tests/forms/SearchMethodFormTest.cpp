/*
 * Drives SearchMethodForm through a fake view and checks what reaches the live list and the
 * settings file. The form edits a working list of names and attribute strings; the page on show is
 * stored there when the user leaves it for another tab or method, or confirms. Confirm then passes
 * the working list on to the live list and the file, and a form dropped without it leaves both as
 * they were. The tests play the user by changing view.shown and by setting nameDialog to the edit
 * a name dialog would make.
 */
#include "forms/SearchMethodForm.h"

#include "core/text/StringTable.h"
#include "forms/MethodOptionFields.h"
#include "platform/ProfileFile.h"
#include "support/FakeMethodView.h"
#include "support/FakePorts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// In the attribute strings the first digit is the kind, 1 for the Japanese page and 0 for the
// English one; the second is fNoCase and the fifth fWord. Text after the nine digits is strOthers.
class SearchMethodFormTest : public ::testing::Test {
protected:
    SearchMethodFormTest()
        : profile(CProfileFile::Open((dir.path() / "zolvane.INI").string())), live(profile) {
        // The cases work on the first two defaults; the third changes nothing they try.
        live.names.resize(2);
        // A name and its attributes belong together by index, so both lists are cut to the same
        // length.
        live.attrs.resize(2);
    }

    // What the settings file holds now.
    CSearchMethodList Saved() const { return CSearchMethodList(profile); }

    // Must stay the first member: the profile is opened on a path in this folder, and the list is
    // read from that profile.
    TempDir dir;
    FakePorts ports;
    CProfileFile& profile;
    CSearchMethodList live; // the two defaults: "デフォルト" 110000000, "ファジー" 111001010
    FakeMethodView view;
};

TEST_F(SearchMethodFormTest, OpensOnThePageOfTheCurrentMethod) {
    live.nCurSel = 1;
    SearchMethodForm form(live, profile);
    form.Open(view);
    EXPECT_EQ(view.page, idJapanesePage);
    EXPECT_EQ(form.CurrentTab(), 0);
    EXPECT_EQ(view.list.index, 1);
    EXPECT_TRUE(view.shown.fNoWidth && view.shown.fNoSpace && view.shown.fNoLineBreak);

    // The leading 0 alone makes this an English method, so the second form opens on the other
    // page.
    live.attrs[1] = "010000000";
    SearchMethodForm english(live, profile);
    english.Open(view);
    EXPECT_EQ(view.page, idEnglishPage);
    EXPECT_EQ(english.CurrentTab(), 1);
}

// With two entries, -1 settles on the first and 7 on the last, in the view and the working list
// alike.
TEST_F(SearchMethodFormTest, SelectionOutsideTheListSettlesOnAnEntry) {
    for (int sel : {-1, 7}) {
        live.nCurSel = sel;
        SearchMethodForm form(live, profile);
        form.Open(view);
        EXPECT_EQ(view.list.index, sel < 0 ? 0 : 1) << sel;
        EXPECT_EQ(form.Working().nCurSel, view.list.index) << sel;
    }
}

TEST_F(SearchMethodFormTest, EnglishTabStoresKindZeroAndKeepsHiddenFlags) {
    live.nCurSel = 1;
    SearchMethodForm form(live, profile);
    form.Open(view);
    EXPECT_EQ(form.SelectTab(1), 1);
    EXPECT_EQ(view.page, idEnglishPage);
    EXPECT_TRUE(view.shown.fNoWidth); // hidden on this page, still exchanged
    view.shown.fWord = 1;
    ASSERT_TRUE(form.Confirm());
    // From 111001010 the first digit turns to 0 for English and the fifth to 1 for fWord; the
    // flags the English page hides keep their digits.
    EXPECT_EQ(live.attrs[1], "011011010");
    EXPECT_EQ(Saved().attrs[1], "011011010");
}

TEST_F(SearchMethodFormTest, SwitchingTabsKeepsUnsavedPageValues) {
    live.nCurSel = 0;
    SearchMethodForm form(live, profile);
    form.Open(view);
    view.shown.fWord = 1;
    view.shown.strOthers = "-_";
    form.SelectTab(1);
    EXPECT_EQ(view.shown.fWord, 1);
    EXPECT_EQ(view.shown.strOthers, "-_");
    form.SelectTab(0);
    EXPECT_EQ(view.shown.fWord, 1);
    // The first digit is 0 because the last store was made on leaving the English page. The
    // Japanese tab now on show has not been stored yet.
    EXPECT_EQ(form.Working().attrs[0], "010010000-_");
}

// Rebuilding the page here could lose what the user has changed on it, so the count of built pages
// must stand still.
TEST_F(SearchMethodFormTest, ClickingTheActiveTabDoesNothing) {
    SearchMethodForm form(live, profile);
    form.Open(view);
    int built = view.pagesBuilt;
    view.shown.fWord = 1;
    EXPECT_EQ(form.SelectTab(0), 0);
    EXPECT_EQ(view.pagesBuilt, built);
    EXPECT_EQ(view.shown.fWord, 1);
}

TEST_F(SearchMethodFormTest, ARefusedPageKeepsTabSelectionAndDialog) {
    SearchMethodForm form(live, profile);
    form.Open(view);
    // The page has to be read before it can be left, so from here on each step is refused: the tab
    // number returned is the one still active, and the selection does not move.
    view.readable = false;
    EXPECT_EQ(form.SelectTab(1), 0);
    EXPECT_EQ(view.page, idJapanesePage);
    EXPECT_FALSE(form.SelectMethod(1));
    EXPECT_EQ(view.list.index, 0);
    EXPECT_FALSE(form.Confirm());
    EXPECT_EQ(live.nCurSel, 0);
}

TEST_F(SearchMethodFormTest, SelectingAnotherMethodSavesTheOneLeft) {
    live.nCurSel = 0;
    SearchMethodForm form(live, profile);
    form.Open(view);
    view.shown.fWord = 1;
    form.SelectMethod(1);
    EXPECT_EQ(view.page, idJapanesePage);
    EXPECT_TRUE(view.shown.fNoSpace); // the fuzzy method is shown
    form.SelectTab(1);                // store it as English
    // Leaving the fuzzy method stores it with kind 0, which turns 111001010 into 011001010.
    form.SelectMethod(0);
    EXPECT_EQ(view.shown.fWord, 1);
    form.SelectMethod(1);
    EXPECT_EQ(view.page, idEnglishPage); // the active tab follows the method
    EXPECT_EQ(form.CurrentTab(), 1);
    EXPECT_EQ(form.Working().attrs, (std::vector<CDString>{"110010000", "011001010"}));
}

TEST_F(SearchMethodFormTest, NewMethodAppendedShowsFreshSettingsAndIsSavedOnLeaving) {
    live.nCurSel = 1;
    SearchMethodForm form(live, profile);
    form.Open(view);
    // Stands for the user's work in the name dialog, which changes the names and the index it is
    // given.
    view.nameDialog = [](EntryNames& names, int& index) {
        EntryNameRules::Add(names, "word", index);
    };
    form.NewEntry();
    EXPECT_EQ(view.list.names.size(), 3u);
    EXPECT_EQ(view.list.index, 2);
    // The new method has an empty attribute string until its page is left; after that it holds
    // 100010000, Japanese with fWord.
    EXPECT_EQ(form.Working().attrs[2], "");
    EXPECT_EQ(view.shown, SearchMethod()); // fresh: Japanese, all off
    EXPECT_EQ(view.page, idJapanesePage);
    view.shown.fWord = 1;
    form.SelectMethod(0);
    EXPECT_EQ(form.Working().attrs[2], "100010000");
}

TEST_F(SearchMethodFormTest, NewMethodInsertedBeforeTheSelectedOne) {
    live.nCurSel = 1;
    SearchMethodForm form(live, profile);
    form.Open(view);
    view.nameDialog = [](EntryNames& names, int& index) {
        EntryNameRules::Insert(names, "new", index);
    };
    form.NewEntry();
    EXPECT_EQ(form.Working().names[1], "new");
    // The attributes must get an empty entry at the same place as the new name, or the fuzzy
    // method, now third, would lose its own.
    EXPECT_EQ(form.Working().attrs, (std::vector<CDString>{"110000000", "", "111001010"}));
    EXPECT_EQ(form.Working().nCurSel, 1);
}

TEST_F(SearchMethodFormTest, CancelledNameDialogChangesNoList) {
    SearchMethodForm form(live, profile);
    form.Open(view);
    // The dialog still edits the names it was handed, so the form must drop that result when the
    // dialog is not confirmed.
    view.nameDialogConfirms = false;
    view.nameDialog = [](EntryNames& names, int& index) { EntryNameRules::Add(names, "x", index); };
    form.NewEntry();
    form.ChangeEntry();
    EXPECT_EQ(form.Entries().names.size(), 2u);
    EXPECT_EQ(form.Entries().attrs.size(), 2u);
}

TEST_F(SearchMethodFormTest, DeletingAMethodTakesItsAttributesAlong) {
    live.nCurSel = 0;
    SearchMethodForm form(live, profile);
    form.Open(view);
    view.nameDialog = [](EntryNames& names, int& index) {
        EntryNameRules::Delete(names, index, true);
    };
    form.ChangeEntry();
    EXPECT_TRUE(view.keptOne);
    EXPECT_EQ(form.Working().names, (std::vector<CDString>{LoadStringText(IDS_METHOD_FUZZY)}));
    // Had the last attributes been removed in place of the first, the fuzzy name would now stand
    // beside 110000000.
    EXPECT_EQ(form.Working().attrs, (std::vector<CDString>{"111001010"}));
    EXPECT_TRUE(view.shown.fNoWidth);
}

TEST_F(SearchMethodFormTest, MovesCarryAttributesAndKeepThePage) {
    live.nCurSel = 0;
    SearchMethodForm form(live, profile);
    form.Open(view);
    EXPECT_FALSE(view.list.CanMoveUp());
    EXPECT_TRUE(view.list.CanMoveDown());
    view.shown.fWord = 1;
    int built = view.pagesBuilt;
    form.MoveDown();
    // A move changes the place of the method but not the method itself, so its page is not built
    // again and the unsaved fWord stays on it.
    EXPECT_EQ(view.pagesBuilt, built);
    EXPECT_EQ(view.list.index, 1);
    EXPECT_FALSE(view.list.CanMoveDown());
    form.SelectMethod(0); // the moved method keeps what its page showed
    ASSERT_TRUE(form.Confirm());
    EXPECT_EQ(live.names[1], LoadStringText(IDS_METHOD_DEFAULT));
    EXPECT_EQ(live.attrs, (std::vector<CDString>{"111001010", "110010000"}));
    EXPECT_EQ(live.nCurSel, 0);
}

// A method edited, renamed, moved and deleted: the settings file holds what was confirmed,
// and only that.
TEST_F(SearchMethodFormTest, ConfirmedListReachesTheSettingsFileCancelledDoesNot) {
    // Puts the two methods into the file first, so that a deletion saved by mistake would show up
    // there as one name.
    live.SaveMethods(profile);
    {
        SearchMethodForm cancelled(live, profile);
        cancelled.Open(view);
        view.nameDialog = [](EntryNames& names, int& index) {
            EntryNameRules::Delete(names, index, true);
        };
        cancelled.ChangeEntry();
        // Cancel: the form goes without Confirm.
    }
    EXPECT_EQ(live.names.size(), 2u);
    EXPECT_EQ(Saved().names.size(), 2u);

    live.nCurSel = 1;
    SearchMethodForm form(live, profile);
    form.Open(view);
    view.shown.fWord = 1;
    view.nameDialog = [](EntryNames& names, int& index) {
        EntryNameRules::Rename(names, "loose", index);
    };
    form.ChangeEntry();
    form.MoveUp();
    view.nameDialog = [](EntryNames& names, int& index) {
        EntryNameRules::Add(names, "gone", index);
    };
    form.NewEntry();
    view.nameDialog = [](EntryNames& names, int& index) {
        EntryNameRules::Delete(names, index, true);
    };
    form.ChangeEntry();
    ASSERT_TRUE(form.Confirm());
    CSearchMethodList saved = Saved();
    // The fuzzy method got fWord, was renamed and moved up to the first place. The method "gone"
    // was added as third and deleted again, which leaves the selection on the second entry.
    EXPECT_EQ(saved.names, (std::vector<CDString>{"loose", LoadStringText(IDS_METHOD_DEFAULT)}));
    EXPECT_EQ(saved.attrs, (std::vector<CDString>{"111011010", "110000000"}));
    EXPECT_EQ(saved.nCurSel, 1);
    EXPECT_EQ(live.names, saved.names);
    EXPECT_TRUE(ports.boxes.empty());
}

TEST_F(SearchMethodFormTest, TheFirstMethodOfAnEmptyList) {
    live.names.clear();
    live.attrs.clear();
    live.nCurSel = -1;
    SearchMethodForm form(live, profile);
    form.Open(view);
    EXPECT_EQ(view.page, idJapanesePage);
    EXPECT_FALSE(view.list.HasSelection());
    EXPECT_TRUE(form.SelectMethod(0)); // nothing to choose
    view.nameDialog = [](EntryNames& names, int& index) {
        EntryNameRules::Add(names, "first", index);
    };
    form.NewEntry();
    view.shown.fNoCase = 1;
    ASSERT_TRUE(form.Confirm());
    EXPECT_EQ(Saved().names, (std::vector<CDString>{"first"}));
    // The fresh page is Japanese, giving the first 1, and fNoCase gives the second.
    EXPECT_EQ(Saved().attrs, (std::vector<CDString>{"110000000"}));
    EXPECT_EQ(Saved().nCurSel, 0);
}

TEST_F(SearchMethodFormTest, AFailedWriteIsReported) {
    // A profile without a path cannot be written. Confirm still answers true and the failure is
    // told in a message box.
    CProfileFile& noFile = CProfileFile::Open("");
    SearchMethodForm form(live, noFile);
    form.Open(view);
    ASSERT_TRUE(form.Confirm());
    ASSERT_EQ(ports.boxes.size(), 1u);
    EXPECT_EQ(ports.boxes[0].text, LoadStringText(IDS_SETTINGS_WRITE_ERROR));
}

} // namespace
