// The small device ports on wx: the screen size, the text measure of the result list's
// font and the keyboard state.
#pragma once

#include "platform/Ports.h"

class wxWindow;

class CWxScreen : public IScreen {
public:
    int ScreenWidth() override;
    int ScreenHeight() override;
};

// Measures in the font of `window` (the result list once it exists); until a window is
// given, in the normal GUI font.
class CWxTextMeasure : public ITextMeasure {
public:
    void MeasureIn(wxWindow* window) { window_ = window; }
    int TextWidth(const char* text, int length) override;

private:
    wxWindow* window_ = nullptr;
};

// Shift and Control from wx. wx on GTK 3 answers only modifier keys, so Esc is read from
// the X server's key map; without an X display it is never down.
class CWxKeyState : public IKeyState {
public:
    bool IsDown(Key key) override;
};
