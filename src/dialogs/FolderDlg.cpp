/*
 * Lets the user pick an existing folder from a directory tree and returns its path as UTF-8. The
 * picker builds the modal dialog, whose label follows the tree's selection, and OK closes it only
 * if that folder still exists on disk. The tree's own path is the single source for the label, the
 * check and the result.
 */
#include "dialogs/FolderDlg.h"

#include "core/text/StringTable.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/WxText.h"

#include <wx/button.h>
#include <wx/dirctrl.h>
#include <wx/filefn.h>
#include <wx/stattext.h>
#include <wx/treectrl.h>
#include <wx/utils.h>

CFolderPickDlg::CFolderPickDlg(wxWindow* parent, const wxString& caption, const wxString& start)
    : wxDialog(parent, wxID_ANY, caption) {
    SetClientSize(ConvertDialogToPixels(wxSize(192, 153)));
    DialogLayout layout(*this);
    layout.Label({6, 6, 180, 8}, "ﾃﾞｨﾚｸﾄﾘ(\036D\037ﾃ):");
    wxRect shown = layout.Pixels({6, 16, 180, 8});
    // Fixed in size and shortened at its start, so a long path keeps its last folders in view.
    current_ = new wxStaticText(this, ControlWxId(idCurrent), wxString(), shown.GetPosition(),
                                shown.GetSize(), wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_START);
    wxRect list = layout.Pixels({6, 28, 130, 118});
    folders_ = new wxGenericDirCtrl(this, ControlWxId(idFolders), start, list.GetPosition(),
                                    list.GetSize(),
                                    static_cast<long>(wxDIRCTRL_DIR_ONLY) | wxBORDER_SUNKEN);
    layout.Button(1, {142, 28, 44, 14}, "OK", true);
    layout.Button(2, {142, 46, 44, 14}, "ｷｬﾝｾﾙ");
    folders_->Bind(wxEVT_DIRCTRL_SELECTIONCHANGED, [this](wxTreeEvent&) { ShowCurrent(); });
    Bind(wxEVT_BUTTON, &CFolderPickDlg::OnOk, this, wxID_OK);
    // Fills the label for the starting folder, without waiting for a selection change.
    ShowCurrent();
    folders_->SetFocus();
    CentreOnParent();
}

wxString CFolderPickDlg::Folder() const {
    return folders_->GetPath();
}

wxString CFolderPickDlg::CurrentText() const {
    return current_->GetLabelText();
}

void CFolderPickDlg::ShowCurrent() {
    // SetLabelText escapes ampersands, so a folder named "R&D" is shown whole instead of turning
    // "&D" into a mnemonic.
    current_->SetLabelText(Folder());
}

// A folder removed since it was listed cannot be chosen.
void CFolderPickDlg::OnOk(wxCommandEvent&) {
    if (!wxDirExists(Folder())) {
        wxBell();
        // Returning without Skip() keeps the default OK handling from closing the dialog.
        return;
    }
    EndModal(wxID_OK);
}

bool CWxFolderPicker::Pick(const std::string& start, const char* caption, std::string& chosen) {
    CFolderPickDlg dialog(parent_, FromCp932(caption),
                          start.empty() ? wxGetCwd() : wxString::FromUTF8(start));
    if (dialog.ShowModal() != wxID_OK)
        return false;
    // Written only after OK; on cancel the caller's string stays as it was.
    chosen = dialog.Folder().utf8_string();
    return true;
}

CAreaDlg::CAreaDlg(wxWindow* parent, const CDString& area)
    : CFolderDlg(parent, area, IDS_AREA_DIALOG_TITLE) {}
