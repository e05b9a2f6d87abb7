// The entry list page (217): names in a drop-down list, with New, Change, up and down.
// Every change goes to its owner: the search method dialog's form, which saves the option
// page first and shows the page that suits the new current method, or an option page's
// list of strings.
#pragma once

#include "dialogs/ChildDlg.h"
#include "forms/EntryListActions.h"

class wxButton;
class wxChoice;
class wxStaticBox;

class CMethodEntryPage : public CChildDlg {
public:
    enum : int {
        idPage = 217,
        idGroup = 371,
        idNew = 372,
        idChange = 373,
        idNames = 374,
        idUp = 376,
        idDown = 377
    };

    CMethodEntryPage(wxWindow* parent, IEntryListActions& owner);

    void ShowEntries(const MethodEntryList& entries);
    void SetGroupCaption(const wxString& caption);

    wxChoice& Names() const { return *names_; }
    wxButton& Button(int id) const;

    void OnNameChosen(wxCommandEvent& event);
    bool NamesDroppedDown() const;

private:
    void DropDownNames();

    IEntryListActions& owner_;
    wxStaticBox* group_;
    wxChoice* names_;
};
