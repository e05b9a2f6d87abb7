// The toolbar: its buttons in order and their 28 x 28 images, vector images drawn in the
// theme's text colour (with a few colours that read on light and dark backgrounds alike), so
// that they stay readable under any theme and sharp at any scale. The images carry no words.
#pragma once

#include <span>
#include <wx/bmpbndl.h>
#include <wx/colour.h>

constexpr int kToolImageSide = 28;

struct ToolButton {
    int id;          // 0 for a separator
    const char* svg; // the picture's shapes; INK stands for the text colour, PAPER for what
                     // is cut out of a filled shape, BLUE, RED, AMBER and GREEN for accents
};

std::span<const ToolButton> ToolbarButtons();

// The image of a button drawn with `ink` as the text colour. A disabled image draws every
// accent in `ink` too (the theme's colour of disabled text) and cuts out in `paper` (the
// toolbar's background).
wxBitmapBundle ToolImage(const ToolButton& button, const wxColour& ink, const wxColour& paper,
                         bool disabled);
