// The folder walker: enumerates one folder through the platform search and keeps the
// entries the file selection test accepts. One walker serves every level of a dive; the
// dive saves the walker's position before it descends into a subfolder and restores it
// afterwards. The archive classes derive from it and reuse the selection test.
#pragma once

#include "files/FileFilter.h"
#include "files/WalkListing.h"
#include "platform/FindFile.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class CStopToken;

class CDirWalker {
public:
    // Where a search stands: the current entry and the open search. Taking it out of the
    // walker leaves the walker without an open search, so a FindFirst at a deeper level
    // cannot close the search of the level above. An unused position closes its search.
    class Position {
    public:
        Position() = default;

    private:
        friend class CDirWalker;
        FindRecord findData;
        FindHandle hFind;
        std::shared_ptr<const CWalkListing> listing;
        std::size_t listed = 0;
        std::string searchFolder;
        bool filesOnly = true;
    };

    CDirWalker() = default;
    virtual ~CDirWalker() = default;
    CDirWalker(const CDirWalker&) = delete;
    CDirWalker& operator=(const CDirWalker&) = delete;

    // Prepares the walker for a dive. A list-only dive (no keyword) has no class test.
    // `patterns` may be null (the filter keeps its list).
    void Setup(int classMask, const char* patterns, int32_t dateFrom, int32_t dateTo,
               bool listOnly);

    // Starts a search on `searchPath` (folder, separator, pattern): files with `filesOnly`,
    // else folders only. True with the first kept entry in findData.
    virtual bool FindFirst(const char* searchPath, bool filesOnly);
    // The next kept entry; at the end the search is closed and the answer is false.
    virtual bool FindNext();
    // Makes the whole search on `searchPath` into `listing`: its entries and the lines it logs
    // (those go into the listing only). A `stop` requested ends it between two entries, with
    // the listing incomplete.
    void ListInto(const char* searchPath, bool filesOnly, CWalkListing& listing,
                  const CStopToken* stop = nullptr);

    // The selection test; true to keep the entry.
    bool Accept(const FindRecord& record) const;
    bool Accept() const { return Accept(findData); }

    // The current entry stays in findData (the result entries read it); the open search
    // moves into the position.
    Position SavePosition();
    // Closes whatever search the walker holds and takes back the saved one.
    void RestorePosition(Position&& position);

    FindRecord findData;
    FileFilter filter;
    // When set, each search is taken from the listing the feed gives for it, if any.
    IListingFeed* feed = nullptr;
    // Regular files are kept by their folder entry and name, their status left unread
    // (FindRecord::statusRead), when no date condition needs it: for a walk whose files are
    // opened by their readers, which take the status from the open file.
    bool namedFiles = false;

protected:
    FindHandle hFind;

private:
    bool PassesClassTest(const FindRecord& record) const;
    FindLimit Limit(bool filesOnly) const;
    // The selection test and then the path selection of the filter.
    bool Keeps() const;
    void LogUnreadableFolder(const char* searchPath, int error);
    bool NextListed();

    std::shared_ptr<const CWalkListing> listing_; // the search being taken from a listing
    std::size_t listed_ = 0;                      // its entries handed out

    std::string lastUnreadable_; // the folder last reported as unreadable in this dive
    std::string searchFolder_;   // the folder of the open search, ending with a separator
    bool filesOnly_ = true;      // the open search is one of files
};
