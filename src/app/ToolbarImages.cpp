/*
 * Keeps the toolbar's button table and paints the image of one button into a bitmap in memory.
 * DrawToolImage fills the background, DrawPicture then picks a drawing by command id, and
 * DrawCaption writes the text beneath it. The drawing helpers share one device context, and each
 * sets the pen, brush or font it needs, so none depends on what an earlier one left behind.
 * Pictures use fixed pixel coordinates; only the texts are placed from kToolImageSide.
 */
#include "app/ToolbarImages.h"

#include "app/CommandIds.h"

#include <wx/dcmemory.h>
#include <wx/font.h>

namespace {

constexpr ToolButton kButtons[] = {
    {Cmd::AlwaysOnTop, "Top"},
    {Cmd::FileOpen, "Open"},
    {0, nullptr},
    {Cmd::Dive, "Dive"},
    {Cmd::StopDive, "Stop"},
    {0, nullptr},
    {Cmd::ClearSelection, "PicUp"},
    {Cmd::OpenInEditor, "View"},
    {Cmd::FoldToPaths, "Paths"},
    {Cmd::FoldToFiles, "Files"},
    {0, nullptr},
    {Cmd::OptionSettings, "Opt"},
    {Cmd::HelpIndex, "Help"},
    {Cmd::ExitByPost, "EXIT"},
};

// The picture sits in the upper 18 pixels, the caption below it.
constexpr int kPictureBottom = 18;

void DrawFolder(wxDC& dc, int x, int y) {
    dc.SetPen(wxPen(wxColour(120, 90, 0)));
    dc.SetBrush(wxBrush(wxColour(240, 200, 60)));
    dc.DrawRectangle(x, y + 3, 14, 10);
    // The tab covers rows y + 1 to y + 3, so its lower border falls on the body's upper border and
    // the two join.
    dc.DrawRectangle(x, y + 1, 6, 3);
}

void DrawPage(wxDC& dc, int x, int y) {
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(x, y, 11, 14);
    // Draws three text lines, at y + 3, y + 6 and y + 9; y + 12 ends the loop.
    for (int line = y + 3; line < y + 12; line += 3)
        dc.DrawLine(x + 2, line, x + 9, line);
}

void DrawTop(wxDC& dc) {
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(wxBrush(wxColour(180, 200, 240)));
    dc.DrawRectangle(4, 6, 14, 10);
    dc.SetBrush(wxBrush(wxColour(60, 110, 220)));
    // Drawn second, so the brighter window covers the corner where the two overlap.
    dc.DrawRectangle(9, 2, 14, 10);
}

void DrawDive(wxDC& dc) {
    dc.SetPen(wxPen(wxColour(30, 60, 160), 2));
    dc.SetBrush(wxBrush(wxColour(200, 230, 255)));
    dc.DrawCircle(12, 8, 6);
    dc.DrawLine(16, 12, 22, 17);
}

void DrawStop(wxDC& dc) {
    dc.SetPen(wxPen(wxColour(140, 0, 0)));
    dc.SetBrush(wxBrush(wxColour(220, 30, 30)));
    // Radius 8 around row 9 spans rows 1 to 17, which just stays inside the picture area.
    dc.DrawCircle(14, 9, 8);
    dc.SetPen(wxPen(*wxWHITE, 2));
    dc.DrawLine(9, 9, 19, 9);
}

void DrawPicUp(wxDC& dc) {
    DrawPage(dc, 5, 2);
    dc.SetPen(wxPen(wxColour(200, 0, 0), 2));
    dc.DrawLine(14, 6, 22, 14);
    dc.DrawLine(22, 6, 14, 14);
}

void DrawOpt(wxDC& dc) {
    dc.SetPen(wxPen(wxColour(80, 80, 80), 3));
    dc.DrawLine(14, 1, 14, 17);
    dc.DrawLine(6, 9, 22, 9);
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(wxBrush(wxColour(160, 160, 160)));
    // The filled knob comes last to hide the crossing of the two bars.
    dc.DrawCircle(14, 9, 5);
}

void DrawExit(wxDC& dc) {
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(wxBrush(wxColour(150, 100, 60)));
    dc.DrawRectangle(5, 1, 10, 16);
    dc.SetPen(wxPen(wxColour(0, 120, 0), 2));
    dc.DrawLine(12, 9, 23, 9);
    dc.DrawLine(23, 9, 19, 5);
    dc.DrawLine(23, 9, 19, 13);
}

void DrawSymbol(wxDC& dc, const char* symbol, const wxColour& colour) {
    dc.SetFont(wxFont(wxFontInfo(wxSize(0, 16)).Bold()));
    dc.SetTextForeground(colour);
    // The extent depends on the font in force, so the font is set before measuring. A symbol 10
    // wide and 16 high lands at x = 9, y = 1.
    wxSize extent = dc.GetTextExtent(symbol);
    dc.DrawText(symbol, (kToolImageSide - extent.GetWidth()) / 2,
                (kPictureBottom - extent.GetHeight()) / 2);
}

void DrawPicture(wxDC& dc, int id) {
    switch (id) {
    case Cmd::AlwaysOnTop:
        return DrawTop(dc);
    case Cmd::FileOpen:
        return DrawFolder(dc, 7, 1);
    case Cmd::Dive:
        return DrawDive(dc);
    case Cmd::StopDive:
        return DrawStop(dc);
    case Cmd::ClearSelection:
        return DrawPicUp(dc);
    case Cmd::OpenInEditor:
        return DrawPage(dc, 9, 2);
    case Cmd::FoldToPaths:
        DrawFolder(dc, 4, 0);
        // The second folder is painted over the first, so the lower right one appears in front.
        return DrawFolder(dc, 10, 4);
    case Cmd::FoldToFiles:
        DrawPage(dc, 5, 1);
        return DrawPage(dc, 12, 3);
    case Cmd::OptionSettings:
        return DrawOpt(dc);
    case Cmd::HelpIndex:
        return DrawSymbol(dc, "?", wxColour(0, 100, 0));
    // Serves Cmd::ExitByPost and also an id without a case, so a new button needs its own case
    // above.
    default:
        return DrawExit(dc);
    }
}

void DrawCaption(wxDC& dc, const char* caption) {
    dc.SetFont(wxFont(wxFontInfo(wxSize(0, 9)).Family(wxFONTFAMILY_SWISS)));
    dc.SetTextForeground(*wxBLACK);
    wxSize extent = dc.GetTextExtent(caption);
    // The text is centred and rests on the bottom edge: a height of 10 starts it at row 18, right
    // below the picture.
    dc.DrawText(caption, (kToolImageSide - extent.GetWidth()) / 2,
                kToolImageSide - extent.GetHeight());
}

} // namespace

std::span<const ToolButton> ToolbarButtons() {
    return kButtons;
}

wxBitmap DrawToolImage(const ToolButton& button) {
    wxBitmap image(kToolImageSide, kToolImageSide, 24);
    {
        // The inner block destroys the device context, which releases the bitmap before it is
        // returned.
        wxMemoryDC dc(image);
        dc.SetBackground(wxBrush(wxColour(236, 236, 236)));
        dc.Clear();
        DrawPicture(dc, button.id);
        DrawCaption(dc, button.caption);
    }
    return image;
}
