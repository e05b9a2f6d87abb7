// Page 206 "起動": loading the automatic tag file at start, the editor program and the
// editors' jump parameters.
#pragma once

#include "dialogs/Cp932Field.h"
#include "dialogs/OptionPage.h"
#include "dialogs/StringEntryPage.h"

#include <memory>

class COptStartPage : public COptionPage {
public:
    enum : int { idDefTagAuto = 425, idEditor = 822, idBrowse = 823 };

    COptStartPage(wxWindow* parent, OptionForm& form);

    void LoadOptions() override;
    bool StoreOptions() override;
    // "参照": the editor field takes the program chosen in the file dialog.
    void OnBrowse(wxCommandEvent& event);

    CStringEntryPage& JumpParameters() const { return *exeParams_; }
    wxTextCtrl& Editor() const { return editor_->Control(); }

private:
    std::unique_ptr<Cp932Field> editor_;
    std::unique_ptr<CStringEntryPage> exeParams_;
};
