// The images of the result rows: a strip of ten 16 x 16 pictures side by side, drawn here
// pixel by pixel on pure blue (books in magenta, red, green and cyan, closed and open, and a
// yellow folder, closed and open), and the two variants the rows show, with the blue
// replaced by the window colour and by the selection colour.
#pragma once

#include "results/CDBmpStrList.h"

#include <array>
#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/image.h>

// The side of the square images: the one strip the result list chooses from.
constexpr int kRowImageSide = kResultImages[0].height;
// The background of the strip, which each variant replaces.
constexpr unsigned char kStripBlue[3] = {0, 0, 255};

// The strip on its blue background; image n (1 to 10) is the n-th square from the left.
wxImage DrawRowImageStrip();

class CRowImages {
public:
    // Built once; later changes of the system colours do not rebuild them.
    CRowImages(const wxColour& window, const wxColour& selection);

    // Image n (1 to 10) on the window colour, or on the selection colour for a selected row.
    const wxBitmap& Image(int n, bool selected) const {
        return (selected ? selected_ : normal_)[n - 1];
    }

private:
    using Variant = std::array<wxBitmap, kStripImages>;
    static Variant Cut(const wxImage& strip, const wxColour& background);

    Variant normal_;
    Variant selected_;
};
