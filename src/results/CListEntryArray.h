// The results of a dive: one flat array of entries in the order the dive found them, a
// folder entry before the files of that folder and each file before its lines, and the walks
// over that structure. Entries are only appended during a dive and never move afterwards:
// sorting writes ranks into them (results/EntrySorter.h), the row view chooses which entries
// become rows (results/RowView.h), and a tag file stores them (results/StoredEntries.h).
//
// Elements are built once and reused: growing constructs each new element with its own text,
// in blocks shared by the elements of one growth, and the blank file record; a text takes the
// room of the longest text it has held. Copying an entry in gives a folder or file element a
// record of its own and lets lines share one (results/EntryRecords.h). Shrinking only lowers
// nSize. Only RemoveAll and destruction free elements and records.
#pragma once

#include "core/text/CDString.h"
#include "files/CDFileExp.h"
#include "results/EntryRecords.h"
#include "results/ListEntry.h"

#include <cstdint>
#include <memory>
#include <vector>

class CListEntryArray {
public:
    // The block grows to this many elements at first, then to the size asked for plus kSpare.
    static constexpr uint32_t kFirstBlock = 4096;
    static constexpr uint32_t kSpare = 256;

    CListEntryArray() = default;
    ~CListEntryArray();
    CListEntryArray(const CListEntryArray&) = delete;
    CListEntryArray& operator=(const CListEntryArray&) = delete;

    // nSize becomes n. False, with nothing changed, when the block cannot grow.
    bool SetSize(uint32_t n);
    void RemoveAll();

    int GetSize() const { return static_cast<int>(nSize); }
    ListEntry& operator[](int i) { return pEntries[i]; }
    const ListEntry& operator[](int i) const { return pEntries[i]; }
    // Copies the entry's file record, text and numbers into element i. False, with the
    // element as it was, when no file record can be made for it.
    [[nodiscard]] bool CopyInto(int i, const ListEntry& entry);
    // Grows by one element and copies the entry into it; false, with nSize as it was, when
    // there is no room.
    [[nodiscard]] bool Append(const ListEntry& entry);

    // The kind of element i; kindNone for a line or an element without a file record.
    FileKind GetKind(int i) const;
    // The three roles an element plays in the rows, told from its path without allocating.
    bool IsLine(int i) const;
    bool IsFolder(int i) const;
    bool IsFile(int i) const { return !IsLine(i) && !IsFolder(i); }

    // The n-th folder (sorted: the folder of rank n); -1 when none.
    int FindFolderByRank(int n) const;
    // The n-th file after folder i (sorted: the file of rank n); -1 at the next folder or the end.
    int FindFileInFolder(int i, int n) const;
    // The folders, or the files of folder i, in the current order: what the two searches
    // above give for n = 0, 1, ... until none, in one pass.
    void GetFoldersInOrder(std::vector<int>& out) const;
    void GetFilesInOrder(int i, std::vector<int>& out) const;
    // The first element after i that is not a line (or nSize).
    int GetLinesEnd(int i) const;
    // The next folder after i (or nSize).
    int GetNextFolder(int i) const;
    // Answers the next folder after i; n = the rows folder i shows below it when open.
    // bFileRows: the view shows file rows, whose open flags then decide about their lines.
    int CountFolderRows(int i, int& n, bool bFileRows) const;
    // The nearest file (bFolder false) or folder (true) above i.
    int FindOwner(int i, bool bFolder) const;

    // Folders get open flag nFolderOpen; a file with lines gets nFileOpen, one without 1.
    void SetFolding(int nFolderOpen, int nFileOpen);

    // The path of the file behind entry i without extracting anything: the name alone with
    // bNameOnly, else the folder and the name (empty for a folder with bNameOnly).
    CDString GetEntryPath(int i, bool bNameOnly) const;

    ListEntry* pEntries = nullptr;
    uint32_t nMaxSize = 0; // constructed elements in the block
    uint32_t nSize = 0;    // elements in use
    int32_t nSortMode = smNone;
    int32_t nDigitWidth = 0; // pixels of the digit "1", measured by the first drawn row

private:
    bool ConstructElements(uint32_t target);
    bool IsRanked() const { return nSortMode != smNone; }

    EntryRecords records_;
    // The blocks the elements' texts live in.
    std::vector<std::unique_ptr<CDString[]>> textBlocks_;
};
