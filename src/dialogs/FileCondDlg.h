// The file conditions dialog "ファイル条件" (resource 213): the classes of files a dive looks
// at and an optional range of modification dates. It binds its controls to FileCondForm,
// which holds the rules; the controls carry the template's ids.
#pragma once

#include "dialogs/Cp932Field.h"
#include "forms/Clock.h"
#include "forms/FileCondForm.h"

#include <array>
#include <memory>
#include <wx/dialog.h>

class wxCheckBox;
class wxRadioButton;

namespace FileCondIds {
enum : int {
    SysFile = 378,  // the five class check boxes, 378 .. 382
    DateNone = 473, // the five date condition radio buttons, 473 .. 477
    StartDate = 478,
    StartTime = 480,
    EndDate = 481,
    EndTime = 482,
};
}

class CFileCondDlg : public wxDialog {
public:
    // Edits `conditions` in place; cancelling puts back what they held before. "Today" is
    // the day of `clock`.
    CFileCondDlg(wxWindow* parent, FileConditions& conditions, const IClock& clock = SystemTime());

private:
    void Build();
    // The controls into a FileCondControls; false (the user told) for a text CP932 cannot hold.
    bool Gather(FileCondControls& shown) const;
    void Present(const FileCondControls& shown);
    wxTextCtrl* Field(DateField field) const;

    void OnDateCond(wxCommandEvent& event);
    void OnTyped();
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    FileCondForm form_;
    std::array<wxCheckBox*, 5> classes_{};
    std::array<wxRadioButton*, 5> dateConds_{};
    // Start date, start time, end date, end time.
    std::array<std::unique_ptr<Cp932Field>, 4> fields_;
};
