// The message box of the program: the text, an icon and one of the six button sets. One
// dialog of our own serves every set, since wx offers no Abort/Retry/Ignore box and a
// native box cannot be looked into.
#pragma once

#include "app/BoxStyle.h"

#include <wx/dialog.h>

class CMessageDialog : public wxDialog {
public:
    // `type` holds BoxType bits.
    CMessageDialog(wxWindow* parent, const wxString& text, int type);

    // Shows the box modally and answers the BoxAnswer of the button chosen.
    int ShowAndAnswer();
    // The answer a box gives when it ends with wx id `code` (ShowModal's result).
    int AnswerOf(int code) const { return AnswerOfButton(style_, code); }
    const BoxStyle& Style() const { return style_; }

private:
    wxSizer* MakeButtons();
    void OnButton(wxCommandEvent& event);

    BoxStyle style_;
};
