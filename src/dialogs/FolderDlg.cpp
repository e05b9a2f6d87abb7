/*
 * Runs the desktop's directory chooser with a CP932 caption and UTF-8 paths, leaving `chosen`
 * untouched on cancel, and gives the area variant of the folder dialog its caption.
 */
#include "dialogs/FolderDlg.h"

#include "core/text/StringTable.h"
#include "dialogs/WxText.h"

#include <wx/dirdlg.h>

bool CWxFolderPicker::Pick(const std::string& start, const char* caption, std::string& chosen) {
    wxDirDialog dialog(parent_, FromCp932(caption), wxString::FromUTF8(start),
                       wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    chosen = dialog.GetPath().utf8_string();
    return true;
}

CAreaDlg::CAreaDlg(wxWindow* parent, const CDString& area)
    : CFolderDlg(parent, area, IDS_AREA_DIALOG_TITLE) {}
