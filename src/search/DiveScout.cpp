#include "search/DiveScout.h"

#include "files/archives/ArchiveTypes.h"
#include "platform/FindFile.h"
#include "platform/PathRules.h"

#include <utility>

namespace {

// The case the dive gives the folders and names it visits.
void ApplyVisitCase(CDString& text) {
    ApplyPathCase(text.GetBuffer(text.GetLength()));
    text.ReleaseBuffer();
}

} // namespace

CDiveScout::CDiveScout(const Walk& walk, FoundFile found)
    : walk_(walk), types_(walk.types), found_(std::move(found)) {
    walker_.filter = walk.filter;
}

bool CDiveScout::Run() {
    return Folder(walk_.folder);
}

bool CDiveScout::Folder(const CDString& folder) {
    CDFile dir(folder);
    ApplyVisitCase(dir.path);
    return FolderFiles(dir) && (!walk_.subfolders || Subfolders(dir));
}

bool CDiveScout::FolderFiles(CDFile& dir) {
    for (int i = 0;; ++i) {
        CDString type = types_.GetAt(i);
        if (type.IsEmpty())
            return true;
        dir.SetFileName(type);
        for (bool found = walker_.FindFirst(dir.path, true); found; found = walker_.FindNext())
            if (!Found(dir))
                return false;
    }
}

// The walker's open search is moved aside while a subfolder is walked.
bool CDiveScout::Subfolders(CDFile& dir) {
    dir.SetFileName("*.*");
    bool found = walker_.FindFirst(dir.path, false);
    CDirWalker::Position position = walker_.SavePosition();
    while (found) {
        const FindRecord& entry = walker_.findData;
        if (entry.attributes & FileAttr::Folder) {
            CDString sub = dir.GetDirectory();
            sub += entry.name;
            sub += kPathSeparator;
            if (!Folder(sub))
                return false;
        }
        walker_.RestorePosition(std::move(position));
        found = walker_.FindNext();
        position = walker_.SavePosition();
    }
    return true;
}

bool CDiveScout::Found(CDFile& dir) {
    CDString name = walker_.findData.name;
    ApplyVisitCase(name);
    dir.SetFileName(name);
    CDFile current;
    current.SetPath(dir);
    return found_(current.path, walk_.archives && IsArchiveExtension(current.GetExtension()));
}
