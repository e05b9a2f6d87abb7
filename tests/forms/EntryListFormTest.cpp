/*
 * Drives EntryListForm through a fake view, so a list of names is edited without a real dialog.
 * The form hands names and an index to the view, the scripted dialog edits them in place, and the
 * form shows the outcome through ShowEntries. The steps share one form, so each relies on the list
 * left by the one before.
 */
#include "forms/EntryListForm.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// The entry list page as values; the entry name dialogs scripted.
struct FakeEntryListView : IEntryListView {
    void ShowEntries(const MethodEntryList& entries) override { shown = entries; }
    bool RunNewEntry(EntryNames& names, int& index) override { return Run(names, index); }
    bool RunChangeEntry(EntryNames& names, int& index, bool keepOne) override {
        keptOne = keepOne;
        return Run(names, index);
    }
    bool Run(EntryNames& names, int& index) {
        dialog(names, index);
        return confirms;
    }

    std::function<void(EntryNames&, int&)> dialog;
    bool confirms = true;
    // Starts true, so a false seen later must have been passed by the form.
    bool keptOne = true;
    MethodEntryList shown;
};

TEST(EntryListForm, EditsAPlainListThroughTheEntryNameDialogs) {
    FakeEntryListView view;
    EntryListForm form(view);
    form.Load({"*.txt", "*.c"});
    EXPECT_EQ(view.shown.index, 0);

    view.dialog = [](EntryNames& names, int& index) { EntryNameRules::Add(names, "*.md", index); };
    form.NewEntry();
    EXPECT_EQ(form.Names(), (EntryNames{"*.txt", "*.c", "*.md"}));
    EXPECT_EQ(view.shown.index, 2);

    form.MoveUp();
    EXPECT_EQ(form.Names(), (EntryNames{"*.txt", "*.md", "*.c"}));
    EXPECT_EQ(view.shown.index, 1);

    // The script still adds a name before the dialog reports false, so a size of 3 shows that the
    // form discards the edited names.
    view.confirms = false;
    form.NewEntry();
    EXPECT_EQ(form.Names().size(), 3u) << "a cancelled dialog changes nothing";

    view.confirms = true;
    view.dialog = [](EntryNames& names, int& index) {
        EntryNameRules::Delete(names, index, false);
    };
    for (int i = 0; i < 3; ++i) {
        form.SelectEntry(0);
        form.ChangeEntry();
    }
    EXPECT_FALSE(view.keptOne) << "the last entry may go too";
    EXPECT_TRUE(form.Names().empty());
    EXPECT_EQ(view.shown.index, -1);
    form.ChangeEntry(); // nothing selected: no dialog
    form.SelectEntry(3);
    EXPECT_EQ(view.shown.index, -1);
}

} // namespace
