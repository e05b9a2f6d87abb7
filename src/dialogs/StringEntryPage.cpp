/*
 * Joins an entry list form to an entry page: the form holds the names and calls back here to show
 * them or to run a name dialog over the page.
 */
#include "dialogs/StringEntryPage.h"

#include "dialogs/EntryNameDlg.h"
#include "dialogs/MethodEntryPage.h"

// form_ is declared before page_, so it is complete when the page takes it. As a child window the
// page belongs to optionPage, which destroys it.
CStringEntryPage::CStringEntryPage(wxWindow& optionPage, int placeholderId, const wxString& caption)
    : form_(*this), page_(new CMethodEntryPage(&optionPage, form_)) {
    page_->CreateOver(placeholderId);
    page_->SetGroupCaption(caption);
}

void CStringEntryPage::ShowEntries(const MethodEntryList& entries) {
    page_->ShowEntries(entries);
}

bool CStringEntryPage::RunNewEntry(EntryNames& names, int& index) {
    return RunNewEntryDlg(page_, names, index);
}

bool CStringEntryPage::RunChangeEntry(EntryNames& names, int& index, bool keepOne) {
    return RunChangeEntryDlg(page_, names, index, keepOne);
}
