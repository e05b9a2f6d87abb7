// The keyword list page (221), embedded in the keyword editing page: one line per registered
// keyword, "name = content", with New, Change, up and down. KeywordList holds the store and
// the selection; the entry dialogs 223 and 222 edit the entries.
#pragma once

#include "dialogs/ChildDlg.h"
#include "forms/KeywordList.h"

class wxButton;
class wxListBox;
class wxStaticBox;

class CKeywordListPage : public CChildDlg {
public:
    enum : int {
        idGroup = 371,
        idNew = 372,
        idChange = 373,
        idList = 374,
        idUp = 376,
        idDown = 377
    };

    explicit CKeywordListPage(wxWindow* parent);

    // Shows `store`, selecting `selected` (clamped to the entries).
    void Attach(CMetaStrArray& store, int selected = -1);
    const KeywordList& List() const { return list_; }
    void SetGroupCaption(const wxString& caption);

    wxListBox& Lines() const { return *lines_; }
    wxButton& Button(int id) const;

private:
    // The list rebuilt from the store, the selection shown, the buttons enabled to suit.
    void Fill();
    void EnableButtons();
    void OnSelect(wxCommandEvent& event);
    template <class Dialog> void RunEntryDialog();

    KeywordList list_;
    wxStaticBox* group_;
    wxListBox* lines_;
};
