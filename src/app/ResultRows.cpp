#include "app/ResultRows.h"

#include "app/DiveFlag.h"
#include "app/PinnedLook.h"
#include "dialogs/WxText.h"
#include "results/CFindList.h"

#include <algorithm>
#include <gtk/gtk.h>
#include <iterator>
#include <new>
#include <utility>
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

// GTK shows an overlay scroll bar only while the pointer is near it; the rows' bar is a
// classic one, shown at all times.
void KeepScrollBarShown(wxWindow& window) {
    auto* widget = static_cast<GtkWidget*>(window.GetHandle());
    if (GTK_IS_SCROLLED_WINDOW(widget))
        gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(widget), FALSE);
}

// The rows are as high as a line of text with kanji and descenders needs.
wxString LineSample() {
    return wxString::FromUTF8("検索Ag");
}

} // namespace

CResultRows::CResultRows(wxWindow* parent, CFindList& list)
    : wxVListBox(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                 wxBORDER_SUNKEN | wxVSCROLL | wxALWAYS_SHOW_SB),
      list_(list) {
    SetBackgroundColour(painter_.WindowColour());
    PinDefaultLook(*this);
    KeepScrollBarShown(*this);
    UseFont(ListFont());
    Bind(wxEVT_PAINT, &CResultRows::OnPainted, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        clientHeight_ = -1;
        event.Skip();
    });
    BindInput();
}

void CResultRows::UseFont(const wxFont& font) {
    SetFont(font);
    list_.InitImages(kResultImages, static_cast<int>(std::size(kResultImages)),
                     GetTextExtent(LineSample()).GetHeight(), 0, 0);
    // The size column's digit width belongs to the font.
    list_.Array().nDigitWidth = 0;
    SetItemCount(rows_.size());
    RefreshAll();
}

int CResultRows::RowHeight() const {
    return list_.nItemHeight;
}

void CResultRows::DrawRow(wxDC& dc, const wxRect& rect, size_t n) const {
    DrawItemInfo item;
    item.entry = GetRowData(static_cast<int>(n));
    item.left = rect.x;
    item.top = rect.y;
    item.selected = IsSelected(n);
    // A single-selection wxVListBox draws no focus rectangle of its own.
    item.focused = IsCurrent(n) && HasFocus();
    painter_.Paint(dc, rect, list_.LayoutItem(item));
}

// During a dive the rows paint with the events the message pump dispatches: Update() waits
// for the X server to finish drawing, which would stall the dive at every repaint.
void CResultRows::RepaintSoon() {
    if (!throttle_.Due(bDiving))
        return;
    CatchUp();
    if (!bDiving)
        Update();
}

void CResultRows::OnPainted(wxPaintEvent& event) {
    pending_ = false;
    event.Skip();
}

// Rows appended and the top row asked for during a dive reach wx here: telling wx of each
// row costs more than the rest of adding it. Only the new rows are repainted; scrolling
// moves the rows already drawn (wx repaints what the scroll uncovers).
void CResultRows::CatchUp() {
    size_t shown = GetItemCount();
    if (shown != rows_.size()) {
        SetItemCount(rows_.size());
        RefreshRows(shown, rows_.size());
    }
    if (wantedTop_ >= 0)
        ScrollToRow(static_cast<size_t>(std::exchange(wantedTop_, -1)));
}

int CResultRows::PlaceOf(int row) const {
    return row < 0 || row > GetCount() ? GetCount() : row;
}

int CResultRows::ClientHeight() const {
    if (clientHeight_ < 0)
        clientHeight_ = GetClientSize().y;
    return clientHeight_;
}

int CResultRows::FullRowsShown() const {
    return std::max(1, ClientHeight() / RowHeight());
}

// The row after the last one the window shows, whole or in part.
int CResultRows::PageEnd() const {
    return GetTopIndex() + (ClientHeight() + RowHeight() - 1) / RowHeight();
}

