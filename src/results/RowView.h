// Which result entries have rows, in which order, and what stays visible. The row rules
// decide by the view type (fDir, fFile) and the open flags; rows are rebuilt from the array
// in stored or sorted order, opened and folded in place below a folder or file, and the
// newest row is kept in view while a dive adds rows.
#pragma once

class CDBmpStrList;
struct ListEntry;
class FindSpec;
class IDiveObserver;

class CRowView {
public:
    CRowView(CDBmpStrList& list, const FindSpec& findSpec) : list_(list), findSpec_(findSpec) {}

    // The running dive's observer hears of refused rows; null between dives.
    void SetObserver(IDiveObserver* observer) { observer_ = observer; }

    // Appends a copy of the entry and gives it a row by the row rules: the row's answer
    // (0 when the rules show no row), RowAnswer::NoRoom when the array cannot grow.
    int AddEntry(const ListEntry& entry);
    // The same for an entry a dive shows, with the list following the new row.
    int ShowEntry(const ListEntry& entry);
    // With bFilter the row of entry i is appended when the row rules show it (0 when they
    // do not); otherwise it is inserted at row nPos. Negative when the list box refused it.
    int AddRow(int i, bool bFilter, int nPos = 0);
    // All rows again from the first nEntries entries, in stored or sorted order; -1 when a
    // row was refused.
    int RebuildRows(int nEntries);
    // Inverts the open flag of entry i, shown at `row`, and inserts or removes its child
    // rows right below it.
    void Toggle(int row, int i);

    // When no row is selected, the last row is brought to the top (the list stops at its
    // last page).
    void ScrollToEnd();

    int nRowState = 0; // 1 inside a folded folder, 2 inside a folded file

private:
    // After a row was appended: the repaint it made pending (wasPending: one was pending
    // before) and the rows before it (rowsBefore) decide how the list follows it.
    void KeepInView(bool wasPending, int rowsBefore);
    int InsertRow(int nPos, int i);
    bool PassesRowRules(int i);
    bool FileRowsShown() const;
    void InsertChildRows(int row, int i);
    void RemoveChildRows(int row, int i);

    CDBmpStrList& list_;
    const FindSpec& findSpec_;
    IDiveObserver* observer_ = nullptr;
};
