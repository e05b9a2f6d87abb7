#include "results/RowView.h"

#include "core/text/StringTable.h"
#include "platform/Ports.h"
#include "results/CDBmpStrList.h"
#include "results/ResultPanes.h"
#include "search/FindSpec.h"
#include "search/Messages.h"
#include "settings/Options.h"

#include <vector>

namespace {

void AppendLines(const CListEntryArray& array, int file, std::vector<int>& rows) {
    int end = array.GetLinesEnd(file);
    for (int line = file + 1; line < end; ++line)
        rows.push_back(line);
}

} // namespace

int CRowView::AddEntry(const ListEntry& entry) {
    CListEntryArray& array = list_.Array();
    if (!array.Append(entry)) {
        DiveMessage(IDS_LIST_MEMORY_FULL, BoxType::IconInformation, true, observer_);
        return RowAnswer::NoRoom;
    }
    return AddRow(array.GetSize() - 1, true);
}

int CRowView::ShowEntry(const ListEntry& entry) {
    IListBox& rows = list_.ListBox();
    bool wasPending = rows.IsRepaintPending();
    int rowsBefore = rows.GetCount();
    int row = AddEntry(entry);
    if (row >= 0)
        KeepInView(wasPending, rowsBefore);
    return row;
}

int CRowView::AddRow(int i, bool bFilter, int nPos) {
    if (!bFilter)
        return InsertRow(nPos, i);
    if (i == 0)
        nRowState = 0;
    if (!PassesRowRules(i))
        return 0;
    return InsertRow(-1, i);
}

// A refused row ends the dive: the list cannot show what the dive would add next.
int CRowView::InsertRow(int nPos, int i) {
    int row = list_.ListBox().InsertRow(nPos, i);
    if (row < 0)
        DiveMessage(IDS_LIST_MEMORY_FULL, BoxType::IconInformation, true, observer_);
    return row;
}

// Folders show with fDir; whatever lies inside a folded folder or file is hidden; files show
// with fFile, and in every view of a dive without keyword, whose results are files.
bool CRowView::PassesRowRules(int i) {
    const COptions& options = Options();
    CListEntryArray& array = list_.Array();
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

bool CRowView::FileRowsShown() const {
    return Options().fFile || findSpec_.fNoKeyword;
}

int CRowView::RebuildRows(int nEntries) {
    list_.ListBox().DeleteAllRows();
    nRowState = 0;
    CListEntryArray& array = list_.Array();
    if (array.nSortMode == smNone) {
        for (int i = 0; i < nEntries; ++i)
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

void CRowView::Toggle(int row, int i) {
    ListEntry& entry = list_.Array()[i];
    entry.nLineOrOpen = entry.nLineOrOpen ? 0 : 1;
    if (entry.nLineOrOpen)
        InsertChildRows(row, i);
    else
        RemoveChildRows(row, i);
    // The row's image shows whether it is open; the rows below changed without it.
    list_.ListBox().RepaintRow(row);
}

// A folder shows its files, folded unless the dive had no keyword (then they have no lines),
// or, without file rows, the lines of all its files; a file shows its lines.
void CRowView::InsertChildRows(int row, int i) {
    CListEntryArray& array = list_.Array();
    std::vector<int> children;
    const char* format = "%d lines in this file";
    if (array.IsFolder(i)) {
        format = "%d files in this path";
        std::vector<int> files;
        array.GetFilesInOrder(i, files);
        for (int file : files) {
            if (FileRowsShown()) {
                array[file].nLineOrOpen = findSpec_.fNoKeyword;
                children.push_back(file);
            } else {
                AppendLines(array, file, children);
            }
        }
    } else {
        AppendLines(array, i, children);
    }
    int count = static_cast<int>(children.size());
    int inserted = list_.ListBox().InsertRows(row + 1, children.data(), count);
    if (inserted < count)
        DiveMessage(IDS_LIST_MEMORY_FULL, BoxType::IconInformation, true, observer_);
    ShowStatusCount(format, inserted);
}

void CRowView::RemoveChildRows(int row, int i) {
    CListEntryArray& array = list_.Array();
    int count = 0;
    if (array.IsFolder(i))
        array.CountFolderRows(i, count, FileRowsShown());
    else
        count = array.GetLinesEnd(i) - i - 1;
    list_.DeleteRows(row + 1, count);
    Panes().SetPaneText("", paneStatus);
}

void CRowView::KeepInView(bool wasPending, int rowsBefore) {
    IListBox& rows = list_.ListBox();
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

void CRowView::ScrollToEnd() {
    IListBox& rows = list_.ListBox();
    if (rows.GetCurSel() < 0 && rows.GetCount() > 0)
        rows.SetTopIndex(rows.GetCount() - 1);
}
