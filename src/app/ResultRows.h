// The rows of the result list in the main window: a virtual list box over entry indexes.
// The engine inserts and removes rows through the list-box port; each row is painted from
// the layout the result list gives for it (images come with the result list's drawing).
#pragma once

#include "app/RepaintThrottle.h"
#include "platform/ListBoxPort.h"

#include <vector>
#include <wx/vlbox.h>

class CDBmpStrList;

class CResultRows : public wxVListBox, public IListBox {
public:
    explicit CResultRows(wxWindow* parent);

    // The list whose rows these are; it lays out each row for painting.
    void ShowList(CDBmpStrList& list) { list_ = &list; }
    int RowHeight() const { return rowHeight_; }

    int InsertRow(int row, int data) override;
    int InsertRows(int row, const int* data, int n) override;
    int DeleteRows(int row, int n) override;
    void DeleteAllRows() override;
    int GetCount() const override { return static_cast<int>(rows_.size()); }
    int GetRowData(int row) const override;
    int GetCurSel() const override { return GetSelection(); }
    void SetCurSel(int row) override;
    int GetTopIndex() const override;
    void SetTopIndex(int row) override;
    void SetRedraw(bool on) override;
    bool IsRepaintPending() const override { return pending_; }
    void ValidateAll() override { pending_ = false; }
    void ScrollUpOneRow() override { SetTopIndex(GetTopIndex() + 1); }
    void RepaintRow(int row) override;

    // Paints what waits now, or, while a dive runs, at most once per throttle interval.
    void RepaintSoon();

private:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
    wxCoord OnMeasureItem(size_t) const override { return rowHeight_; }
    int PlaceOf(int row) const; // -1 and positions past the end append
    void Changed();
    void ApplyRowCount();
    void ApplyWaitingChanges();

    CDBmpStrList* list_ = nullptr;
    std::vector<int> rows_;
    int rowHeight_ = 16;
    int textOffset_ = 0;      // from a row's top to its text's
    bool countStale_ = false; // wx has not been told the row count yet
    int wantedTop_ = -1;      // the top row asked for and not yet scrolled to
    bool redraw_ = true;
    bool pending_ = false;
    CRepaintThrottle throttle_;
};
