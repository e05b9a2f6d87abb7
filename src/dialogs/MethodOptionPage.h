// Option page 215 (Japanese text) or 216 (English text) of the search method dialog: the
// matching switches of one method and the other characters to skip. Every control exists
// on both pages; those that do not apply to the page's kind of text are hidden and
// disabled but still show and read their values.
#pragma once

#include "core/match/SearchMethod.h"
#include "dialogs/ChildDlg.h"
#include "dialogs/Cp932Field.h"

#include <memory>
#include <vector>

class wxCheckBox;

class CMethodOptionPage : public CChildDlg {
public:
    CMethodOptionPage(wxWindow* parent, int pageId);

    void ShowMethod(const SearchMethod& method);
    // False when the other characters have no CP932 form (the user has been told).
    bool ReadMethod(SearchMethod& method) const;

    wxCheckBox& Check(int controlId) const;
    wxTextCtrl& OthersField() const { return others_->Control(); }

private:
    std::vector<wxCheckBox*> checks_; // in the order of MethodFlagFields()
    std::unique_ptr<Cp932Field> others_;
};
