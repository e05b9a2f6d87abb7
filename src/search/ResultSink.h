// The result list as the dive sees it: where entries go while a dive runs, whose counters
// the end report reads and whose search log receives the dive's lines and messages. The
// result list (one layer up) implements it; the dive is pointed at one before every dive.
#pragma once

#include <cstdint>

class CDive;
class CFindLog;
class IDiveObserver;

struct ResultCounts {
    int nPaths = 0;
    int nFiles = 0;
    int nLines = 0;

    bool Found() const { return nPaths > 0 || nFiles > 0 || nLines > 0; }
};

class IResultSink {
public:
    virtual ~IResultSink() = default;

    // The adding operations; a false answer refuses the entry and stops the dive.
    virtual bool AddFileHit(CDive& dive, int nMode) = 0;
    virtual bool AddLineHit(CDive& dive, int64_t nPos, const unsigned char* pHit, int nMode) = 0;
    // Takes back one hold of the held-back line added for the hit at nPos.
    virtual void ReleaseHeldLine(int64_t nPos) = 0;
    // The length of the hit the next AddLineHit adds; only a list that marks hits needs it.
    virtual void NoteHitLength(int length) { (void)length; }
    virtual bool CommitPending(CDive& dive, int bAccept) = 0;

    // A dive runs from SetDiveObserver(its observer) to SetDiveObserver(nullptr): meanwhile
    // the list's messages go to its search log and the observer, and nothing folds.
    virtual void SetDiveObserver(IDiveObserver* observer) = 0;
    // Empties entries, rows and counters before a dive.
    virtual void ResetResults() = 0;
    // One more document looked at (the scanned counter and its pane).
    virtual void AddScanned() = 0;
    // The document was searched to its end, hits or none; it is still open in the dive, so a
    // list that shows every document can read it.
    virtual void DocumentSearched(CDive& dive) { (void)dive; }
    virtual ResultCounts Counts() const = 0;
    // Row drawing on or off while the dive changes many rows.
    virtual void SetRedraw(bool on) = 0;
    virtual void ScrollToEnd() = 0;

    virtual CFindLog& SearchLog() = 0;
};

// The result list whose search log the message functions write to (null for none); the
// dive installs its list when it is pointed at one. Answers the one before.
IResultSink* InstallCurrentResults(IResultSink* results);
IResultSink* CurrentResults();
