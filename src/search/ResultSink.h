// The result list as the dive sees it: where the value of each document searched goes while
// a dive runs, whose counters the end report reads and whose search log receives the dive's
// lines and messages. The result list (one layer up) and the command line's printer implement
// it; the dive is pointed at one before every dive.
#pragma once

#include <cstdint>

struct DocumentHits;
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

    // What the search of one document came to (or a part of it), in walk order. False
    // refuses an entry (the entries before it stay) and stops the dive.
    virtual bool TakeDocument(const DocumentHits& hits) = 0;

    // A dive runs from SetDiveObserver(its observer) to SetDiveObserver(nullptr): meanwhile
    // the list's messages go to its search log and the observer, and nothing folds.
    virtual void SetDiveObserver(IDiveObserver* observer) = 0;
    // Empties entries, rows and counters before a dive.
    virtual void ResetResults() = 0;
    // One more document looked at (the scanned counter and its pane).
    virtual void AddScanned() = 0;
    virtual ResultCounts Counts() const = 0;
    // Row drawing on or off while the dive changes many rows.
    virtual void SetRedraw(bool on) = 0;
    virtual void ScrollToEnd() = 0;

    virtual CFindLog& SearchLog() = 0;
    // The consumer prints hit lines whole: the values are to carry their bytes.
    virtual bool WantsLineBytes() const { return false; }
};

// The result list whose search log the message functions write to (null for none); the
// dive installs its list when it is pointed at one. Answers the one before.
IResultSink* InstallCurrentResults(IResultSink* results);
IResultSink* CurrentResults();
