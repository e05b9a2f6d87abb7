// The documents of a dive in walk order: the files of each folder type by type, then with
// subfolders each subfolder, and for an archive file each member its cursor offers instead.
// It names each document to a visitor, tells which folder it lies in and describes it as the
// walk found it (DocumentFile); what is done with a document is the visitor's.
#pragma once

#include "files/CDFile.h"
#include "files/CDirWalker.h"
#include "files/CTokenList.h"
#include "search/DocumentHits.h"

#include <cstdint>
#include <memory>

class CArchiveCursor;
class CArchiveManager;
class COptions;
class CStopToken;
class FindSpec;

class IDocumentVisitor {
public:
    virtual ~IDocumentVisitor() = default;
    // True when the walk must stop; asked before and after each file and each subfolder.
    virtual bool StopRequested() = 0;
    // The walk enters `folder` (ending with a separator).
    virtual void EnteringFolder(const CDString& folder) = 0;
    // A document: `current` is its path (for a member, its extracted copy). False when the
    // dive must stop: the visitor has asked for the stop.
    virtual bool Visit(CDFile& current) = 0;
    // The walk found a regular file by its name alone: `record`, the walk's entry of
    // `current`, is given its status (time, size, attributes). False when the file is not
    // there to search any more (the walk then passes over it, as a folder search would have).
    virtual bool CompleteStatus(const CDFile& current, FindRecord& record) = 0;
    // The walk is done with the found file of number `index` and every member of it.
    virtual void PassedFile(int index) = 0;
};

class CDocumentSource {
public:
    CDocumentSource();
    ~CDocumentSource();
    CDocumentSource(const CDocumentSource&) = delete;
    CDocumentSource& operator=(const CDocumentSource&) = delete;

    // The archives of the run: from now on archive files are searched member by member.
    void UseArchives(CArchiveManager& manager);
    // The area, the type list and the switches of the confirmed find dialog; the walker and
    // the archive cursor are set up from them and from the find settings' file conditions.
    void Prepare(const FindSpec& findSpec, const char* areaPath, const char* typeText,
                 bool bSubfolders, bool bArchives);
    // The running dive's stop request and archive caps, for the cursor.
    void StartRun(CStopToken& stop, const COptions& options);

    // Walks `folder` (ending with a separator); false when the dive was stopped.
    bool Walk(const char* folder, IDocumentVisitor& visitor);

    // The document being visited is an archive member; its chain of names.
    bool InArchive() const;
    // The descriptor of the member read into memory that the document's path stands for; -1
    // when the document is read from its path.
    int MemberImage() const;
    const char* DocumentChain() const;
    // Which folder the document `current` lies in, which entry names it and its directory
    // data: the walk's find record, or the archive cursor's record of the member.
    void Describe(DocumentFile& file, const CDFile& current) const;
    // A member's extracted copy goes after its search unless the settings keep it.
    void DropExtractedCopy(int optFTRemain, bool linesFound);
    // The number of the file being visited among the files the walk found in this run.
    int FoundIndex() const { return foundIndex_; }

    bool subfolders = false;    // search subfolders too (fSubDir)
    bool archiveSearch = false; // search inside archives (fArc, or forced by the type list)
    bool listOnly = false;      // the dive has no keyword (fNoKeyword)
    CTokenList typeList;        // the file-type patterns of this dive
    CDFile area;                // its folder part is the search area
    CDirWalker walker;
    CArchiveCursor* cursor = nullptr; // steps through the members of the archives found

private:
    bool AllArchiveTypes() const;
    void SetupWalk(int classMask, int32_t dateFrom, int32_t dateTo);
    void SetupCursor();
    void GiveAllMembers();
    CDString UsableArchivePatterns() const;
    bool WalkFolder(const char* folder);
    bool WalkFiles(CDFile& dir);
    bool WalkSubfolders(CDFile& dir);
    void VisitFoundFile(CDFile& dir);

    CArchiveManager* archives_ = nullptr;
    std::unique_ptr<CArchiveCursor> ownCursor_;
    IDocumentVisitor* visitor_ = nullptr; // during a walk
    int folderSerial_ = 0;                // of the folder the walk is in; never the same twice
    int foundFiles_ = 0;                  // files the walk has found in this run
    int foundIndex_ = 0;                  // which of them is being visited
};
