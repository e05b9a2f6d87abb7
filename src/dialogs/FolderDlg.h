// The folder chooser "エリア設定": the desktop's folder dialog, started in the given folder,
// handing back the chosen folder with a trailing separator (FolderChoice holds the rule).
#pragma once

#include "core/text/CDString.h"
#include "forms/FolderChoice.h"

#include <string>

class wxWindow;

// The GTK folder dialog as the chooser's picker.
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
