/*
 * Keeps the last accepted text and caret of a text control; a text event either replaces that pair
 * or, when conversion or the byte limit fails, has it written back.
 */
#include "dialogs/Cp932Field.h"

#include "dialogs/FieldText.h"
#include "dialogs/WxText.h"

#include <string>
#include <wx/textctrl.h>
#include <wx/utils.h>

Cp932Field::Cp932Field(wxTextCtrl& field, int maxBytes) : field_(field), maxBytes_(maxBytes) {
    accepted_ = field_.GetValue();
    field_.Bind(wxEVT_TEXT, &Cp932Field::OnText, this);
}

void Cp932Field::Show(const CDString& text) {
    accepted_ = FromCp932(text.c_str());
    // ChangeValue raises no text event, so neither OnText nor the accepted handler runs for text
    // the program sets.
    field_.ChangeValue(accepted_);
    acceptedCaret_ = field_.GetLastPosition();
}

bool Cp932Field::Read(CDString& text) const {
    std::string bytes;
    if (!ReadFieldCp932(field_, field_.GetValue(), bytes))
        return false;
    text = bytes.c_str();
    return true;
}

void Cp932Field::OnText(wxCommandEvent& event) {
    std::string bytes;
    if (!ToCp932(field_.GetValue(), bytes)) {
        Restore();
        ReportNoCp932Form();
        return;
    }
    // The limit counts CP932 bytes, not characters: with a limit of 4, two double-byte characters
    // fit and a third is refused.
    if (maxBytes_ > 0 && static_cast<int>(bytes.size()) > maxBytes_) {
        Restore();
        wxBell();
        return;
    }
    accepted_ = field_.GetValue();
    acceptedCaret_ = field_.GetInsertionPoint();
    if (onAccepted_)
        onAccepted_();
    event.Skip();
}

void Cp932Field::Restore() {
    field_.ChangeValue(accepted_);
    field_.SetInsertionPoint(acceptedCaret_);
}
