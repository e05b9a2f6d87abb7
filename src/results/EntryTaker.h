// How a running dive's documents become entries of the result list: the folder's entry when
// the dive has entered another folder, the file's entry and one entry per listed hit. Every
// entry is prepared in curEntry and then either shown at once, or, for a document that
// satisfied a keyword expression, appended with the document's other entries and then shown
// together. A shown entry counts in its counter and gets its row by the row rules; the line
// limit (iMaxLines) and memory can refuse it, which stops the dive.
#pragma once

#include "files/CDFileExp.h"
#include "results/ListEntry.h"
#include "search/DocumentHits.h"

#include <cstddef>

class CListEntryArray;
class CRowView;
class FindSpec;
class IDiveObserver;
struct ResultCounters;

class CEntryTaker {
public:
    CEntryTaker(CListEntryArray& array, CRowView& rows, ResultCounters& counters,
                const FindSpec& findSpec);
    CEntryTaker(const CEntryTaker&) = delete;
    CEntryTaker& operator=(const CEntryTaker&) = delete;

    // The running dive's observer hears of refused entries; null between dives.
    void SetObserver(IDiveObserver* observer) { observer_ = observer; }
    // A new result set: nothing held back, no folder shown yet.
    void Reset();

    // Takes the entries of a searched document: its folder's when that is new, the file's
    // and one per listed hit, shown at once or, for an expression's document, appended first
    // and then shown together. False when an entry was refused (the line limit, memory, a
    // row): the entries before it stay and the dive stops.
    bool TakeDocument(const DocumentHits& hits);
    // The same for a part of it: the file's entry only `withFile`, and the entries of the
    // hits from `first` up to `end`.
    bool TakeEntries(const DocumentHits& hits, bool withFile, std::size_t first, std::size_t end);

    int nLastLine = -1;   // line number of the last line entry, -1 when none
    CDString strLastFile; // full path of the file of the last line entry
    ListEntry curEntry;   // the entry being prepared, with its own file record and text
    int bCommitting = 0;
    int nPending = 0; // held-back entries at the end of the array

private:
    bool ShowEntry();
    bool HoldEntry();
    bool PassesLineLimit();
    bool TakeFileEntry(const DocumentHits& hits, bool hold);
    void TakeFile(const DocumentFile& file);
    bool TakeLineEntry(const DocumentHits& hits, const DocumentHit& hit, bool hold);
    bool CommitHeld(int folderSerial);
    void DropHeld();

    CListEntryArray& array_;
    CRowView& rows_;
    ResultCounters& counters_;
    const FindSpec& findSpec_;
    IDiveObserver* observer_ = nullptr;
    int shownFolder_ = 0; // folder serial of the last folder entry shown
    CDFileExp curFile_;
    CDString curText_;
};
