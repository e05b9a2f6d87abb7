/*
 * Turns dropped paths into find settings, and the selected result row into a path to drag out.
 */
#include "forms/DroppedFiles.h"

#include "files/CDFile.h"
#include "results/CFindList.h"
#include "search/FindSpec.h"

bool TakeDroppedFiles(FindSpec& findSpec, const std::vector<CDString>& paths) {
    if (paths.empty())
        return false;
    CDString types;
    for (const CDString& path : paths) {
        if (!types.IsEmpty())
            types += ';';
        // Dropping /a/x.txt and then /b/y.txt gives "x.txt;y.txt".
        types += CDFile(path).GetFileName();
    }
    findSpec.strFileType = types;
    findSpec.PutAreaFirst(CDFile(paths.back()).GetDirectory());
    return true;
}

CDString DraggedPath(CFindList& list, bool control, bool& failed) {
    failed = false;
    int row = list.GetCurSel();
    if (row < 0 || !list.CanOpen())
        return CDString();
    CDString path = list.GetEntryPath(list.GetItemData(row), false, control ? 2 : 1);
    // Tells a failed lookup from having nothing to drag, as both return an empty path.
    failed = path.IsEmpty();
    return path;
}
