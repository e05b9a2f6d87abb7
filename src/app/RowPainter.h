// Paints one result row as the result list lays it out: the background, the image, the text
// with its pieces at their tab stops, and the focus rectangle. The colours, brushes, pen and
// images are made once, so painting a row makes only the texts it shows.
#pragma once

#include "app/RowImages.h"

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/pen.h>

struct RowLayout;

class CRowPainter {
public:
    // With the system's window and selection colours.
    CRowPainter();

    void Paint(wxDC& dc, const wxRect& row, const RowLayout& layout) const;
    const wxColour& WindowColour() const { return window_; }
    const wxColour& SelectionColour() const { return selection_; }

private:
    void PaintText(wxDC& dc, const RowLayout& layout) const;

    wxColour window_;
    wxColour windowText_;
    wxColour selection_;
    wxColour selectionText_;
    wxBrush windowBrush_;
    wxBrush selectionBrush_;
    wxPen focusPen_;
    CRowImages images_;
};
