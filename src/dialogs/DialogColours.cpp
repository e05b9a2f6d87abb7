/*
 * Paints a program dialog grey when the dialog itself is shown, and blackens the labels below the
 * shown window, be it the dialog or a part of it.
 */
#include "dialogs/DialogColours.h"

#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace {

bool IsLabel(wxWindow& window) {
    return wxDynamicCast(&window, wxStaticText) || wxDynamicCast(&window, wxStaticBox) ||
           wxDynamicCast(&window, wxCheckBox) || wxDynamicCast(&window, wxRadioButton);
}

void BlackLabels(wxWindow& window) {
    for (wxWindow* child : window.GetChildren()) {
        // Nested top-level windows are separate dialogs or frames and are left out of this walk.
        if (child->IsTopLevel())
            continue;
        if (IsLabel(*child))
            child->SetForegroundColour(*wxBLACK);
        else
            BlackLabels(*child);
    }
}

} // namespace

void UseDialogColours(wxWindow& shown) {
    auto* dialog = wxDynamicCast(wxGetTopLevelParent(&shown), wxDialog);
    // wxFileDialog derives from wxDialog, so the cast above lets it through and it has to be
    // excluded here.
    if (!dialog || wxDynamicCast(dialog, wxFileDialog))
        return;
    if (&shown == dialog)
        dialog->SetBackgroundColour(DialogBackground());
    BlackLabels(shown);
}
