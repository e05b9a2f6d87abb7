/*
 * List changes go through the KeywordList first, and Fill then rebuilds the list box and the
 * button states from it. A click on a line passes its index down and refreshes only the buttons.
 * Attach supplies the store that the entry dialogs edit.
 */
#include "dialogs/KeywordListPage.h"

#include "dialogs/DialogLayout.h"
#include "dialogs/KeywordEntryDlg.h"
#include "dialogs/WxText.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/statbox.h>

CKeywordListPage::CKeywordListPage(wxWindow* parent) : CChildDlg(parent, 221, 225, 100) {
    DialogLayout layout(*this);
    group_ = layout.Group(idGroup, {0, 0, 225, 100}, "");
    wxRect px = layout.Pixels({7, 12, 164, 82});
    lines_ = new wxListBox(this, idList, px.GetPosition(), px.GetSize(), 0, nullptr,
                           wxLB_SINGLE | wxLB_HSCROLL);
    layout.Button(idNew, {176, 12, 42, 14}, "新規(\x1EN\x1Fｼ)...");
    // The literal is split because \x takes every hex digit after it: "\x1EC" would be one escape,
    // 0x1EC. N is no hex digit, so the label above needs no split.
    layout.Button(idChange, {176, 29, 42, 14},
                  "変更(\x1E"
                  "C\x1Fﾍ)...");
    layout.Button(idUp, {176, 56, 42, 14}, "△");
    layout.Button(idDown, {176, 73, 42, 14}, "▽");
    lines_->Bind(wxEVT_LISTBOX, &CKeywordListPage::OnSelect, this);
    Button(idNew).Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RunEntryDialog<CNewKeywordDlg>(); });
    Button(idChange).Bind(wxEVT_BUTTON,
                          [this](wxCommandEvent&) { RunEntryDialog<CChangeKeywordDlg>(); });
    Button(idUp).Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        list_.MoveUp();
        Fill();
    });
    Button(idDown).Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        list_.MoveDown();
        Fill();
    });
    Show();
}

wxButton& CKeywordListPage::Button(int id) const {
    return *wxStaticCast(FindWindow(id), wxButton);
}

void CKeywordListPage::SetGroupCaption(const wxString& caption) {
    group_->SetLabel(caption);
}

void CKeywordListPage::Attach(CMetaStrArray& store, int selected) {
    list_.Attach(store, selected);
    Fill();
}

// Clearing drops the selection, so a negative Selected() needs no call. SetSelection sends no
// event, so OnSelect does not run from here.
void CKeywordListPage::Fill() {
    lines_->Clear();
    for (const CDString& line : list_.Lines())
        lines_->Append(FromCp932(line.c_str()));
    if (list_.Selected() >= 0)
        lines_->SetSelection(list_.Selected());
    EnableButtons();
}

void CKeywordListPage::EnableButtons() {
    Button(idChange).Enable(list_.CanChange());
    Button(idUp).Enable(list_.CanMoveUp());
    Button(idDown).Enable(list_.CanMoveDown());
}

void CKeywordListPage::OnSelect(wxCommandEvent& event) {
    list_.Select(event.GetSelection());
    EnableButtons();
}

// Any result but wxID_OK leaves the list box as it was. Select comes before Fill because Fill
// shows the selection and sets the buttons from it.
template <class Dialog> void CKeywordListPage::RunEntryDialog() {
    Dialog dialog(this, list_.Store(), list_.Selected());
    if (dialog.ShowModal() != wxID_OK)
        return;
    list_.Select(dialog.Index());
    Fill();
}
