// The result list: the rows of the results, the counters, the search log, and the adding
// operations through which a running dive fills it. It decides which entries become rows
// in each view type (fDir, fFile), sorts and folds them, opens and folds rows on Enter and
// Space, and keeps the newest row in view while a dive adds rows.
#pragma once

#include "files/CDFile.h"
#include "files/CDFileExp.h"
#include "results/CDBmpStrList.h"
#include "results/HitSource.h"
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

    void SetDiveObserver(IDiveObserver* observer) override { observer_ = observer; }
    bool Diving() const { return observer_ != nullptr; }
    // Empties the list for a dive or a tag file; the elements stay for reuse.
    void ResetResults() override;
    // One more document examined (pane 4).
    void AddScanned() override;
    ResultCounts Counts() const override { return {nPaths, nFiles, nLines}; }
    void SetRedraw(bool on) override { ListBox().SetRedraw(on); }
    // When no row is selected, the last row is brought to the top (the list stops at its
    // last page).
    void ScrollToEnd() override;

    // Appends the entry and gives it a row by the row rules.
    int AddEntry(const ListEntry& entry) override;
    // With bFilter the row of entry i is appended when the row rules show it (0 when they
    // do not); otherwise it is inserted at row nPos. Negative when the list box refused it.
    int AddRow(int i, bool bFilter, int nPos = 0);
    // All rows again from the array, in stored or sorted order; -1 when a row was refused.
    int RebuildRows();
    // The sort commands (smName .. smDate) and the two folding commands.
    void SortResults(int nMode);
    void StoreResults(bool bPaths);

    // Enter, Space and double-click on the selected row: open a line or file, or open or
    // fold a folder or file.
    void Activate(bool bEditor, bool bFromSpace);
    void OnChar(unsigned int ch);
    void OnDoubleClick();
    // Opens the file of the selected row: with bEditor in the editor (at the row's line when
    // it is a line), otherwise in the application associated with its type (ProgramChoice.h).
    // A member of an archive is opened in its extracted copy, extracted again when the copy
    // is gone. Message 630 when no program could be started; nothing happens without a
    // selection, on a folder row or when the member cannot be extracted.
    void Open(bool bEditor);
    // A row is selected and it is not a folder.
    bool CanOpen() const;
    // The path of the file behind entry i (a line stands for its file). nExtract 0 never
    // extracts: the folder and the name, the name alone with bNameOnly, for a member of an
    // archive its member chain; a folder entry gives its path, or nothing with bNameOnly.
    // nExtract 1 (for the editor) gives the innermost extracted copy of a member, 2 (for the
    // associated application) the last copy that is no archive; a missing copy is extracted
    // again first, and the entry keeps the new chain of copies (saved with the next tag
    // file). Empty when the extraction fails.
    CDString GetEntryPath(int i, bool bNameOnly, int nExtract);
    // The archives whose members the entries name; without them no member is extracted.
    void UseArchives(CArchiveManager* archives) { archives_ = archives; }

    // Counters, rows and array, search log. Loading empties the list first and leaves it
    // empty when the stream fails; the rows are rebuilt by the caller once the rest of the
    // tag file is read.
    void Serialize(CDStream& ar) override;

    int nLastLine = -1;   // line number of the last line entry, -1 when none
    CDString strLastFile; // full path of the file of the last line entry
    ListEntry curEntry;   // the entry being prepared, with its own file record and text
    int nRowState = 0;    // 1 inside a folded folder, 2 inside a folded file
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
    bool PassesRowRules(int i);
    int InsertRow(int nPos, int i);
    void KeepInView(bool wasPending, int rowsBefore);
    void TakeFolder(IHitSource& source);
    void TakeFile(IHitSource& source);
    int TakeLineText(IHitSource& source, int64_t nPos, const unsigned char* pHit, char* out,
                     int& listedAt);
    int ListedLine(int line);
    void DropReleasedLines();
    bool FileRowsShown() const;
    void InsertChildRows(int row, int i);
    void RemoveChildRows(int row, int i);
    void ShowCounts();
    // The four counters in panes 1 to 4.
    void ShowCounters() const;
    bool HasCopies(int i) const;
    CDString ExtractedCopy(int i, int nExtract);
    bool ExtractAgain(int i);

    // A held-back line entry and the hit that holds it; an entry that no hit holds any more
    // is taken back when the pending entries are committed.
    struct HeldLine {
        int64_t pos;
        int entry;
    };

    const FindSpec& findSpec_;
    CArchiveManager* archives_ = nullptr;
    IDiveObserver* observer_ = nullptr; // the running dive's, null between dives
    int fileEntry_ = -1;                // the entry of the file whose lines are being added
    int fileMaxLine_ = 0;               // the highest line number among them
    std::vector<HeldLine> heldLines_;
    std::vector<char> keepPending_; // scratch of DropReleasedLines
    CDFileExp curFile_;
    CDString curText_;
};
