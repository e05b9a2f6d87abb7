// The entry list page (217) of the search method dialog: the method names in a drop-down
// list, with New, Change, up and down. Every change goes to the dialog's form, which
// saves the option page first and shows the page that suits the new current method.
#pragma once

#include "dialogs/ChildDlg.h"
#include "forms/MethodEntryList.h"

class SearchMethodForm;
class wxButton;
class wxChoice;
class wxStaticBox;

class CMethodEntryPage : public CChildDlg {
public:
    enum : int { idGroup = 371, idNew = 372, idChange = 373, idNames = 374, idUp = 376, idDown = 377 };

    CMethodEntryPage(wxWindow* parent, SearchMethodForm& form);

    void ShowEntries(const MethodEntryList& entries);
    void SetGroupCaption(const wxString& caption);

    wxChoice& Names() const { return *names_; }
    wxButton& Button(int id) const;

    void OnNameChosen(wxCommandEvent& event);

private:
    SearchMethodForm& form_;
    wxStaticBox* group_;
    wxChoice* names_;
};
