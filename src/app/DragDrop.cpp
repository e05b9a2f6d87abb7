// Result files dragged out of the list, and files dropped on the main window.
#include "app/DiveFlag.h"
#include "app/ResultDrag.h"
#include "app/ResultRows.h"
#include "app/ZolvaneApp.h"
#include "core/text/StringTable.h"
#include "dialogs/FieldText.h"
#include "document/TagDocument.h"
#include "document/ZolvaneProgram.h"
#include "forms/DroppedFiles.h"
#include "platform/PathRules.h"
#include "platform/Ports.h"
#include "results/CFindList.h"
#include "search/Messages.h"

#include <vector>

void CZolvaneApp::AcceptDrops() {
    auto take = [this](const wxArrayString& files) { return DropFiles(files); };
    frame_->SetDropTarget(new CResultDropTarget(take));
    rows_->SetDropTarget(new CResultDropTarget(take));
    rows_->SetDragOut([this] { DragSelectedResult(); });
}

// Control, read as the drag starts, hands out the last real document of an archive member
// instead of its innermost copy. A path that cannot be found is reported; nothing is sent.
void CZolvaneApp::DragSelectedResult() {
    bool failed = false;
    CDString path =
        DraggedPath(program_->Document().List(), KeyState().IsDown(Key::Control), failed);
    std::unique_ptr<wxDataObjectComposite> data = path.IsEmpty() ? nullptr : MakeDragData(path);
    if (failed || (!path.IsEmpty() && !data)) {
        ShowMessage(IDS_ACTION_NO_MEMORY, BoxType::IconInformation, true, true, false);
        return;
    }
    if (!data)
        return;
    draggingOut_ = true; // the list is a drop target too: a drag that ends on it does nothing
    DragOut(*rows_, *data);
    draggingOut_ = false;
}

// Dropped files become the dive's file types and area, then the find dialog opens on them.
// Refused during a dive and for the program's own drag; a name with no CP932 form is
// reported and the whole drop refused, rather than a file left out unseen.
bool CZolvaneApp::DropFiles(const wxArrayString& files) {
    if (bDiving || draggingOut_)
        return false;
    std::vector<CDString> paths;
    for (const wxString& file : files) {
        std::string path;
        if (!DiskPathToProgram(file.utf8_str(), path)) {
            ReportNoCp932Form();
            return false;
        }
        paths.push_back(path.c_str());
    }
    if (!TakeDroppedFiles(program_->FindSettings(), paths))
        return false;
    // The find dialog is modal; it opens once the drop itself has ended.
    CallAfter([this] { RunDiveCommand(); });
    return true;
}
