// The dive run: one object for the whole program, reused by every dive. It prepares the
// document source from the confirmed find dialog, and while it runs it visits each document
// the source names: a dive without keyword lists it, a dive with one takes the value a worker
// made of it ahead of the walk or searches it itself (CDocumentSearch), and hands the value
// to the result list it is pointed at, in walk order. It keeps the status panes and the
// search log up to date and reports how it ended.
#pragma once

#include "search/DocumentSearch.h"
#include "search/DocumentSource.h"
#include "search/SearchAhead.h"

class CArchiveManager;
class CMatcher;
class CSearchedAhead;
class FindSpec;
class IDiveObserver;
class IResultSink;
struct DiveContext;
struct DiveOutcome;

class CDive : private IDocumentVisitor {
public:
    // The find dialog's settings the dive reads, and the archives of the run: with them
    // the dive searches inside archives through a cursor of its own; without them every
    // file found is searched as it is.
    explicit CDive(FindSpec& findSpec, CArchiveManager* archives = nullptr);
    ~CDive() override;
    CDive(const CDive&) = delete;
    CDive& operator=(const CDive&) = delete;

    // The archives of the run: from now on the dive searches inside them.
    void UseArchives(CArchiveManager& manager) { source.UseArchives(manager); }

    // The result list the next dive fills; it also becomes the current result list, whose
    // search log receives the messages of the dive.
    void PointAt(IResultSink& list);

    // Takes the area, the type list and the switches of the confirmed find dialog and sets
    // up the document source. Always true.
    bool Prepare(const char* areaPath, const char* typeText, bool bSubfolders, bool bArchives);
    // The dive itself, stopped through the context's token and reading its options. Without
    // keyword the matcher is null and both numbers are 0; with one, bufSize is the read
    // buffer's size and prepared the matcher's preparation answer. The outcome says whether
    // it started, how it ended and what the result list holds.
    DiveOutcome Run(const DiveContext& context, CMatcher* pMatcher, int bufSize, int prepared);
    // The read buffer; false (after notice 634 when memory ran out) when there is none.
    bool AllocReadBuffer(int size, int prepared, IDiveObserver& observer);

    // The next block of the document the dive searches itself.
    virtual int ReadBlock() { return search.reader.ReadBlock(); }
    // True when the running dive must stop (always outside a run).
    bool CheckCancel();

    FindSpec& FindSettings() const { return findSpec_; }
    // How many documents of the last run workers searched ahead of the walk, and how many
    // folder searches the walk ahead made for the dive.
    int SearchedAhead() const { return ahead_.SearchedAhead(); }
    int ListingsTaken() const { return ahead_.ListingsTaken(); }

    CDocumentSource source; // the documents of the area in walk order
    CDocumentSearch search; // the document the dive searches itself

protected:
    // Gives the result list the value of a document; false when it refused an entry.
    virtual bool HandOver(const DocumentHits& hits);

private:
    // What the dive does with each document the source names.
    bool StopRequested() override { return CheckCancel(); }
    void EnteringFolder(const CDString& folder) override;
    bool Visit(CDFile& current) override;
    bool CompleteStatus(const CDFile& current, FindRecord& record) override;
    void PassedFile(int index) override { ahead_.Pass(index); }

    bool DiveArea(const char* folder);
    bool Examine(CDFile& current);
    bool SearchDocument(CDFile& current);
    bool HandOverSearchedAhead(DocumentHits& hits, const CDFile& current);
    void ReportEnd(bool completed);
    void LogEncodings();

    FindSpec& findSpec_;
    const DiveContext* context_ = nullptr; // the running dive's, null between dives
    IResultSink* results_ = nullptr;
    CMatcher* matcher_ = nullptr; // the prepared matcher; none for a dive without keyword
    CSearchAhead ahead_;          // the workers of a run with threads
};
