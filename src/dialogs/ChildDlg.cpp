/*
 * Builds a hidden page sized in dialog units, moves it onto a placeholder of its parent, and turns
 * Enter and Esc into button commands for that parent.
 */
#include "dialogs/ChildDlg.h"

#include "dialogs/DialogColours.h"

#include <wx/button.h>

CChildDlg::CChildDlg(wxWindow* parent, int templateId, int width, int height)
    : templateId_(templateId) {
    // Hiding before Create makes wx create the window hidden, so it does not flash up.
    Hide();
    Create(parent, templateId, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    SetSize(ConvertDialogToPixels(wxSize(width, height)));
    SetBackgroundColour(DialogBackground());
    Bind(wxEVT_CHAR_HOOK, &CChildDlg::OnCharHook, this);
}

bool CChildDlg::CreateOver(int placeholderId, wxWindow* parent) {
    if (parent && parent != GetParent())
        Reparent(parent);
    wxWindow* placeholder = GetParent()->FindWindow(placeholderId);
    // FindWindow also searches deeper levels, but a position counts from the control's own parent,
    // so a nested match is refused.
    if (!placeholder || placeholder->GetParent() != GetParent())
        return false;
    Move(placeholder->GetPosition());
    return true;
}

// A focused button takes Enter itself, as a push button does in a dialog.
void CChildDlg::OnCharHook(wxKeyEvent& event) {
    int key = event.GetKeyCode();
    bool onButton = wxDynamicCast(event.GetEventObject(), wxButton) != nullptr;
    if (key == WXK_ESCAPE) {
        PostToParent(wxID_CANCEL);
    } else if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && !onButton &&
               !event.HasAnyModifiers()) {
        PostToParent(wxID_OK);
    } else {
        event.Skip();
    }
}

void CChildDlg::PostToParent(int id) {
    wxCommandEvent command(wxEVT_BUTTON, id);
    command.SetEventObject(this);
    // Queued, so the parent acts after this key handler has returned.
    wxPostEvent(GetParent(), command);
}
