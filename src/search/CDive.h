// The dive object: one for the whole run, reused by every dive. It holds what a dive
// shares while it runs (the switches, the type list, the area, the folder walker, the
// document being read with its reading state, the matcher, the archive cursor) and is what
// the matcher reads through and reports to: blocks come from the document reader, hits go
// to the result list it is pointed at.
#pragma once

#include "core/match/ScanTarget.h"
#include "files/CDFile.h"
#include "files/CDirWalker.h"
#include "files/CTokenList.h"
#include "files/DocumentReader.h"

#include <cstdint>
#include <memory>

class CArchiveCursor;
class COptions;
class CArchiveManager;
struct DiveContext;
struct DiveOutcome;
class IDiveObserver;
class CDivePool;
class CDocumentRecording;
class CMatcher;
struct RecordedCall;
class FindSpec;
class IResultSink;

class CDive : public IScanTarget {
public:
    // The find dialog's settings the dive reads, and the archives of the run: with them
    // the dive searches inside archives through a cursor of its own; without them every
    // file found is searched as it is.
    explicit CDive(FindSpec& findSpec, CArchiveManager* archives = nullptr);
    ~CDive() override;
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
    // What the result list reads of the document while an entry is added: the line of a
    // hit, the block, a hit's offset in the document's own bytes (and of the byte after a hit
    // of `length` bytes), and the encoding the document is read in (converted into CP932
    // unless Shift-JIS). While a document searched ahead is replayed (DiveReplay.cpp) the
    // answers come from its recording.
    CDocumentReader::LineInfo LineAt(int64_t pos);
    int64_t DocumentOffset(int64_t pos) const;
    int64_t DocumentEnd(int64_t pos, int length) const;
    DocumentEncoding Encoding() const;
    bool Converting() const;

    // What the matcher works on.
    int ReadBlock() override { return reader.ReadBlock(); }
    const BlockState& Block() const override;
    bool CheckCancel() override;
    // Forwarded to the result list the dive points at; without one every entry is refused.
    bool AddFileHit(int mode) override;
    bool AddLineHit(int64_t filePos, const unsigned char* hit, int mode) override;
    void ReleaseHeldLine(int64_t filePos) override;
    void NoteHitLength(int length) override;
    bool CommitPending(int accept) override;

    bool subfolders = false;    // search subfolders too (fSubDir)
    bool archiveSearch = false; // search inside archives (fArc, or forced by the type list)
    CTokenList typeList;        // the file-type patterns of this dive
    CDFile area;                // its folder part is the search area
    CDocumentReader reader;     // the document (file) and its block reading state
    CDirWalker walker;
    CMatcher* matcher = nullptr; // the prepared matcher; none for a dive without keyword
    bool listOnly = false;       // the dive has no keyword (fNoKeyword)
    // Set on entering a folder; the result list clears it when it records the folder's
    // entry before the first file of that folder.
    bool newFolder = false;
    CArchiveCursor* cursor = nullptr; // steps through the members of the archives found
    int readErrors = 0;               // documents of the last run whose reading failed

    FindSpec& FindSettings() const { return findSpec_; }
    // How many documents of the last run workers searched ahead of the walk.
    int SearchedAhead() const { return searchedAhead_; }
    // How many folder searches of the last run the walk ahead made for the dive.
    int ListingsTaken() const { return listingsTaken_; }

private:
    bool AllArchiveTypes() const;
    void SetupWalk(int classMask, int32_t dateFrom, int32_t dateTo);
    void ReportEnd(bool completed);
    bool DiveFolderFiles(CDFile& dir);
    bool DiveSubfolders(CDFile& dir);
    bool SearchFoundFile(CDFile& dir);
    bool ExamineDocument(CDFile& current);
    bool SearchDocument(CDFile& current);
    void LogReadError();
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

    // The parallel dive's part (DiveReplay.cpp): workers search the documents ahead of the
    // walk, and the dive replays each recording through the result list when it gets there.
    void StartWorkers(int bufSize);
    void StopWorkers();
    void PassFoundFile();
    CDocumentRecording* TakeRecording(const CDFile& current);
    bool ReplayRecording(CDocumentRecording& recording);
    int ReplayCalls(CDocumentRecording& recording);
    int StopSearch();

    FindSpec& findSpec_;
    const DiveContext* context_ = nullptr; // the running dive's, null between dives
    CArchiveManager* archives_ = nullptr;
    IResultSink* results_ = nullptr;
    std::unique_ptr<CArchiveCursor> ownCursor_;
    std::unique_ptr<CDivePool> pool_;    // the workers of this dive, none for a serial one
    int foundFiles_ = 0;                 // files the walk has found in this dive
    int foundIndex_ = 0;                 // which of them is being searched
    EncodingCounts replayedEncodings_{}; // encodings of the documents searched ahead
    int searchedAhead_ = 0;
    int listingsTaken_ = 0;
    const RecordedCall* replayCall_ = nullptr; // the call being replayed, null outside replay
    const char* replayBytes_ = nullptr;        // the bytes of its recording
    BlockState replayBlock_;                   // the block as the replayed call saw it
};
