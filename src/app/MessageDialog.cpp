/*
 * Builds one dialog for every button set from the BoxStyle that StyleOfBox derives from the type
 * bits, which therefore has to be set before the body of the constructor runs. Each button ends
 * the modal loop with its own wx id, and ShowAndAnswer turns that id into the program's answer
 * through the same style.
 */
#include "app/MessageDialog.h"

#include "core/text/StringTable.h"
#include "dialogs/WxText.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

namespace {

wxString ButtonLabel(int wxId) {
    switch (wxId) {
    case wxID_CANCEL:
        return wxString::FromUTF8("キャンセル");
    case wxID_ABORT:
        return wxString::FromUTF8("中止(&A)");
    case wxID_RETRY:
        return wxString::FromUTF8("再試行(&R)");
    case wxID_IGNORE:
        return wxString::FromUTF8("無視(&I)");
    case wxID_YES:
        return wxString::FromUTF8("はい(&Y)");
    case wxID_NO:
        return wxString::FromUTF8("いいえ(&N)");
    default:
        return "OK";
    }
}

wxArtID ArtOfIcon(long iconFlag) {
    switch (iconFlag) {
    case wxICON_ERROR:
        return wxART_ERROR;
    case wxICON_QUESTION:
        return wxART_QUESTION;
    case wxICON_WARNING:
        return wxART_WARNING;
    default:
        return wxART_INFORMATION;
    }
}

} // namespace

CMessageDialog::CMessageDialog(wxWindow* parent, const wxString& text, int type)
    : wxDialog(parent, wxID_ANY, FromCp932(LoadStringText(IDS_APP_TITLE))),
      style_(StyleOfBox(type)) {
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    if (style_.iconFlag != 0)
        body->Add(new wxStaticBitmap(
                      this, wxID_ANY,
                      wxArtProvider::GetBitmap(ArtOfIcon(style_.iconFlag), wxART_MESSAGE_BOX)),
                  0, wxALL, 10);
    auto* message = new wxStaticText(this, wxID_ANY, text);
    // Wrapping comes before SetSizerAndFit so that the fitted size counts the broken lines; a text
    // wider than 480 pixels grows downwards.
    message->Wrap(480);
    body->Add(message, 1, wxALL | wxALIGN_CENTER_VERTICAL, 10);

    auto* whole = new wxBoxSizer(wxVERTICAL);
    whole->Add(body, 1, wxEXPAND);
    whole->Add(MakeButtons(), 0, wxALIGN_CENTER | wxALL, 10);
    SetSizerAndFit(whole);
    CentreOnParent();
}

wxSizer* CMessageDialog::MakeButtons() {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    for (const BoxButton& button : style_.buttons) {
        auto* control = new wxButton(this, button.wxId, ButtonLabel(button.wxId));
        row->Add(control, 0, wxLEFT | wxRIGHT, 4);
        // wx closes a dialog by itself just for its affirmative and escape ids; the other buttons
        // of a set, such as Retry, need this handler.
        Bind(wxEVT_BUTTON, &CMessageDialog::OnButton, this, button.wxId);
    }
    // Esc and the title bar's close button act as the button that answers the escape answer.
    for (const BoxButton& button : style_.buttons)
        if (button.answer == style_.escapeAnswer)
            SetEscapeId(button.wxId);
    // The set must have at least one button, since front() of an empty one is undefined. The first
    // button gets the focus, so the space bar picks it.
    SetAffirmativeId(style_.buttons.front().wxId);
    FindWindow(style_.buttons.front().wxId)->SetFocus();
    return row;
}

void CMessageDialog::OnButton(wxCommandEvent& event) {
    EndModal(event.GetId());
}

int CMessageDialog::ShowAndAnswer() {
    return AnswerOf(ShowModal());
}
