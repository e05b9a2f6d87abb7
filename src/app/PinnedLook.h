// A window whose colour or font was never set makes wxGTK ask GTK for the default (building
// a GTK widget for the colour, reading its style for the font) every time a DC is made on
// it: at every paint of the result rows, the status bar and the frame, and at every text
// measure. Setting the defaults once as the window's own keeps the look and saves that.
#pragma once

#include <wx/window.h>

inline void PinDefaultLook(wxWindow& window) {
    window.SetForegroundColour(window.GetForegroundColour());
    window.SetFont(window.GetFont());
}
