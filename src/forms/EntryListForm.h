// The entry list page over a plain list of strings, as the option pages use it for the
// file-type entries and the editor jump parameters: the names, the selected one, New,
// Change, up and down. The list may be emptied; the settings give an empty list its
// defaults again when they are next read.
#pragma once

#include "forms/EntryListActions.h"

class EntryListForm : public IEntryListActions {
public:
    explicit EntryListForm(IEntryListView& view) : view_(view) {}

    // The names, the first one selected.
    void Load(const EntryNames& names);
    const EntryNames& Names() const { return entries_.names; }
    const MethodEntryList& Entries() const { return entries_; }

    void SelectEntry(int index) override;
    void NewEntry() override;
    void ChangeEntry() override;
    void MoveUp() override;
    void MoveDown() override;

private:
    void Take(const EntryNames& names, int index);

    IEntryListView& view_;
    MethodEntryList entries_;
};
