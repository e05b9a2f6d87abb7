/*
 * Shows a drop-down of named entries with buttons to add, change and reorder them, while the owner
 * does the actual work. User actions go out as calls on the owner, and ShowEntries brings the
 * resulting names, selection and button states back into the controls. After a move the list is
 * also opened.
 */
#include "dialogs/MethodEntryPage.h"

#include "dialogs/DialogLayout.h"
#include "dialogs/WxText.h"

#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/statbox.h>

CMethodEntryPage::CMethodEntryPage(wxWindow* parent, IEntryListActions& owner)
    : CChildDlg(parent, idPage, 240, 36), owner_(owner) {
    DialogLayout layout(*this);
    group_ = layout.Group(idGroup, {0, 0, 240, 34}, "");
    names_ = layout.DropList(idNames, {8, 13, 88, 14});
    layout.Button(idUp, {100, 12, 22, 14}, "△");
    layout.Button(idDown, {124, 12, 22, 14}, "▽");
    layout.Button(idNew, {150, 12, 42, 14}, "新規(\036N\037ｼ)...");
    layout.Button(idChange, {194, 12, 42, 14}, "変更(\036C\037ﾍ)...");
    names_->Bind(wxEVT_CHOICE, &CMethodEntryPage::OnNameChosen, this);
    Button(idNew).Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { owner_.NewEntry(); });
    Button(idChange).Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { owner_.ChangeEntry(); });
    Button(idUp).Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // The move comes first, so the list opens after any refill the owner makes through
        // ShowEntries.
        owner_.MoveUp();
        DropDownNames();
    });
    Button(idDown).Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        owner_.MoveDown();
        DropDownNames();
    });
    Show();
}

wxButton& CMethodEntryPage::Button(int id) const {
    // The id must belong to a button created in the constructor, as the result is dereferenced
    // unchecked.
    return *wxStaticCast(FindWindow(id), wxButton);
}

void CMethodEntryPage::SetGroupCaption(const wxString& caption) {
    group_->SetLabel(caption);
}

void CMethodEntryPage::ShowEntries(const MethodEntryList& entries) {
    names_->Clear();
    for (const CDString& name : entries.names)
        names_->Append(FromCp932(name.c_str()));
    // Clear() dropped the old selection, so it is set again here. SetSelection sends no
    // wxEVT_CHOICE, so a refill does not call SelectEntry on the owner.
    names_->SetSelection(entries.HasSelection() ? entries.index : wxNOT_FOUND);
    Button(idChange).Enable(entries.HasSelection());
    Button(idUp).Enable(entries.CanMoveUp());
    Button(idDown).Enable(entries.CanMoveDown());
}

void CMethodEntryPage::OnNameChosen(wxCommandEvent& event) {
    owner_.SelectEntry(event.GetSelection());
}

bool CMethodEntryPage::NamesDroppedDown() const {
    gboolean shown = FALSE;
    // The open state is read from the GTK combo box behind the control, through its "popup-shown"
    // property.
    g_object_get(names_->GetHandle(), "popup-shown", &shown, nullptr);
    return shown != FALSE;
}

// The moved entry is seen among its neighbours in the open list.
void CMethodEntryPage::DropDownNames() {
    // A list that is already open is left alone.
    if (!NamesDroppedDown())
        gtk_combo_box_popup(GTK_COMBO_BOX(names_->GetHandle()));
}
