#include "app/ResultRows.h"

#include "dialogs/WxText.h"
#include "platform/DiveFlag.h"
#include "results/CDBmpStrList.h"

#include <algorithm>
#include <utility>
#include <wx/dc.h>
#include <wx/fontenum.h>
#include <wx/settings.h>

namespace {

// A face with Japanese glyphs of its own gives every piece of a row the same line metrics;
// with fallback fonts a piece with kanji sits lower than one without.
constexpr const char* kJapaneseFace = "Noto Sans CJK JP";

wxFont ListFont() {
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    if (wxFontEnumerator::IsValidFacename(kJapaneseFace))
        font.SetFaceName(kJapaneseFace);
    return font;
}

} // namespace

CResultRows::CResultRows(wxWindow* parent)
    : wxVListBox(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                 wxBORDER_SUNKEN | wxVSCROLL | wxALWAYS_SHOW_SB) {
    SetFont(ListFont());
    int textHeight = GetTextExtent(wxString::FromUTF8("検索Ag")).GetHeight();
    rowHeight_ = std::max(16, textHeight + 2);
    textOffset_ = (rowHeight_ - textHeight) / 2;
}

// Telling wx the row count and scrolling each cost a scroll bar update; while a dive runs
// they wait for the next repaint, unless a selected row must keep its place now.
void CResultRows::Changed() {
    if (redraw_)
        pending_ = true;
    if (bDiving && GetSelection() == wxNOT_FOUND)
        countStale_ = true;
    else
        SetItemCount(rows_.size());
    RepaintSoon();
}

void CResultRows::ApplyRowCount() {
    if (std::exchange(countStale_, false))
        SetItemCount(rows_.size());
}

void CResultRows::ApplyWaitingChanges() {
    ApplyRowCount();
    if (wantedTop_ >= 0)
        ScrollToRow(static_cast<size_t>(std::exchange(wantedTop_, -1)));
}

// While a dive runs the window stays frozen between repaints: every row added invalidates
// it, and each event the dive dispatches would otherwise paint the whole page again.
void CResultRows::RepaintSoon() {
    if (bDiving && !IsFrozen())
        Freeze();
    if (!redraw_ || (bDiving && !throttle_.Due()))
        return;
    ApplyWaitingChanges();
    if (IsFrozen())
        Thaw();
    Refresh();
    Update();
    pending_ = false;
    if (bDiving)
        Freeze();
}

int CResultRows::PlaceOf(int row) const {
    return row < 0 || row > GetCount() ? GetCount() : row;
}

int CResultRows::InsertRow(int row, int data) {
    int place = PlaceOf(row);
    return InsertRows(place, &data, 1) == 1 ? place : RowAnswer::NoRoom;
}

int CResultRows::InsertRows(int row, const int* data, int n) {
    int place = PlaceOf(row);
    int selected = GetSelection();
    rows_.insert(rows_.begin() + place, data, data + n);
    Changed();
    if (selected != wxNOT_FOUND && selected >= place)
        SetSelection(selected + n);
    return n;
}

int CResultRows::DeleteRows(int row, int n) {
    if (row < 0 || row >= GetCount())
        return RowAnswer::BadPosition;
    int gone = std::min(n, GetCount() - row);
    int selected = GetSelection();
    rows_.erase(rows_.begin() + row, rows_.begin() + row + gone);
    Changed();
    if (selected >= row + gone)
        SetSelection(selected - gone);
    else if (selected >= row)
        SetSelection(wxNOT_FOUND);
    return GetCount();
}

void CResultRows::DeleteAllRows() {
    rows_.clear();
    SetSelection(wxNOT_FOUND);
    Changed();
}

int CResultRows::GetRowData(int row) const {
    return row >= 0 && row < GetCount() ? rows_[static_cast<size_t>(row)] : RowAnswer::BadPosition;
}

void CResultRows::SetCurSel(int row) {
    ApplyRowCount();
    SetSelection(row >= 0 && row < GetCount() ? row : wxNOT_FOUND);
}

int CResultRows::GetTopIndex() const {
    return wantedTop_ >= 0 ? wantedTop_ : static_cast<int>(GetVisibleRowsBegin());
}

void CResultRows::SetTopIndex(int row) {
    wantedTop_ = std::clamp(row, 0, std::max(0, GetCount() - 1));
    if (!bDiving)
        ApplyWaitingChanges();
    if (redraw_)
        pending_ = true;
}

void CResultRows::SetRedraw(bool on) {
    redraw_ = on;
    if (on)
        RepaintSoon();
}

// During a dive a row is painted with the next throttled repaint; painting each new row at
// once costs milliseconds a row.
void CResultRows::RepaintRow(int row) {
    RefreshRow(static_cast<size_t>(row));
    RepaintSoon();
}

void CResultRows::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const {
    if (!list_)
        return;
    DrawItemInfo item;
    item.entry = GetRowData(static_cast<int>(n));
    item.left = rect.x;
    item.top = rect.y;
    item.selected = IsSelected(n);
    RowLayout layout = list_->LayoutItem(item);
    if (!layout.drawn)
        return;
    dc.SetTextForeground(wxSystemSettings::GetColour(layout.selected ? wxSYS_COLOUR_HIGHLIGHTTEXT
                                                                     : wxSYS_COLOUR_LISTBOXTEXT));
    // wxDC draws no tabs: each tab-separated piece starts at its stop.
    wxString text =
        FromCp932(layout.text.c_str(), static_cast<std::size_t>(layout.text.GetLength()));
    int x = layout.textX;
    int stop = 0;
    for (const wxString& piece : wxSplit(text, '\t', 0)) {
        dc.DrawText(piece, x,
                    layout.textY + (rowHeight_ - dc.GetTextExtent(piece).GetHeight()) / 2);
        x = stop < 4 && layout.tabs[stop] != 0 ? layout.tabs[stop++]
                                               : x + dc.GetTextExtent(piece).GetWidth();
    }
}
