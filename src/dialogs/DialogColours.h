// The program's dialogs are light grey with black text on it, as the program sets them up
// at start; the tab outlines are drawn on the same grey, so their white highlights and black
// shadows both show.
#pragma once

#include <wx/colour.h>

class wxWindow;

inline wxColour DialogBackground() {
    return wxColour(192, 192, 192);
}

// A window of a dialog is being shown: a dialog of the program's own becomes grey, and the
// labels drawn on the grey (static texts, group boxes, check boxes, radio buttons) in it
// black. The desktop's own choosers keep their look.
void UseDialogColours(wxWindow& shown);
