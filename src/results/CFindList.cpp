#include "results/CFindList.h"

#include "core/text/CDStream.h"
#include "core/text/StringTable.h"
#include "platform/Ports.h"
#include "results/ResultPanes.h"
#include "search/FindSpec.h"
#include "search/Messages.h"
#include "settings/Options.h"

#include <vector>

CFindList::CFindList(const FindSpec& findSpec) : findSpec_(findSpec) {
    curEntry.pFile = &curFile_;
    curEntry.pText = &curText_;
    int room = Options().iMaxLineText;
    curText_.GetBuffer(room);
    curFile_.path.GetBuffer(room);
    assocProbe.SetPath("readme.txt");
}

void CFindList::ResetResults() {
    ResetContent();
    nScanned = nPaths = nFiles = nLines = 0;
    Array().nSortMode = smNone;
    nPending = 0;
    bCommitting = 0;
    nLastLine = -1;
    fileEntry_ = -1;
    fileMaxLine_ = 0;
    heldLines_.clear();
    assocProbe.SetPath("readme.txt");
    // A dive that finds less, or a tag file that fails to load, must not leave the panes
    // showing the counts of the results before.
    ShowCounters();
}

void CFindList::ShowCounters() const {
    ShowCounter(panePaths, nPaths);
    ShowCounter(paneFiles, nFiles);
    ShowCounter(paneLines, nLines);
    ShowCounter(paneScanned, nScanned);
}

void CFindList::AddScanned() {
    ++nScanned;
    ShowCounter(paneScanned, nScanned);
}

void CFindList::ScrollToEnd() {
    IListBox& rows = ListBox();
    if (rows.GetCurSel() < 0 && rows.GetCount() > 0)
        rows.SetTopIndex(rows.GetCount() - 1);
}

int CFindList::AddEntry(const ListEntry& entry) {
    CListEntryArray& array = Array();
    if (!array.Append(entry)) {
        DiveMessage(IDS_LIST_MEMORY_FULL, BoxType::IconInformation, true, observer_);
        return RowAnswer::NoRoom;
    }
    return AddRow(array.GetSize() - 1, true);
}

int CFindList::AddRow(int i, bool bFilter, int nPos) {
    if (!bFilter)
        return InsertRow(nPos, i);
    if (i == 0)
        nRowState = 0;
    if (!PassesRowRules(i))
        return 0;
    return InsertRow(-1, i);
}

// A refused row ends the dive: the list cannot show what the dive would add next.
int CFindList::InsertRow(int nPos, int i) {
    int row = ListBox().InsertRow(nPos, i);
    if (row < 0)
        DiveMessage(IDS_LIST_MEMORY_FULL, BoxType::IconInformation, true, observer_);
    return row;
}

// Folders show with fDir; whatever lies inside a folded folder or file is hidden; files show
// with fFile, and in every view of a dive without keyword, whose results are files.
bool CFindList::PassesRowRules(int i) {
    const COptions& options = Options();
    CListEntryArray& array = Array();
    if (array.IsFolder(i)) {
        if (!options.fDir)
            return false;
        nRowState = array[i].nLineOrOpen == 0 ? 1 : 0;
        return true;
    }
    if (nRowState == 1)
        return false;
    if (array.IsLine(i))
        return nRowState == 0 && (options.OptDispNum || options.fDispDoc);
    if (!findSpec_.fNoKeyword && !options.fFile)
        return false;
    if (array[i].nLineOrOpen == 0 && options.fFile)
        nRowState |= 2;
    else
        nRowState &= 1;
    return true;
}

bool CFindList::FileRowsShown() const {
    return Options().fFile || findSpec_.fNoKeyword;
}

int CFindList::RebuildRows() {
    ListBox().DeleteAllRows();
    nRowState = 0;
    CListEntryArray& array = Array();
    int end = array.GetSize() - nPending;
    if (array.nSortMode == smNone) {
        for (int i = 0; i < end; ++i)
            if (AddRow(i, true) < 0)
                return -1;
        return 0;
    }
    std::vector<int> folders;
    std::vector<int> files;
    array.GetFoldersInOrder(folders);
    for (int folder : folders) {
        if (AddRow(folder, true) < 0)
            return -1;
        array.GetFilesInOrder(folder, files);
        for (int file : files) {
            int linesEnd = array.GetLinesEnd(file);
            for (int i = file; i < linesEnd; ++i)
                if (AddRow(i, true) < 0)
                    return -1;
        }
    }
    return 0;
}

void CFindList::ShowCounts() {
    ShowTotals(nPaths, nFiles, nLines);
}

// An interrupted sort leaves its message in pane 0 and the list in stored order.
void CFindList::SortResults(int nMode) {
    CListEntryArray& array = Array();
    array.nSortMode = nMode;
    bool sorted;
    {
        BusyScope busy;
        sorted = array.SortAll(true);
    }
    if (sorted) {
        ShowCounts();
    } else {
        Panes().SetPaneText(LoadStringText(IDS_DIVE_STOPPED), paneStatus);
        array.nSortMode = smNone;
    }
    RebuildRows();
}

void CFindList::StoreResults(bool bPaths) {
    Array().SetFolding(bPaths ? 0 : 1, findSpec_.fNoKeyword);
    ShowCounts();
    RebuildRows();
}

void CFindList::KeepInView(bool wasPending, int rowsBefore) {
    IListBox& rows = ListBox();
    int count = rows.GetCount();
    if (count == rowsBefore)
        return; // the entry got no row
    int row = count - 1;
    if (!wasPending && rows.IsRepaintPending()) {
        // The new row is on the page: paint it alone instead of the whole list.
        rows.ValidateAll();
        rows.RepaintRow(row);
        return;
    }
    if (rows.GetCurSel() >= 0)
        return; // the user is looking at a row
    if (wasPending) {
        rows.SetTopIndex(row);
        return;
    }
    // Everything on the page is painted: move it up one row and paint only the new one.
    rows.SetRedraw(false);
    rows.SetTopIndex(row);
    rows.SetRedraw(true);
    rows.ScrollUpOneRow();
    rows.ValidateAll();
    rows.RepaintRow(row);
}

void CFindList::Serialize(CDStream& ar) {
    if (ar.IsStoring()) {
        ar << nScanned << nPaths << nFiles << nLines;
        CDBmpStrList::Serialize(ar);
        log.Serialize(ar);
        return;
    }
    ResetResults();
    try {
        ar >> nScanned >> nPaths >> nFiles >> nLines;
        ShowCounters();
        CDBmpStrList::Serialize(ar);
        log.Serialize(ar);
    } catch (...) {
        // Half a result set would not match its counters or its log.
        ResetResults();
        log.Clear();
        throw;
    }
}
