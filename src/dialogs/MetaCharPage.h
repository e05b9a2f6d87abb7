// The metacharacter page (207, "正規表現" of the option settings dialog): one field per
// role of the metacharacter set, grouped as between keywords and inside a keyword, and the
// two presets. Leaving the page stores a set that passes the check into the option
// dialog's working set; a set that does not keeps the page, the field at fault focused.
#pragma once

#include "dialogs/ChildDlg.h"
#include "dialogs/Cp932Field.h"
#include "forms/MetaCharForm.h"

#include <array>
#include <memory>

class CMetaCharPage : public CChildDlg {
public:
    // `working` is the option dialog's copy of the set.
    CMetaCharPage(wxWindow* parent, CMetaCharSet& working);

    // Shows the working set.
    void Load();
    // False when the page must stay (the user has been told why).
    bool Save();

    wxTextCtrl& Field(int role) const { return fields_[role]->Control(); }
    void OnPreset(wxCommandEvent& event);

private:
    void ShowTexts();

    MetaCharForm form_;
    std::array<std::unique_ptr<Cp932Field>, CMetaCharSet::nMetaChars> fields_;
};
