// A list box without a display: the rows, selection and scroll position in memory, with a
// page of a fixed number of rows deciding what is visible. Used by the command-line dive and
// the tests; it records the repaints a real list would make.
#pragma once

#include "platform/ListBoxPort.h"

#include <vector>

class HeadlessListBox : public IListBox {
public:
    explicit HeadlessListBox(int pageRows = 25);

    int InsertRow(int row, int data) override;
    int InsertRows(int row, const int* data, int n) override;
    int DeleteRows(int row, int n) override;
    void DeleteAllRows() override;

    int GetCount() const override { return static_cast<int>(rows_.size()); }
    int GetRowData(int row) const override;

    int GetCurSel() const override { return sel_; }
    void SetCurSel(int row) override;

    int GetTopIndex() const override { return top_; }
    void SetTopIndex(int row) override;

    void SetRedraw(bool on) override { redraw_ = on; }
    bool IsRepaintPending() const override { return pending_; }
    void ValidateAll() override { pending_ = false; }
    void ScrollUpOneRow() override { ++rowScrolls; }
    void RepaintRow(int row) override;

    // Refuses rows beyond this count with RowAnswer::NoRoom (-1: no limit).
    void SetRowLimit(int limit) { rowLimit_ = limit; }
    bool IsRedrawOn() const { return redraw_; }
    const std::vector<int>& Rows() const { return rows_; }

    int rowScrolls = 0;     // ScrollUpOneRow calls
    int rowRepaints = 0;    // RepaintRow calls
    int lastRepainted = -1; // the row of the last RepaintRow

private:
    int PlaceOf(int row) const;
    void TouchFrom(int row);
    void ClampTop();

    std::vector<int> rows_;
    int pageRows_;
    int top_ = 0;
    int sel_ = -1;
    int rowLimit_ = -1;
    bool redraw_ = true;
    bool pending_ = false;
};
