// The result list: the entries of a result set with their rows (CDBmpStrList), the
// counters, the search log, and the adding operations through which a running dive fills it.
// It composes the jobs: the row view decides which entries become rows and keeps the newest
// in view (RowView.h), the sorter ranks them (EntrySorter.h), the opener opens them
// (ResultOpener.h); the list runs the commands, Enter, Space and double-click on them.
#pragma once

#include "files/CDFile.h"
#include "files/CDFileExp.h"
#include "results/CDBmpStrList.h"
#include "results/HitSource.h"
#include "results/ResultOpener.h"
#include "results/RowView.h"
#include "search/CFindLog.h"
#include "search/ResultSink.h"

#include <cstdint>

class CArchiveManager;
class FindSpec;

class CFindList : public CDBmpStrList, public IResultSink {
public:
    // The search whose results the list shows: its switches decide how hits are taken
    // (fCountLines, fLineText) and which rows a dive without keyword has (fNoKeyword).
    explicit CFindList(const FindSpec& findSpec);

    // The adding operations of a running dive. False refuses the entry and stops the dive.
    bool AddFileHit(CDive& dive, int nMode) override;
    bool AddLineHit(CDive& dive, int64_t nPos, const unsigned char* pHit, int nMode) override;
    void ReleaseHeldLine(int64_t nPos) override;
    bool CommitPending(CDive& dive, int bAccept) override;
    CFindLog& SearchLog() override { return log; }
    // The same, reading the dive through a hit source.
    bool AddFileHit(IHitSource& source, int nMode);
    bool AddLineHit(IHitSource& source, int64_t nPos, const unsigned char* pHit, int nMode);
    bool CommitPending(IHitSource& source, int bAccept);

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
    void TakeFolder(IHitSource& source);
    void TakeFile(IHitSource& source);
    int TakeLineText(IHitSource& source, int64_t nPos, const unsigned char* pHit, char* out,
                     int& listedAt);
    int ListedLine(int line);
    void DropReleasedLines();
    void ShowCounts();
    // The four counters in panes 1 to 4.
    void ShowCounters() const;

    // A held-back line entry and the hit that holds it; an entry that no hit holds any more
    // is taken back when the pending entries are committed.
    struct HeldLine {
        int64_t pos;
        int entry;
    };

    const FindSpec& findSpec_;
    CRowView rows_;
    CResultOpener opener_;
    IDiveObserver* observer_ = nullptr; // the running dive's, null between dives
    int fileEntry_ = -1;                // the entry of the file whose lines are being added
    int fileMaxLine_ = 0;               // the highest line number among them
    std::vector<HeldLine> heldLines_;
    std::vector<char> keepPending_; // scratch of DropReleasedLines
    CDFileExp curFile_;
    CDString curText_;
};
