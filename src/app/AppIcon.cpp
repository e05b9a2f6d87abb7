/*
 * Paints the icon at run time on a 32 by 32 bitmap.
 */
#include "app/AppIcon.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

wxIcon DrawAppIcon() {
    wxBitmap picture(32, 32, 24);
    {
        wxMemoryDC dc(picture);
        dc.SetBackground(wxBrush(wxColour(30, 90, 170)));
        dc.Clear();
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawRectangle(5, 3, 16, 22);
        dc.SetPen(wxPen(wxColour(250, 200, 40), 3));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawCircle(17, 16, 7);
        dc.DrawLine(22, 21, 29, 28);
    }
    wxIcon icon;
    icon.CopyFromBitmap(picture);
    return icon;
}
