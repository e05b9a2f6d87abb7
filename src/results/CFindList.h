// The result list: the entries of a result set with their rows (CDBmpStrList), the
// counters, the search log, and the adding operations through which a running dive fills it.
// It composes the jobs: the row view decides which entries become rows and keeps the newest
// in view (RowView.h), the sorter ranks them (EntrySorter.h), the opener opens them
// (ResultOpener.h); the list runs the commands, Enter, Space and double-click on them.
#pragma once

#include "files/CDFile.h"
#include "files/CDFileExp.h"
#include "results/CDBmpStrList.h"
#include "results/ResultOpener.h"
#include "results/RowView.h"
#include "search/CFindLog.h"
#include "search/DocumentHits.h"
#include "search/ResultSink.h"

#include <cstddef>
#include <cstdint>

class CArchiveManager;
class FindSpec;

class CFindList : public CDBmpStrList, public IResultSink {
public:
    // The search whose results the list shows: its switches decide how hits are taken
    // (fCountLines, fLineText) and which rows a dive without keyword has (fNoKeyword).
    explicit CFindList(const FindSpec& findSpec);

    // Takes the entries of a searched document: its folder's when that is new, the file's
    // and one per listed hit, shown at once or, for an expression's document, appended first
    // and then shown together. False when an entry was refused (the line limit, memory, a
    // row): the entries before it stay and the dive stops.
    bool TakeDocument(const DocumentHits& hits) override;
    // The same for a part of it: the file's entry only `withFile`, and the entries of the
    // hits from `first` up to `end`.
    bool TakeEntries(const DocumentHits& hits, bool withFile, std::size_t first, std::size_t end);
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

    int nLastLine = -1;   // line number of the last line entry, -1 when none
    CDString strLastFile; // full path of the file of the last line entry
    ListEntry curEntry;   // the entry being prepared, with its own file record and text
    int bCommitting = 0;
    int nPending = 0;  // held-back entries at the end of the array
    CDFile assocProbe; // "readme.txt": stands for any text file when opening results
    CFindLog log;
    int32_t nScanned = 0;
    int32_t nPaths = 0;
    int32_t nFiles = 0;
    int32_t nLines = 0;

private:
    bool ShowEntry();
    bool HoldEntry();
    bool PassesLineLimit();
    bool TakeFileEntry(const DocumentHits& hits, bool hold);
    void TakeFile(const DocumentFile& file);
    bool TakeLineEntry(const DocumentHits& hits, const DocumentHit& hit, bool hold);
    bool CommitHeld(int folderSerial);
    void DropHeld();
    void ShowCounts();
    // The four counters in panes 1 to 4.
    void ShowCounters() const;

    const FindSpec& findSpec_;
    CRowView rows_;
    CResultOpener opener_;
    IDiveObserver* observer_ = nullptr; // the running dive's, null between dives
    int shownFolder_ = 0;               // folder serial of the last folder entry shown
    CDFileExp curFile_;
    CDString curText_;
};
