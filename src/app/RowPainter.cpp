#include "app/RowPainter.h"

#include "dialogs/WxText.h"
#include "results/CDBmpStrList.h"

#include <algorithm>
#include <iterator>
#include <wx/settings.h>

namespace {

// Where the piece after a tab starts: the first stop at or after the end of the text so far.
// A name wider than its stop pushes the next piece on by one space instead.
int NextStop(const int (&tabs)[4], int reached, wxDC& dc) {
    const int* stop = std::find_if(std::begin(tabs), std::end(tabs),
                                   [reached](int tab) { return tab >= reached; });
    return stop != std::end(tabs) ? *stop : reached + dc.GetTextExtent(" ").GetWidth();
}

} // namespace

CRowPainter::CRowPainter()
    : window_(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)),
      windowText_(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT)),
      selection_(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)),
      selectionText_(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT)),
      windowBrush_(window_), selectionBrush_(selection_), focusPen_(windowText_, 1, wxPENSTYLE_DOT),
      images_(window_, selection_) {}

void CRowPainter::Paint(wxDC& dc, const wxRect& row, const RowLayout& layout) const {
    if (!layout.drawn)
        return;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(layout.selected ? selectionBrush_ : windowBrush_);
    dc.DrawRectangle(row);
    if (layout.image > 0)
        dc.DrawBitmap(images_.Image(layout.image, layout.selected), layout.imageX, layout.imageY);
    dc.SetTextForeground(layout.selected ? selectionText_ : windowText_);
    PaintText(dc, layout);
    if (layout.focusRect) {
        dc.SetPen(focusPen_);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(row);
    }
}

// wxDC draws a tab as nothing in particular: with tab stops, each piece between tabs is drawn
// at its stop. Without them the text is drawn as it is.
void CRowPainter::PaintText(wxDC& dc, const RowLayout& layout) const {
    const char* piece = layout.text.c_str();
    const char* end = piece + layout.text.GetLength();
    bool tabbed = layout.tabs[0] != 0;
    int x = layout.textX;
    for (;;) {
        const char* tab = tabbed ? std::find(piece, end, '\t') : end;
        wxString shown = FromCp932(piece, static_cast<std::size_t>(tab - piece));
        dc.DrawText(shown, x, layout.textY);
        if (tab == end)
            return;
        x = NextStop(layout.tabs, x + dc.GetTextExtent(shown).GetWidth(), dc);
        piece = tab + 1;
    }
}
