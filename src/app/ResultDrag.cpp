/*
 * Builds what a dragged result file offers, runs the drag, and passes dropped files to a callback.
 * MakeDragData turns the program path into a disk path and wraps it both as a file and as text,
 * for DragOut to offer under the cursors drawn here. Drops come in separately, and the callback's
 * answer goes back to wx.
 */
#include "app/ResultDrag.h"

#include "platform/PathRules.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

namespace {

// The drag cursors, drawn here: an arrow with a document bearing a plus while the place
// under the pointer takes the file, a circle with a slash where it does not.
wxBitmap CursorImage(bool canDrop) {
    wxBitmap bitmap(32, 32);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetPen(*wxBLACK_PEN);
    if (canDrop) {
        const wxPoint arrow[] = {{0, 0}, {0, 16}, {4, 12}, {7, 18}, {9, 17}, {6, 11}, {11, 11}};
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawPolygon(7, arrow);
        dc.DrawRectangle(14, 14, 12, 15);
        dc.DrawLine(16, 18, 24, 18);
        dc.DrawLine(20, 21, 20, 28);
        dc.DrawLine(16, 24, 24, 24);
    } else {
        dc.SetPen(wxPen(*wxBLACK, 3));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawCircle(16, 16, 12);
        dc.DrawLine(8, 8, 24, 24);
    }
    // The bitmap must leave the DC before the mask is built from its pixels; white then becomes
    // transparent.
    dc.SelectObject(wxNullBitmap);
    bitmap.SetMask(new wxMask(bitmap, *wxWHITE));
    return bitmap;
}

wxIcon CursorIcon(bool canDrop) {
    wxIcon icon;
    icon.CopyFromBitmap(CursorImage(canDrop));
    return icon;
}

} // namespace

std::unique_ptr<wxDataObjectComposite> MakeDragData(const CDString& path) {
    std::string disk;
    if (path.IsEmpty() || !ProgramPathToDisk(path.c_str(), disk))
        return nullptr;
    wxString file = wxString::FromUTF8(disk);
    auto files = new wxFileDataObject;
    files->AddFile(file);
    auto data = std::make_unique<wxDataObjectComposite>();
    // The composite owns both added objects; true makes the file the preferred format.
    data->Add(files, true);
    data->Add(new wxTextDataObject(file));
    return data;
}

void DragOut(wxWindow& source, wxDataObject& data) {
    // The icons stand for copy, move and refusal, in that order.
    wxDropSource drag(data, &source, CursorIcon(true), CursorIcon(true), CursorIcon(false));
    drag.DoDragDrop(wxDrag_CopyOnly);
}

bool CResultDropTarget::OnDropFiles(wxCoord, wxCoord, const wxArrayString& files) {
    return take_(files);
}
