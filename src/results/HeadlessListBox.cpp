/*
 * Keeps list-box state in a plain vector and works out when a window would have to repaint.
 * Inserting and deleting rows first settle the position, then change the vector, then carry the
 * selection along and mark a repaint through TouchFrom. Row positions shift with such edits, so
 * sel_ has to follow its row or fall back to -1.
 */
#include "results/HeadlessListBox.h"

#include <algorithm>

HeadlessListBox::HeadlessListBox(int pageRows) : pageRows_(pageRows > 0 ? pageRows : 1) {}

// Where an insertion at `row` lands: -1 and positions past the end append.
int HeadlessListBox::PlaceOf(int row) const {
    return row < 0 || row > GetCount() ? GetCount() : row;
}

// A change at `row` shows when the row, or rows it moves, lie on the visible page.
void HeadlessListBox::TouchFrom(int row) {
    if (redraw_ && row < top_ + pageRows_)
        pending_ = true;
}

void HeadlessListBox::ClampTop() {
    // With 30 rows and a page of 25 the top stops at 5; fewer rows than a page give 0.
    top_ = std::clamp(top_, 0, std::max(0, GetCount() - pageRows_));
}

int HeadlessListBox::InsertRow(int row, int data) {
    int place = PlaceOf(row);
    return InsertRows(place, &data, 1) == 1 ? place : RowAnswer::NoRoom;
}

int HeadlessListBox::InsertRows(int row, const int* data, int n) {
    int place = PlaceOf(row);
    int fits = n;
    if (rowLimit_ >= 0)
        fits = std::clamp(rowLimit_ - GetCount(), 0, n);
    if (fits <= 0)
        return 0;
    rows_.insert(rows_.begin() + place, data, data + fits);
    // An insertion at the selected row pushes it down too; no selection (-1) is below any place
    // and stays.
    if (sel_ >= place)
        sel_ += fits;
    TouchFrom(place);
    return fits;
}

int HeadlessListBox::DeleteRows(int row, int n) {
    if (row < 0 || row >= GetCount())
        return RowAnswer::BadPosition;
    int gone = std::min(n, GetCount() - row);
    rows_.erase(rows_.begin() + row, rows_.begin() + row + gone);
    // Deleting rows 2 and 3 moves selection 5 to 3; a selection among the deleted rows is dropped.
    if (sel_ >= row + gone)
        sel_ -= gone;
    else if (sel_ >= row)
        sel_ = -1;
    ClampTop();
    TouchFrom(row);
    return GetCount();
}

void HeadlessListBox::DeleteAllRows() {
    rows_.clear();
    sel_ = -1;
    top_ = 0;
    TouchFrom(0);
}

int HeadlessListBox::GetRowData(int row) const {
    if (row < 0 || row >= GetCount())
        return RowAnswer::BadPosition;
    return rows_[static_cast<size_t>(row)];
}

void HeadlessListBox::SetCurSel(int row) {
    sel_ = row >= 0 && row < GetCount() ? row : -1;
}

void HeadlessListBox::SetTopIndex(int row) {
    int before = top_;
    top_ = row;
    ClampTop();
    if (top_ != before && redraw_)
        pending_ = true;
}

void HeadlessListBox::RepaintRow(int row) {
    ++rowRepaints;
    lastRepainted = row;
}
