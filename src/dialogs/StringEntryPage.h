// The entry list page (217) over a plain list of strings, embedded in an option page over
// the page's placeholder: the page shows the names, the entry name dialogs edit them.
#pragma once

#include "forms/EntryListForm.h"

#include <wx/string.h>

class CMethodEntryPage;
class wxWindow;

class CStringEntryPage : private IEntryListView {
public:
    // Builds the page inside `optionPage` over its placeholder `placeholderId`.
    CStringEntryPage(wxWindow& optionPage, int placeholderId, const wxString& caption);

    void Load(const EntryNames& names) { form_.Load(names); }
    const EntryNames& Names() const { return form_.Names(); }
    CMethodEntryPage& Page() const { return *page_; }

private:
    void ShowEntries(const MethodEntryList& entries) override;
    bool RunNewEntry(EntryNames& names, int& index) override;
    bool RunChangeEntry(EntryNames& names, int& index, bool keepOne) override;

    EntryListForm form_;
    CMethodEntryPage* page_;
};