// A change at `row` shows when that row, or rows it moves, lie on the window's page: the
// window is marked from there to its bottom (while wx catches up later, all of it).
void CResultRows::Touched(int row, bool later) {
    if (!redraw_)
        return;
    if (row >= PageEnd())
        return;
    if (!later) {
        wxSize client = GetClientSize();
        int y = std::max(0, row - GetTopIndex()) * RowHeight();
        RefreshRect(wxRect(0, y, client.x, client.y - y));
    }
    MarkWaiting();
}

void CResultRows::MarkWaiting() {
    pending_ = true;
    if (bDiving)
        RepaintSoon();
}

// wxVListBox keeps a selection at its index when rows come or go above it, and scrolls a
// selection it is given into view; the selection moves with its row here, and the view stays.
void CResultRows::MoveSelection(int row) {
    size_t top = GetVisibleRowsBegin();
    SetSelection(row);
    if (GetVisibleRowsBegin() != top)
        ScrollToRow(top);
}

int CResultRows::InsertRow(int row, int data) {
    int place = PlaceOf(row);
    return InsertRows(place, &data, 1) == 1 ? place : RowAnswer::NoRoom;
}

// A dive's rows come at the end; wx hears of them when the throttle lets the rows repaint.
int CResultRows::InsertRows(int row, const int* data, int n) {
    if (n <= 0)
        return 0;
    int place = PlaceOf(row);
    bool later = bDiving && place == GetCount();
    if (!later)
        CatchUp();
    try {
        rows_.insert(rows_.begin() + place, data, data + n);
    } catch (const std::bad_alloc&) {
        return 0; // the result list reports the refused rows
    }
    if (!later) {
        int selected = GetSelection();
        SetItemCount(rows_.size());
        if (selected != wxNOT_FOUND && selected >= place)
            MoveSelection(selected + n);
    }
    Touched(place, later);
    return n;
}

int CResultRows::DeleteRows(int row, int n) {
    if (row < 0 || row >= GetCount())
        return RowAnswer::BadPosition;
    CatchUp();
    int gone = std::clamp(n, 0, GetCount() - row);
    int selected = GetSelection();
    if (selected >= row && selected < row + gone)
        SetSelection(wxNOT_FOUND);
    rows_.erase(rows_.begin() + row, rows_.begin() + row + gone);
    SetItemCount(rows_.size());
    if (selected >= row + gone)
        MoveSelection(selected - gone);
    Touched(row, false);
    return GetCount();
}

void CResultRows::DeleteAllRows() {
    wantedTop_ = -1;
    SetSelection(wxNOT_FOUND);
    rows_.clear();
    SetItemCount(0);
    Touched(0, false);
}

int CResultRows::GetRowData(int row) const {
    return row >= 0 && row < GetCount() ? rows_[static_cast<size_t>(row)] : RowAnswer::BadPosition;
}

void CResultRows::SetCurSel(int row) {
    CatchUp();
    SetSelection(row >= 0 && row < GetCount() ? row : wxNOT_FOUND);
}

int CResultRows::GetTopIndex() const {
    return wantedTop_ >= 0 ? wantedTop_ : static_cast<int>(GetVisibleRowsBegin());
}

// A top row past the last page shows the last page. The top row changes even while drawing
// is off; wx then moves the window's contents and marks what comes into view, but this
// window's own flag stays as it is. During a dive wx hears of it when the rows repaint.
void CResultRows::SetTopIndex(int row) {
    int before = GetTopIndex();
    int top = std::clamp(row, 0, std::max(0, GetCount() - FullRowsShown()));
    if (bDiving)
        wantedTop_ = top;
    else
        ScrollToRow(static_cast<size_t>(top));
    if (redraw_ && GetTopIndex() != before)
        MarkWaiting();
}

// Nothing is left to move: wx moves the contents when the top row changes.
void CResultRows::ScrollUpOneRow() {}

void CResultRows::RepaintRow(int row) {
    if (row < GetTopIndex() || row >= PageEnd())
        return;
    if (static_cast<size_t>(row) < GetItemCount())
        RefreshRow(static_cast<size_t>(row));
    pending_ = true;
    RepaintSoon();
}
