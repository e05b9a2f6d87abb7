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

CDiveScout::CDiveScout(const Walk& walk, Listed listed, FoundFile found)
    : walk_(walk), types_(walk.types), listed_(std::move(listed)), found_(std::move(found)) {
    walker_.filter = walk.filter;
    // The files a worker opens take their status from the open file; an archive is opened
    // by the dive, which wants it whole.
    walker_.namedFiles = !walk.archives;
}

bool CDiveScout::Run() {
    ScopedFolderReadReuse readOnce;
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
        std::shared_ptr<const CWalkListing> listing = List(dir.path, true);
        if (!listing)
            return false;
        for (std::size_t k = 0; k < listing->Size(); ++k) {
            listing->Fill(k, entry_);
            if (!Found(dir, entry_.name))
                return false;
        }
    }
}

// The whole list of subfolders is made before the first is walked, as the dive's walker
// takes it in one piece.
bool CDiveScout::Subfolders(CDFile& dir) {
    dir.SetFileName("*.*");
    std::shared_ptr<const CWalkListing> listing = List(dir.path, false);
    if (!listing)
        return false;
    CDString folder = dir.GetDirectory();
    for (std::size_t k = 0; k < listing->Size(); ++k) {
        listing->Fill(k, entry_);
        if (!(entry_.attributes & FileAttr::Folder))
            continue;
        CDString sub = folder;
        sub += entry_.name;
        sub += kPathSeparator;
        if (!Folder(sub))
            return false;
    }
    return true;
}

std::shared_ptr<const CWalkListing> CDiveScout::List(const char* searchPath, bool filesOnly) {
    auto listing = std::make_shared<CWalkListing>(searchPath, filesOnly);
    walker_.ListInto(searchPath, filesOnly, *listing, walk_.stop);
    if (!listed_(listing))
        return nullptr;
    return listing;
}

bool CDiveScout::Found(CDFile& dir, const char* foundName) {
    CDString name = foundName;
    ApplyVisitCase(name);
    dir.SetFileName(name);
    CDFile current;
    current.SetPath(dir);
    return found_(current.path, walk_.archives && IsArchiveExtension(current.GetExtension()));
}
