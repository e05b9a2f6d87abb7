// What the entry list page (217) asks of its owner when the user works its controls, and
// what its owner shows on it: the names with their selection, and the two entry name
// dialogs over the names.
#pragma once

#include "forms/EntryNameRules.h"
#include "forms/MethodEntryList.h"

class IEntryListActions {
public:
    virtual ~IEntryListActions() = default;
    virtual void SelectEntry(int index) = 0;
    virtual void NewEntry() = 0;
    virtual void ChangeEntry() = 0;
    virtual void MoveUp() = 0;
    virtual void MoveDown() = 0;
};

class IEntryListView {
public:
    virtual ~IEntryListView() = default;
    // The entry list page's names, selection and button states.
    virtual void ShowEntries(const MethodEntryList& entries) = 0;
    // The entry name dialogs over the names; true when confirmed.
    virtual bool RunNewEntry(EntryNames& names, int& index) = 0;
    virtual bool RunChangeEntry(EntryNames& names, int& index, bool keepOne) = 0;
};
