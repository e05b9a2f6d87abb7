// The colours of tab dialogs and their pages: the light grey the tab outlines are drawn on,
// so their white highlights and black shadows both show.
#pragma once

#include <wx/colour.h>

inline wxColour TabDialogBackground() {
    return wxColour(192, 192, 192);
}
