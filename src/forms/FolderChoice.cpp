/*
 * Asks the picker again until a chosen folder converts to a program path or the user cancels,
 * changing between program and disk paths on the way in and out.
 */
#include "forms/FolderChoice.h"

#include "core/text/StringTable.h"
#include "files/FolderUtil.h"
#include "platform/PathRules.h"
#include "platform/Ports.h"
#include "search/Messages.h"

CDString FolderChoice::StartFolder(const CDString& folder) {
    CDString start = folder.IsEmpty() ? GetCurrentFolder() : folder;
    RemoveBackslash(start);
    return start;
}

int FolderChoice::Run(IFolderPicker& picker) {
    std::string start;
    // A start the disk cannot name only costs the user the starting place.
    if (!ProgramPathToDisk(StartFolder(path), start))
        start.clear();
    // Emptied only after StartFolder has used it, so that a cancel leaves no folder behind.
    path.Empty();
    const char* caption = LoadStringText(captionId_);
    std::string chosen;
    while (picker.Pick(start, caption, chosen)) {
        std::string folder;
        if (DiskPathToProgram(chosen.c_str(), folder)) {
            path = folder.c_str();
            AddBackslash(path);
            return 1;
        }
        BoxMessage(IDS_NO_CP932_FORM, BoxType::Ok | BoxType::IconExclamation);
        start = chosen;
    }
    return 0;
}
