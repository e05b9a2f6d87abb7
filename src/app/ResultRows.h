// The result list window: an owner-drawn virtual list box whose rows hold entry indexes of
// the result list. The engine inserts and removes rows through the list-box port; each row is
// painted from the layout the result list gives for it. Enter, Space and double-click go to
// the result list's activation, a selection change refreshes the command states, and the left
// button starts the drag-out of a result when the drag server is on.
//
// While a dive runs, paints are spread out in time: the rows the dive appends and the top
// row that follows them reach wx only when the window repaints, at most once per throttle
// interval (telling wx of each row costs more than the rest of adding it). GTK cannot tell
// whether a part of a window waits to be painted, nor cancel it, so the window keeps its own
// "a repaint is waiting" flag.
#pragma once

#include "app/RepaintThrottle.h"
#include "app/RowPainter.h"
#include "platform/ListBoxPort.h"

#include <functional>
#include <vector>
#include <wx/vlbox.h>

class CFindList;

class CResultRows : public wxVListBox, public IListBox {
public:
    // A bordered window with its vertical scroll bar always shown, in the list font, laid
    // out and painted by `list`. The result list gets these rows by AttachRows.
    CResultRows(wxWindow* parent, CFindList& list);

    // The rows' font: the row height becomes the height of a line of text in it, at least 16.
    void UseFont(const wxFont& font);
    int RowHeight() const;
    // Paints row n into the rectangle, as the window paints it.
    void DrawRow(wxDC& dc, const wxRect& rect, size_t n) const;
    // Paints what waits now, or, while a dive runs, at most once per throttle interval.
    void RepaintSoon();
    // What the left button starts after selecting, when the drag server is on.
    void SetDragOut(std::function<void()> start) { dragOut_ = std::move(start); }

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
    void SetRedraw(bool on) override { redraw_ = on; }
    bool IsRepaintPending() const override { return pending_; }
    void ValidateAll() override { pending_ = false; }
    void ScrollUpOneRow() override;
    void RepaintRow(int row) override;

private:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override { DrawRow(dc, rect, n); }
    // DrawRow fills each row itself, selected or not.
    void OnDrawBackground(wxDC&, const wxRect&, size_t) const override {}
    wxCoord OnMeasureItem(size_t) const override { return RowHeight(); }
    wxCoord EstimateTotalHeight() const override {
        return RowHeight() * static_cast<wxCoord>(rows_.size());
    }

    int PlaceOf(int row) const; // -1 and positions past the end append
    int FullRowsShown() const;
    int PageEnd() const;
    // A change at `row`; `later` when wx hears of it only when it catches up.
    void Touched(int row, bool later);
    void CatchUp();
    // Something visible waits to be painted; while a dive runs it is painted when the
    // throttle allows, otherwise the event loop paints it.
    void MarkWaiting();
    void MoveSelection(int row);
    void OnPainted(wxPaintEvent& event);

    // Input (ResultRowsInput.cpp).
    void BindInput();
    void OnCharEntered(wxKeyEvent& event);
    void OnKeyPressed(wxKeyEvent& event);
    void OnLeftButton(wxMouseEvent& event);
    void OnMouseMoved(wxMouseEvent& event);
    void OnDoubleClick(wxCommandEvent& event);
    void OnSelectionChanged(wxCommandEvent& event);

    CFindList& list_;
    CRowPainter painter_;
    std::vector<int> rows_;
    bool redraw_ = true;
    bool pending_ = false;
    // Asking GTK for the client size costs more than adding a row; it is asked again after
    // the window's size changed.
    mutable int clientHeight_ = -1;
    int ClientHeight() const;
    int wantedTop_ = -1; // the top row wx has yet to show, -1 when none
    CRepaintThrottle throttle_;
    std::function<void()> dragOut_;
    bool dragArmed_ = false; // the left button went down on a row with the drag server on
    wxPoint dragStart_;
};
