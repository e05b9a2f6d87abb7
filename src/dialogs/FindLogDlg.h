// The search log window (225, "検索ログ"): the log of the shown results in an editable
// text, centred on its owner. OK stores an edited text back into the log, which the next
// tag file saves; OK without an edit and Cancel leave the log's bytes as they were.
#pragma once

#include <wx/dialog.h>

class CFindLog;
class wxTextCtrl;

class CFindLogDlg : public wxDialog {
public:
    enum : int { idDialog = 225, idLog = 431 };

    CFindLogDlg(wxWindow* parent, CFindLog& log);

    wxTextCtrl& LogText() const { return *text_; }
    void OnOk(wxCommandEvent& event);

private:
    CFindLog& log_;
    wxTextCtrl* text_;
};
