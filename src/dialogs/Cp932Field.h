// A text field whose text is CP932: a change that brings in a character CP932 has no code
// for is refused with a message, and one that makes the CP932 form longer than its byte
// limit is refused with a beep, as an edit control with a text limit does. Either way the
// field goes back to its text before the change.
#pragma once

#include "core/text/CDString.h"

#include <functional>
#include <utility>
#include <wx/string.h>

class wxCommandEvent;
class wxTextCtrl;

class Cp932Field {
public:
    // `maxBytes` 0: no limit.
    Cp932Field(wxTextCtrl& field, int maxBytes = 0);
    Cp932Field(const Cp932Field&) = delete;
    Cp932Field& operator=(const Cp932Field&) = delete;

    // Runs after each accepted change.
    void OnAccepted(std::function<void()> handler) { onAccepted_ = std::move(handler); }
    void Show(const CDString& text);
    // The text as CP932; false (the user told) when it has no CP932 form.
    bool Read(CDString& text) const;
    wxTextCtrl& Control() const { return field_; }

private:
    void OnText(wxCommandEvent& event);
    void Restore();

    wxTextCtrl& field_;
    int maxBytes_;
    wxString accepted_;
    long acceptedCaret_ = 0;
    std::function<void()> onAccepted_;
};
