#include "results/CFindList.h"

#include "core/text/CDStream.h"
#include "core/text/StringTable.h"
#include "platform/Ports.h"
#include "results/EntrySorter.h"
#include "results/ResultPanes.h"
#include "search/FindSpec.h"

namespace {

bool ControlUp() {
    return !KeyState().IsDown(Key::Control);
}

} // namespace

CFindList::CFindList(const FindSpec& findSpec)
    : findSpec_(findSpec), rows_(*this, findSpec), taker_(Array(), rows_, *this, findSpec),
      opener_(Array()) {
    assocProbe.SetPath("readme.txt");
}

void CFindList::SetDiveObserver(IDiveObserver* observer) {
    observer_ = observer;
    rows_.SetObserver(observer);
    taker_.SetObserver(observer);
}

void CFindList::ResetResults() {
    ResetContent();
    nScanned = nPaths = nFiles = nLines = 0;
    Array().nSortMode = smNone;
    taker_.Reset();
    assocProbe.SetPath("readme.txt");
    // A dive that finds less, or a tag file that fails to load, must not leave the panes
    // showing the counts of the results before.
    ShowCounters();
}

void CFindList::AddScanned() {
    ++nScanned;
    ShowCounter(paneScanned, nScanned);
}

int CFindList::AddEntry(const ListEntry& entry) {
    return rows_.AddEntry(entry);
}

int CFindList::RebuildRows() {
    return rows_.RebuildRows(Array().GetSize() - taker_.nPending);
}

// An interrupted sort leaves its message in pane 0 and the list in stored order.
void CFindList::SortResults(int nMode) {
    CListEntryArray& array = Array();
    array.nSortMode = nMode;
    bool sorted;
    {
        BusyScope busy;
        sorted = CEntrySorter(array).SortAll(true);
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

void CFindList::OnChar(unsigned int ch) {
    if (ch == '\r' || ch == '\n')
        Activate(ControlUp(), false);
    else if (ch == ' ' && GetCurSel() >= 0)
        Activate(ControlUp(), true);
}

void CFindList::OnDoubleClick() {
    Activate(ControlUp(), false);
}

// Lines open; a file opens instead of folding when a modifier is held, when the dive had no
// keyword or when it has no lines; the rest opens or folds in place, but not during a dive.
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
    if (!Diving())
        rows_.Toggle(row, i);
}

void CFindList::Open(bool bEditor) {
    opener_.Open(GetItemData(GetCurSel()), bEditor, assocProbe.path);
}

bool CFindList::CanOpen() const {
    return opener_.CanOpen(GetItemData(GetCurSel()));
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
