/*
 * Answers the program's questions about screen size, text width and held keys from wx, or from the
 * X key map for Esc, asking afresh at each call.
 */
#include "app/DevicePorts.h"

#include "app/EscapeKey.h"
#include "dialogs/WxText.h"

#include <wx/dcclient.h>
#include <wx/dcscreen.h>
#include <wx/gdicmn.h>
#include <wx/settings.h>
#include <wx/utils.h>
#include <wx/window.h>

int CWxScreen::ScreenWidth() {
    return wxGetDisplaySize().GetWidth();
}
int CWxScreen::ScreenHeight() {
    return wxGetDisplaySize().GetHeight();
}

int CWxTextMeasure::TextWidth(const char* text, int length) {
    // `length` must not be negative: the cast would turn -1 into the largest size_t. The text is
    // converted first because wx measures characters, not CP932 bytes.
    wxString shown = FromCp932(text, static_cast<std::size_t>(length));
    if (window_) {
        wxClientDC dc(window_);
        dc.SetFont(window_->GetFont());
        return dc.GetTextExtent(shown).GetWidth();
    }
    wxScreenDC dc;
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    return dc.GetTextExtent(shown).GetWidth();
}

bool CWxKeyState::IsDown(Key key) {
    switch (key) {
    case Key::Shift:
        return wxGetKeyState(WXK_SHIFT);
    case Key::Control:
        return wxGetKeyState(WXK_CONTROL);
    case Key::Escape:
        return IsEscapeKeyDown();
    }
    return false;
}
