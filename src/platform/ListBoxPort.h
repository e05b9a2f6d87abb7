// The rows of the result list as the engine sees them. Each row holds the index of its result
// entry; the front end draws it. The GUI implements this on its list control, the command line
// and the tests on HeadlessListBox.
#pragma once

// Answers of the row operations that can fail.
namespace RowAnswer {
enum : int {
    BadPosition = -1, // a bad row position
    NoRoom = -2,      // the list box has no room for another row
};
}

class IListBox {
public:
    virtual ~IListBox() = default;

    // Inserts a row holding entry index `data` at row `row` (-1 or the count appends).
    // Answers the row's position, or RowAnswer::BadPosition / RowAnswer::NoRoom when the row is
    // refused.
    virtual int InsertRow(int row, int data) = 0;
    // Inserts n rows at consecutive positions from `row`; answers how many were inserted
    // (fewer than n when the list box refused one).
    virtual int InsertRows(int row, const int* data, int n) = 0;
    // Removes n rows from `row` (fewer when the list ends sooner); answers the rows left, or
    // RowAnswer::BadPosition for a bad position.
    virtual int DeleteRows(int row, int n) = 0;
    virtual void DeleteAllRows() = 0;

    virtual int GetCount() const = 0;
    // Entry index of a row, RowAnswer::BadPosition for a bad position.
    virtual int GetRowData(int row) const = 0;

    // The selected row, -1 when none.
    virtual int GetCurSel() const = 0;
    virtual void SetCurSel(int row) = 0;

    // The first visible row. Asking for a row past the last page shows the last page.
    virtual int GetTopIndex() const = 0;
    virtual void SetTopIndex(int row) = 0;

    // Drawing on or off; while off, changes mark nothing for repainting.
    virtual void SetRedraw(bool on) = 0;
    // True when some part of the list waits to be repainted.
    virtual bool IsRepaintPending() const = 0;
    // Marks the whole list as painted, cancelling any waiting repaint.
    virtual void ValidateAll() = 0;
    // Moves the visible contents up by one row height without repainting them.
    virtual void ScrollUpOneRow() = 0;
    // Repaints one row at once.
    virtual void RepaintRow(int row) = 0;
};
