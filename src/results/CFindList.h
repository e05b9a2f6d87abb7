// The result list: the entries of a result set with their rows (CDBmpStrList), the
// counters, the search log, and the target of a running dive. It composes the jobs: the
// taker makes the dive's documents entries (EntryTaker.h), the row view decides which
// entries become rows and keeps the newest in view (RowView.h), the sorter ranks them
// (EntrySorter.h), the opener opens them (ResultOpener.h); the list itself runs the sort and
// fold commands, Enter, Space and double-click, and stores the result set in tag files.
#pragma once

#include "files/CDFile.h"
#include "files/CDFileExp.h"
#include "results/CDBmpStrList.h"
#include "results/EntryTaker.h"
#include "results/ResultCounters.h"
#include "results/ResultOpener.h"
#include "results/RowView.h"
#include "search/CFindLog.h"
#include "search/DocumentHits.h"
#include "search/ResultSink.h"

#include <cstddef>

class CArchiveManager;
class FindSpec;

// The counters (nScanned, nPaths, nFiles, nLines) are the list's own members.
class CFindList : public CDBmpStrList, public IResultSink, public ResultCounters {
public:
    // The search whose results the list shows: its switches decide how hits are taken
    // (fCountLines, fLineText) and which rows a dive without keyword has (fNoKeyword).
    explicit CFindList(const FindSpec& findSpec);

    // Takes the entries of a searched document: its folder's when that is new, the file's
    // and one per listed hit, shown at once or, for an expression's document, appended first
    // and then shown together. False when an entry was refused (the line limit, memory, a
    // row): the entries before it stay and the dive stops.
    bool TakeDocument(const DocumentHits& hits) override { return taker_.TakeDocument(hits); }
    // The same for a part of it: the file's entry only `withFile`, and the entries of the
    // hits from `first` up to `end`.
    bool TakeEntries(const DocumentHits& hits, bool withFile, std::size_t first, std::size_t end) {
        return taker_.TakeEntries(hits, withFile, first, end);
    }
    // What the dive's documents left: held-back entries, the last line taken.
    const CEntryTaker& Taker() const { return taker_; }
    CFindLog& SearchLog() override { return log; }

    void SetDiveObserver(IDiveObserver* observer) override;
    bool Diving() const { return observer_ != nullptr; }
    // Empties the list for a dive or a tag file; the elements stay for reuse.
    void ResetResults() override;
    // One more document examined (pane 4).
    void AddScanned() override;
    ResultCounts Counts() const override { return {nPaths, nFiles, nLines}; }
    void SetRedraw(bool on) override { ListBox().SetRedraw(on); }
    void ScrollToEnd() override { rows_.ScrollToEnd(); }

    // Appends the entry and gives it a row by the row rules.
    int AddEntry(const ListEntry& entry) override;
    int AddRow(int i, bool bFilter, int nPos = 0) { return rows_.AddRow(i, bFilter, nPos); }
    // All rows again from the entries shown (the held-back ones not), in stored or sorted
    // order; -1 when a row was refused.
    int RebuildRows();
    // The sort commands (smName .. smDate) and the two folding commands.
    void SortResults(int nMode);
    void StoreResults(bool bPaths);

    // Enter, Space and double-click on the selected row: open a line or file, or open or
    // fold a folder or file.
    void Activate(bool bEditor, bool bFromSpace);
    void OnChar(unsigned int ch);
    void OnDoubleClick();
    // Opens the file of the selected row (CResultOpener::Open); nothing without a selection.
    void Open(bool bEditor);
    // A row is selected and it is not a folder.
    bool CanOpen() const;
    CDString GetEntryPath(int i, bool bNameOnly, int nExtract) {
        return opener_.GetEntryPath(i, bNameOnly, nExtract);
    }
    void UseArchives(CArchiveManager* archives) { opener_.UseArchives(archives); }

    // Counters, rows and array, search log. Loading empties the list first and leaves it
    // empty when the stream fails; the rows are rebuilt by the caller once the rest of the
    // tag file is read.
    void Serialize(CDStream& ar) override;

    CDFile assocProbe; // "readme.txt": stands for any text file when opening results
    CFindLog log;

private:
    const FindSpec& findSpec_;
    CRowView rows_;
    CEntryTaker taker_;
    CResultOpener opener_;
    IDiveObserver* observer_ = nullptr; // the running dive's, null between dives
};
