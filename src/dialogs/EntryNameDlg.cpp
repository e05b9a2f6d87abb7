/*
 * Runs the two modal dialogs that edit a caller's list of names in place. The base class builds
 * the controls, reads the typed name and closes the dialog, while the derived classes decide
 * through virtual functions when the buttons are enabled and what they do to the list. The index
 * is a working copy that reaches the caller only after wxID_OK, so a cancelled dialog leaves both
 * the names and the index as they were.
 */
#include "dialogs/EntryNameDlg.h"

#include "dialogs/DialogLayout.h"
#include "dialogs/WxText.h"

#include <wx/button.h>
#include <wx/textctrl.h>

CEntryNameDlg::CEntryNameDlg(wxWindow* parent, const char* title, EntryNames& names, int index)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8(title)), names_(names), index_(index) {}

// Runs from the derived constructors, which call UpdateButtons themselves afterwards: no text
// event has come yet that would set the first button state.
void CEntryNameDlg::Build(const char* okLabel, const char* secondLabel, const char* note) {
    SetClientSize(ConvertDialogToPixels(wxSize(185, 68)));
    DialogLayout layout(*this);
    layout.Label({7, 9, 100, 8}, "ｴﾝﾄﾘｰ名称(\036S\037ﾓ):");
    name_ = std::make_unique<Cp932Field>(*layout.Edit(idName, {7, 20, 120, 12}));
    ok_ = layout.Button(1, {134, 7, 44, 14}, okLabel, true);
    layout.Button(2, {134, 24, 44, 14}, "ｷｬﾝｾﾙ");
    second_ = layout.Button(idSecond, {134, 41, 44, 14}, secondLabel);
    if (note)
        layout.Label({7, 38, 122, 24}, note);
    name_->OnAccepted([this] { UpdateButtons(); });
    ok_->Bind(wxEVT_BUTTON, &CEntryNameDlg::OnOk, this);
    second_->Bind(wxEVT_BUTTON, &CEntryNameDlg::OnSecond, this);
    NameField().SetFocus();
    CentreOnParent();
}

CDString CEntryNameDlg::TypedName() const {
    CDString name;
    // When Read fails, the name stays empty and the buttons are judged as for an empty field.
    name_->Read(name);
    return name;
}

void CEntryNameDlg::OnOk(wxCommandEvent&) {
    CDString name;
    if (!name_->Read(name))
        return;
    ApplyOk(name);
    EndModal(wxID_OK);
}

void CEntryNameDlg::OnSecond(wxCommandEvent&) {
    CDString name;
    if (!name_->Read(name))
        return;
    if (ApplySecond(name))
        EndModal(wxID_OK);
}

CNewEntryDlg::CNewEntryDlg(wxWindow* parent, EntryNames& names, int index)
    : CEntryNameDlg(parent, "新規ｴﾝﾄﾘｰ", names, index) {
    Build("追加(\036E\037ｴ)", "挿入(\036I\037ｿ)",
          "追加は末尾に、挿入は選択項目の直前に登録されます。");
    UpdateButtons();
}

void CNewEntryDlg::UpdateButtons() {
    CDString name = TypedName();
    OkButton().Enable(EntryNameRules::CanAdd(name));
    SecondButton().Enable(EntryNameRules::CanInsert(name, names_));
}

CChangeEntryDlg::CChangeEntryDlg(wxWindow* parent, EntryNames& names, int index, bool keepOne)
    : CEntryNameDlg(parent, "ｴﾝﾄﾘｰ変更", names, index), keepOne_(keepOne) {
    Build("変更(\036C\037ﾍ)", "削除(\036D\037ｻ)", nullptr);
    // An index outside the list, such as -1, leaves the field empty instead of reading beyond the
    // names.
    if (index_ >= 0 && index_ < static_cast<int>(names_.size()))
        NameField().ChangeValue(FromCp932(names_[index_].c_str()));
    NameField().SelectAll();
    // Set once here and not in UpdateButtons, because deletion depends on the list, which typing
    // does not change.
    SecondButton().Enable(EntryNameRules::CanDelete(names_, keepOne_));
    UpdateButtons();
}

void CChangeEntryDlg::UpdateButtons() {
    OkButton().Enable(EntryNameRules::CanRename(TypedName()));
}

// With the last name kept, a Delete that slipped past the disabled button does nothing.
bool CChangeEntryDlg::ApplySecond(const CDString&) {
    if (!EntryNameRules::CanDelete(names_, keepOne_))
        return false;
    EntryNameRules::Delete(names_, index_, keepOne_);
    return true;
}

namespace {

bool RunEntryNameDlg(CEntryNameDlg& dialog, int& index) {
    if (dialog.ShowModal() != wxID_OK)
        return false;
    index = dialog.Index();
    return true;
}

} // namespace

bool RunNewEntryDlg(wxWindow* parent, EntryNames& names, int& index) {
    CNewEntryDlg dialog(parent, names, index);
    return RunEntryNameDlg(dialog, index);
}

bool RunChangeEntryDlg(wxWindow* parent, EntryNames& names, int& index, bool keepOne) {
    CChangeEntryDlg dialog(parent, names, index, keepOne);
    return RunEntryNameDlg(dialog, index);
}
