#include "app/ResultRows.h"

#include "app/WxText.h"
#include "platform/DiveFlag.h"
#include "results/CDBmpStrList.h"

#include <wx/dc.h>
#include <wx/fontenum.h>
#include <wx/settings.h>

#include <algorithm>

namespace {

// A face with Japanese glyphs of its own gives every piece of a row the same line metrics;
// with fallback fonts a piece with kanji sits lower than one without.
constexpr const char* kJapaneseFace = "Noto Sans CJK JP";

wxFont ListFont()
{
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    if (wxFontEnumerator::IsValidFacename(kJapaneseFace))
        font.SetFaceName(kJapaneseFace);
    return font;
}

} // namespace

CResultRows::CResultRows(wxWindow* parent)
    : wxVListBox(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN | wxVSCROLL | wxALWAYS_SHOW_SB)
{
    SetFont(ListFont());
    rowHeight_ = std::max(16, GetTextExtent(wxString::FromUTF8("検索Ag")).GetHeight() + 2);
}

void CResultRows::Changed()
{
    if (redraw_)
        pending_ = true;
    SetItemCount(rows_.size());
    RepaintSoon();
}

void CResultRows::RepaintSoon()
{
    if (!redraw_ || (bDiving && !throttle_.Due()))
        return;
    Refresh();
    Update();
    pending_ = false;
}

int CResultRows::PlaceOf(int row) const { return row < 0 || row > GetCount() ? GetCount() : row; }

int CResultRows::InsertRow(int row, int data)
{
    int place = PlaceOf(row);
    return InsertRows(place, &data, 1) == 1 ? place : RowAnswer::NoRoom;
}

int CResultRows::InsertRows(int row, const int* data, int n)
{
    int place = PlaceOf(row);
    int selected = GetSelection();
    rows_.insert(rows_.begin() + place, data, data + n);
    Changed();
    if (selected != wxNOT_FOUND && selected >= place)
        SetSelection(selected + n);
    return n;
}

int CResultRows::DeleteRows(int row, int n)
{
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

void CResultRows::DeleteAllRows()
{
    rows_.clear();
    SetSelection(wxNOT_FOUND);
    Changed();
}

int CResultRows::GetRowData(int row) const
{
    return row >= 0 && row < GetCount() ? rows_[static_cast<size_t>(row)] : RowAnswer::BadPosition;
}

void CResultRows::SetCurSel(int row) { SetSelection(row >= 0 && row < GetCount() ? row : wxNOT_FOUND); }

void CResultRows::SetTopIndex(int row)
{
    ScrollToRow(static_cast<size_t>(std::clamp(row, 0, std::max(0, GetCount() - 1))));
    if (redraw_)
        pending_ = true;
}

void CResultRows::SetRedraw(bool on)
{
    redraw_ = on;
    if (on)
        RepaintSoon();
}

void CResultRows::RepaintRow(int row)
{
    RefreshRow(static_cast<size_t>(row));
    Update();
}

void CResultRows::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const
{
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
    dc.SetTextForeground(wxSystemSettings::GetColour(layout.selected ? wxSYS_COLOUR_HIGHLIGHTTEXT : wxSYS_COLOUR_LISTBOXTEXT));
    // wxDC draws no tabs: each tab-separated piece starts at its stop.
    wxString text = FromCp932(layout.text.c_str(), static_cast<std::size_t>(layout.text.GetLength()));
    int x = layout.textX;
    int stop = 0;
    for (const wxString& piece : wxSplit(text, '\t', 0)) {
        dc.DrawText(piece, x, layout.textY + (rowHeight_ - dc.GetTextExtent(piece).GetHeight()) / 2);
        x = stop < 4 && layout.tabs[stop] != 0 ? layout.tabs[stop++] : x + dc.GetTextExtent(piece).GetWidth();
    }
}
