// Enter, Space and double-click on a row: lines and files open, folders and files with lines
// open or fold in place, their child rows inserted or removed right below them.
#include "core/text/StringTable.h"
#include "platform/Ports.h"
#include "results/CFindList.h"
#include "results/ResultPanes.h"
#include "search/FindSpec.h"
#include "search/Messages.h"
#include "settings/Options.h"

#include <vector>

namespace {

bool ControlUp() {
    return !KeyState().IsDown(Key::Control);
}

void AppendLines(const CListEntryArray& array, int file, std::vector<int>& rows) {
    int end = array.GetLinesEnd(file);
    for (int line = file + 1; line < end; ++line)
        rows.push_back(line);
}

} // namespace

void CFindList::OnChar(unsigned int ch) {
    if (ch == '\r' || ch == '\n')
        Activate(ControlUp(), false);
    else if (ch == ' ' && GetCurSel() >= 0)
        Activate(ControlUp(), true);
}

void CFindList::OnDoubleClick() {
    Activate(ControlUp(), false);
}

void CFindList::Activate(bool bEditor, bool bFromSpace) {
    int row = GetCurSel();
    int i = GetItemData(row);
    if (row < 0 || i < 0)
        return;
    CListEntryArray& array = Array();
    if (array.IsLine(i)) {
        if (!bFromSpace)
            Open(bEditor);
        return;
    }
    if (array.IsFile(i) && !bFromSpace) {
        bool modifier = KeyState().IsDown(Key::Shift) || KeyState().IsDown(Key::Control);
        bool hasLines = i + 1 < array.GetSize() && array.IsLine(i + 1);
        if (modifier || findSpec_.fNoKeyword || !hasLines) {
            Open(bEditor);
            return;
        }
    }
    if (Diving())
        return;
    ListEntry& entry = array[i];
    entry.nLineOrOpen = entry.nLineOrOpen ? 0 : 1;
    if (entry.nLineOrOpen)
        InsertChildRows(row, i);
    else
        RemoveChildRows(row, i);
    // The row's image shows whether it is open; the rows below changed without it.
    ListBox().RepaintRow(row);
}

// A folder shows its files, folded unless the dive had no keyword (then they have no lines),
// or, without file rows, the lines of all its files; a file shows its lines.
void CFindList::InsertChildRows(int row, int i) {
    CListEntryArray& array = Array();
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
    int inserted = ListBox().InsertRows(row + 1, children.data(), count);
    if (inserted < count)
        DiveMessage(IDS_LIST_MEMORY_FULL, BoxType::IconInformation, true, observer_);
    ShowStatusCount(format, inserted);
}

void CFindList::RemoveChildRows(int row, int i) {
    CListEntryArray& array = Array();
    int count = 0;
    if (array.IsFolder(i))
        array.CountFolderRows(i, count, FileRowsShown());
    else
        count = array.GetLinesEnd(i) - i - 1;
    DeleteRows(row + 1, count);
    Panes().SetPaneText("", paneStatus);
}

bool CFindList::CanOpen() const {
    int i = GetItemData(GetCurSel());
    return i >= 0 && !Array().IsFolder(i);
}
