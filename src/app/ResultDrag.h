// Drag and drop of result files: the file behind the selected row dragged into another
// program, and files dropped on the main window to start a dive over their folder.
#pragma once

#include "core/text/CDString.h"

#include <functional>
#include <memory>
#include <wx/dataobj.h>
#include <wx/dnd.h>

// What a drag offers for a file (a program path): the file as a URI list, and its path as
// plain text. Null when the path has no form on disk.
std::unique_ptr<wxDataObjectComposite> MakeDragData(const CDString& path);

// Drags `data` out of `source`, as a copy only: a program that takes it must never move the
// user's result file away.
void DragOut(wxWindow& source, wxDataObject& data);

// Takes files dropped on a window of the program and hands their paths (on disk, UTF-8) to
// `take`; `take` answers false when it refuses them (during a dive).
class CResultDropTarget : public wxFileDropTarget {
public:
    explicit CResultDropTarget(std::function<bool(const wxArrayString&)> take)
        : take_(std::move(take)) {}
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& files) override;

private:
    std::function<bool(const wxArrayString&)> take_;
};
