/*
 * Holds a list of names with its selection and has the view show it again after a change. The
 * dialogs work on copies of the names and the index, which Take loads back only on confirmation,
 * so cancelling leaves the entries as they were.
 */
#include "forms/EntryListForm.h"

#include <algorithm>

void EntryListForm::Load(const EntryNames& names) {
    Take(names, 0);
}

void EntryListForm::Take(const EntryNames& names, int index) {
    entries_.Load(names, {}, index);
    view_.ShowEntries(entries_);
}

void EntryListForm::SelectEntry(int index) {
    // With no entries the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (entries_.Count() > 0)
        entries_.index = std::clamp(index, 0, entries_.Count() - 1);
    view_.ShowEntries(entries_);
}

void EntryListForm::NewEntry() {
    EntryNames names = entries_.names;
    int index = entries_.index;
    if (view_.RunNewEntry(names, index))
        Take(names, index);
}

void EntryListForm::ChangeEntry() {
    if (!entries_.HasSelection())
        return;
    EntryNames names = entries_.names;
    int index = entries_.index;
    if (view_.RunChangeEntry(names, index, false))
        Take(names, index);
}

void EntryListForm::MoveUp() {
    entries_.MoveUp();
    view_.ShowEntries(entries_);
}

void EntryListForm::MoveDown() {
    entries_.MoveDown();
    view_.ShowEntries(entries_);
}
