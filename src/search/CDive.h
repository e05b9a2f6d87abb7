// The dive object: one for the whole run, reused by every dive. It holds what a dive
// shares while it runs (the switches, the type list, the area, the folder walker, the
// document being read with its reading state, the matcher, the archive cursor). Each
// document it searches becomes one value (DocumentHits), made by its hit collector or by a
// worker's, which it hands to the result list it is pointed at, in walk order.
#pragma once

#include "files/CDFile.h"
#include "files/CDirWalker.h"
#include "files/CTokenList.h"
#include "files/DocumentReader.h"
#include "search/DocumentHits.h"
#include "search/HitCollector.h"

#include <cstdint>
#include <memory>

class CArchiveCursor;
class COptions;
class CArchiveManager;
struct DiveContext;
struct DiveOutcome;
class IDiveObserver;
class CDivePool;
class CMatcher;
class FindSpec;
class IResultSink;

class CSearchedAhead;

class CDive {
public:
    // The find dialog's settings the dive reads, and the archives of the run: with them
    // the dive searches inside archives through a cursor of its own; without them every
    // file found is searched as it is.
    explicit CDive(FindSpec& findSpec, CArchiveManager* archives = nullptr);
    virtual ~CDive();
    CDive(const CDive&) = delete;
    CDive& operator=(const CDive&) = delete;

    // Answers of OpenForSearch.
    enum OpenAnswer : int { openDone = 1, openStop = 3, openSkip = 5 };

    // The archives of the run: from now on the dive searches inside them.
    void UseArchives(CArchiveManager& manager);

    // The result list the next dive fills; it also becomes the current result list, whose
    // search log receives the messages of the dive.
    void PointAt(IResultSink& list);

    // Takes the area, the type list and the switches of the confirmed find dialog and sets
    // up the walker and the archive cursor. Always true.
    bool Prepare(const char* areaPath, const char* typeText, bool bSubfolders, bool bArchives);
    // The dive itself, stopped through the context's token and reading its options. Without
    // keyword the matcher is null and both numbers are 0; with one, bufSize is the read
    // buffer's size and prepared the matcher's preparation answer. The outcome says whether
    // it started, how it ended and what the result list holds.
    DiveOutcome Run(const DiveContext& context, CMatcher* pMatcher, int bufSize, int prepared);
    // The read buffer; false (after notice 634 when memory ran out) when there is none.
    bool AllocReadBuffer(int size, int prepared, IDiveObserver& observer);
    // Empties the results and walks the folder; false when the dive was stopped.
    bool DiveArea(const char* folder);
    // One folder (ending with a separator): its files type by type, then with subfolders
    // each subfolder. False when the dive was stopped.
    bool DiveFolder(const char* folder);
    // Opens the document `name` for the matcher: openDone, openStop (the user aborted) or
    // openSkip (the document is left out).
    int OpenForSearch(const char* name);

    // The document being searched; its path is set before it is opened.
    CDFile& File() { return reader.File(); }
    const CDFile& File() const { return reader.File(); }
    void CloseFile() { reader.Close(); }

    // The next block of the document the dive searches itself.
    virtual int ReadBlock() { return reader.ReadBlock(); }
    // True when the running dive must stop (always outside a run).
    bool CheckCancel();

    bool subfolders = false;    // search subfolders too (fSubDir)
    bool archiveSearch = false; // search inside archives (fArc, or forced by the type list)
    CTokenList typeList;        // the file-type patterns of this dive
    CDFile area;                // its folder part is the search area
    CDocumentReader reader;     // the document (file) and its block reading state
    CDirWalker walker;
    CMatcher* matcher = nullptr;      // the prepared matcher; none for a dive without keyword
    bool listOnly = false;            // the dive has no keyword (fNoKeyword)
    CArchiveCursor* cursor = nullptr; // steps through the members of the archives found
    int readErrors = 0;               // documents of the last run whose reading failed

    FindSpec& FindSettings() const { return findSpec_; }
    // How many documents of the last run workers searched ahead of the walk.
    int SearchedAhead() const { return searchedAhead_; }
    // How many folder searches of the last run the walk ahead made for the dive.
    int ListingsTaken() const { return listingsTaken_; }

protected:
    // Gives the result list the value of a document; false when it refused an entry.
    virtual bool HandOver(const DocumentHits& hits);

private:
    // The dive's own collector: it reads through the dive and checks the dive's stop.
    class DiveCollector : public CHitCollector {
    public:
        explicit DiveCollector(CDive& dive);
        int ReadBlock() override { return dive_.ReadBlock(); }

    private:
        CDive& dive_;
    };

    bool AllArchiveTypes() const;
    void SetupWalk(int classMask, int32_t dateFrom, int32_t dateTo);
    void ReportEnd(bool completed);
    bool DiveFolderFiles(CDFile& dir);
    bool DiveSubfolders(CDFile& dir);
    bool SearchFoundFile(CDFile& dir);
    bool ExamineDocument(CDFile& current);
    bool SearchDocument(CDFile& current);
    bool SearchOpenDocument();
    void DescribeDocument(DocumentFile& file, const CDFile& current) const;
    void LogReadError(const Reason& reason);
    void LogEncodings();

    // The archive cursor's part of the dive (DiveCursor.cpp).
    void SetupCursor();
    void ApplyArchiveCaps(const COptions& options); // from the running dive's settings
    void GiveAllMembers();
    CDString UsableArchivePatterns() const;
    bool StartDocument(CDFile& current);
    bool NextDocument();
    bool InArchive() const;
    const char* DocumentChain() const;
    void DropExtractedCopy(bool linesFound);

    // The parallel dive's part (DiveWorkers.cpp): workers search the documents ahead of the
    // walk, and the dive hands on each one's value when its walk gets there.
    void StartWorkers(int bufSize);
    void StopWorkers();
    void PassFoundFile();
    CSearchedAhead* TakeSearchedAhead(const CDFile& current);
    bool HandOverSearchedAhead(CSearchedAhead& ahead, const CDFile& current);
    bool MakeChecksOf(DocumentHits& hits);

    FindSpec& findSpec_;
    const DiveContext* context_ = nullptr; // the running dive's, null between dives
    CArchiveManager* archives_ = nullptr;
    IResultSink* results_ = nullptr;
    std::unique_ptr<CArchiveCursor> ownCursor_;
    std::unique_ptr<CDivePool> pool_; // the workers of this dive, none for a serial one
    int foundFiles_ = 0;              // files the walk has found in this dive
    int foundIndex_ = 0;              // which of them is being searched
    EncodingCounts aheadEncodings_{}; // encodings of the documents searched ahead
    int searchedAhead_ = 0;
    int listingsTaken_ = 0;
    int folderSerial_ = 0; // of the folder the walk is in; never the same twice
    DocumentHits hits_;    // the value of the document the dive searches itself
    DiveCollector collector_{*this};
};
