// The search method dialog's controls as plain values: the option page's record as shown
// (and as the test edits it), the entry list as shown, and scripted entry name dialogs.
#pragma once

#include "forms/SearchMethodForm.h"

#include <functional>

class FakeMethodView : public ISearchMethodView {
public:
    void ReplaceOptionPage(int pageId) override {
        page = pageId;
        ++pagesBuilt;
        shown = SearchMethod();
    }
    void InvalidateTabs() override {}
    void ShowMethod(const SearchMethod& method) override { shown = method; }
    bool ReadMethod(SearchMethod& method) override {
        if (!readable)
            return false;
        method = shown;
        return true;
    }
    void ShowEntries(const MethodEntryList& entries) override { list = entries; }
    bool RunNewEntry(EntryNames& names, int& index) override { return RunDialog(names, index); }
    bool RunChangeEntry(EntryNames& names, int& index, bool keepOne) override {
        keptOne = keepOne;
        return RunDialog(names, index);
    }

    // What the next entry name dialog does; none confirmed means cancelled.
    std::function<void(EntryNames&, int&)> nameDialog;
    bool nameDialogConfirms = true;

    int page = 0;
    int pagesBuilt = 0;
    SearchMethod shown;
    bool readable = true;
    MethodEntryList list;
    bool keptOne = false;

private:
    bool RunDialog(EntryNames& names, int& index) {
        if (nameDialog)
            nameDialog(names, index);
        return nameDialogConfirms;
    }
};
