// The keyboard and the mouse on the result rows. Key down stays the list box's own (arrows,
// paging); an owner-drawn list without strings has no typing selection.
#include "app/ResultRows.h"
#include "results/CFindList.h"
#include "settings/Options.h"

#include <algorithm>
#include <cstdlib>
#include <wx/settings.h>
#include <wx/toplevel.h>

void CResultRows::BindInput() {
    Bind(wxEVT_CHAR, &CResultRows::OnCharEntered, this);
    Bind(wxEVT_KEY_DOWN, &CResultRows::OnKeyPressed, this);
    Bind(wxEVT_LEFT_DOWN, &CResultRows::OnLeftButton, this);
    Bind(wxEVT_MOTION, &CResultRows::OnMouseMoved, this);
    Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& event) {
        dragArmed_ = false;
        event.Skip();
    });
    Bind(wxEVT_LISTBOX_DCLICK, &CResultRows::OnDoubleClick, this);
    Bind(wxEVT_LISTBOX, &CResultRows::OnSelectionChanged, this);
}

// Enter (a carriage return, or the line feed Ctrl+Enter may give) activates the selected row.
void CResultRows::OnCharEntered(wxKeyEvent& event) {
    int key = event.GetKeyCode();
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER || key == '\n')
        list_.OnChar('\r');
    event.Skip();
}

// wxVListBox takes Space on key down and makes no character of it, so Space is seen here.
void CResultRows::OnKeyPressed(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_SPACE || event.GetKeyCode() == WXK_NUMPAD_SPACE)
        list_.OnChar(' ');
    event.Skip();
}

// The row is selected as a list box selects it; only then may a drag of it start, once the
// pointer moves with the button held: a click alone hands out nothing.
void CResultRows::OnLeftButton(wxMouseEvent& event) {
    wxVListBox::OnLeftDown(event);
    dragArmed_ = Options().fDragServer && dragOut_;
    dragStart_ = event.GetPosition();
}

void CResultRows::OnMouseMoved(wxMouseEvent& event) {
    event.Skip();
    if (!dragArmed_ || !event.LeftIsDown())
        return;
    wxPoint moved = event.GetPosition() - dragStart_;
    int threshold = std::max(wxSystemSettings::GetMetric(wxSYS_DRAG_X, this), 1);
    if (std::abs(moved.x) < threshold && std::abs(moved.y) < threshold)
        return;
    dragArmed_ = false;
    dragOut_();
}

void CResultRows::OnDoubleClick(wxCommandEvent& event) {
    list_.OnDoubleClick();
    event.Skip();
}

// The toolbar and menu states follow the selection at once. Only the command states are
// updated: the application's idle step would start a requested dive. The user chose a row
// of the rows as they are shown, so a top row a dive asked for meanwhile is dropped.
void CResultRows::OnSelectionChanged(wxCommandEvent& event) {
    wantedTop_ = -1;
    if (wxWindow* top = wxGetTopLevelParent(this))
        top->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    event.Skip();
}
