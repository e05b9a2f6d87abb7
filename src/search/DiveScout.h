// The walk ahead of a parallel dive: the same folder walk as the dive's, in the same order
// (the files of each type pattern, then each subfolder), on a walker of its own and without
// any of the dive's side effects. It hands over each folder search it makes as a listing,
// which the dive's walker takes in place of its own search, and names every file found, so
// that workers can search the documents before the dive reaches them.
#pragma once

#include "core/text/CDString.h"
#include "files/CDFile.h"
#include "files/CDirWalker.h"
#include "files/CTokenList.h"
#include "files/WalkListing.h"

#include <functional>
#include <memory>

class CStopToken;

class CDiveScout {
public:
    struct Walk {
        CDString folder; // the search area, ending with a separator
        CDString types;  // the dive's type list
        bool subfolders = false;
        bool archives = false; // archives are searched inside: the dive opens them itself
        FileFilter filter;     // the dive walker's selection test
        const CStopToken* stop = nullptr; // ends a folder's listing between two entries
    };
    // Told each folder search made, before any of its files; false stops the walk.
    using Listed = std::function<bool(std::shared_ptr<const CWalkListing> listing)>;
    // Told each file found, its path and whether the dive opens it itself; false stops the
    // walk.
    using FoundFile = std::function<bool(const CDString& path, bool leftToDive)>;

    CDiveScout(const Walk& walk, Listed listed, FoundFile found);

    // Walks the whole area; false when it was stopped.
    bool Run();

private:
    bool Folder(const CDString& folder);
    bool FolderFiles(CDFile& dir);
    bool Subfolders(CDFile& dir);
    std::shared_ptr<const CWalkListing> List(const char* searchPath, bool filesOnly);
    bool Found(CDFile& dir, const char* foundName);

    Walk walk_;
    CTokenList types_;
    Listed listed_;
    FoundFile found_;
    CDirWalker walker_;
    FindRecord entry_;
};
