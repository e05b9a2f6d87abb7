// The folder chooser "エリア設定": the folders of the disk as a tree, started in the given
// folder, handing back the chosen folder with a trailing separator (FolderChoice holds the
// rule). It only reads the disk: GTK's folder chooser makes a folder of a name typed into it.
#pragma once

#include "core/text/CDString.h"
#include "forms/FolderChoice.h"

#include <string>
#include <wx/dialog.h>

class wxGenericDirCtrl;
class wxStaticText;

// The dialog: "ﾃﾞｨﾚｸﾄﾘ(Dﾃ):" with the chosen folder below it, the folder tree, OK and
// Cancel. OK takes the folder chosen in the tree.
class CFolderPickDlg : public wxDialog {
public:
    enum : int { idCurrent = 1088, idFolders = 1121 };

    CFolderPickDlg(wxWindow* parent, const wxString& caption, const wxString& start);

    wxString Folder() const;
    wxGenericDirCtrl& Folders() const { return *folders_; }
    wxString CurrentText() const;

private:
    void ShowCurrent();
    void OnOk(wxCommandEvent& event);

    wxStaticText* current_;
    wxGenericDirCtrl* folders_;
};

class CWxFolderPicker : public IFolderPicker {
public:
    explicit CWxFolderPicker(wxWindow* parent) : parent_(parent) {}
    bool Pick(const std::string& start, const char* caption, std::string& chosen) override;

private:
    wxWindow* parent_;
};

class CFolderDlg {
public:
    // `folder`: where to start (the current folder when empty); `captionId`: the caption text.
    CFolderDlg(wxWindow* parent, const CDString& folder, int captionId)
        : picker_(parent), choice_(folder, captionId) {}

    // 1 when a folder was chosen, 0 when the user cancelled.
    int DoModal() { return choice_.Run(picker_); }
    // The chosen folder, ending in a separator.
    const CDString& Path() const { return choice_.path; }

private:
    CWxFolderPicker picker_;
    FolderChoice choice_;
};

// The chooser of the dive's area.
class CAreaDlg : public CFolderDlg {
public:
    CAreaDlg(wxWindow* parent, const CDString& area);
};
