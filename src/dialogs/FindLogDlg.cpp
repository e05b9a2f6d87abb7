/*
 * Shows the log as editable text, converted to the control's line breaks and character set, and
 * converts it back on OK only if the user edited it.
 */
#include "dialogs/FindLogDlg.h"

#include "dialogs/DialogLayout.h"
#include "dialogs/FieldText.h"
#include "dialogs/WxText.h"
#include "forms/LogLines.h"
#include "search/CFindLog.h"

#include <wx/button.h>
#include <wx/textctrl.h>

CFindLogDlg::CFindLogDlg(wxWindow* parent, CFindLog& log)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8("検索ログ")), log_(log) {
    SetClientSize(ConvertDialogToPixels(wxSize(267, 140)));
    DialogLayout layout(*this);
    wxRect area = layout.Pixels({10, 9, 248, 108});
    // Text passed to the constructor does not count as a modification, so IsModified in OnOk
    // reports later edits alone. There, a text that CP932 cannot hold keeps the window open and
    // the log unchanged.
    text_ =
        new wxTextCtrl(this, idLog, FromCp932(LogLinesForControl(log_.strLog)), area.GetPosition(),
                       area.GetSize(), wxTE_MULTILINE | wxVSCROLL | wxBORDER_SUNKEN);
    layout.Button(1, {209, 122, 50, 14}, "OK", true);
    layout.Button(2, {148, 122, 50, 15}, "ｷｬﾝｾﾙ");
    Bind(wxEVT_BUTTON, &CFindLogDlg::OnOk, this, wxID_OK);
    CentreOnParent();
}

// An unedited text stays the log's own bytes, whatever line breaks or undefined bytes it
// holds that the control would show otherwise.
void CFindLogDlg::OnOk(wxCommandEvent&) {
    if (text_->IsModified()) {
        std::string bytes;
        if (!ReadFieldCp932(*text_, text_->GetValue(), bytes))
            return;
        log_.strLog = LogLinesFromControl(bytes);
    }
    EndModal(wxID_OK);
}
