/*
 * Runs a modal dialog with hand-drawn tabs: SetupTabs turns a placeholder's pixel rectangle into a
 * TabGeometry, which painting, hit testing and invalidation then share. Clicks and the OK button
 * are passed to virtual methods, so derived dialogs decide what a tab switch or a confirmation
 * does. Painting asks ActiveTab() afresh each time, so a changed selection shows once
 * InvalidateTabs has run.
 */
#include "dialogs/TabDlg.h"

#include "dialogs/ChildDlg.h"
#include "dialogs/DialogColours.h"

#include <wx/dcclient.h>

CTabDlg::CTabDlg(wxWindow* parent, const wxString& title, int width, int height)
    : wxDialog(parent, wxID_ANY, title) {
    // The size is set before centring, which works from the final size.
    SetClientSize(ConvertDialogToPixels(wxSize(width, height)));
    CentreOnParent();
    SetBackgroundColour(DialogBackground());
    Bind(wxEVT_PAINT, &CTabDlg::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CTabDlg::OnLeftDown, this);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnConfirm(); }, wxID_OK);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);
}

void CTabDlg::SetupTabs(int placeholderId, int tabCount, int style) {
    wxWindow* placeholder = FindWindow(placeholderId);
    wxCHECK_RET(placeholder, "the tab dialog has no placeholder for its tabs");
    wxRect r = placeholder->GetRect();
    // wxRect's right and bottom are the last pixels inside, while TabRect's lie one past them. A
    // placeholder at x 10, 100 wide, has GetRight() 109; adding 1 gives 110, and ToWx gets back
    // 110 - 10 = 100.
    geometry_ = TabGeometry({r.GetLeft(), r.GetTop(), r.GetRight() + 1, r.GetBottom() + 1},
                            GetCharHeight(), tabCount);
    style_ = style;
    // This only forgets a page and does not destroy it, so a call while a page exists would leave
    // that window behind.
    currentPage_ = nullptr;
}

void CTabDlg::OnConfirm() {
    // The modal test precedes Exchange, so an OK arriving after the end stores nothing a second
    // time.
    if (IsModal() && Exchange(1))
        EndModal(wxID_OK);
}

// A page posts its OK and Cancel, so a second key press can arrive after the dialog ended.
void CTabDlg::OnCancel() {
    if (IsModal())
        EndModal(wxID_CANCEL);
}

void CTabDlg::ReplacePage(CChildDlg* page, int placeholderId) {
    if (currentPage_)
        currentPage_->Destroy();
    currentPage_ = page;
    if (!page->CreateOver(placeholderId))
        wxFAIL_MSG("the tab dialog has no placeholder for its page");
    InvalidateTabs();
}

// The selected tab stands one pixel above the strip.
void CTabDlg::InvalidateTabs() {
    TabRect strip = geometry_.Strip();
    TabRect page = geometry_.PageRect();
    // One rectangle covers the strip and the page area. With strip.top at 20 it starts at 19, or
    // the raised tab's top row would stay unpainted after a switch.
    RefreshRect(ToWx({strip.left, strip.top - 1, page.right, page.bottom}));
}

void CTabDlg::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    dc.SetTextBackground(DialogBackground());
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(*wxBLACK);
    int active = ActiveTab();
    for (int i = 0; i < geometry_.TabCount(); ++i) {
        bool selected = i == active;
        TabRect outline = geometry_.Outline(i, selected);
        DrawTab(dc, i, outline, selected);
        int width = DrawTabText(dc, i, outline);
        // Width 0 means the caption was not drawn, so there is nothing to frame.
        if (selected && width > 0)
            DrawFocusFrame(dc, outline, width);
    }
    // The frame comes last, so its strokes lie over whatever the tabs drew along the shared edge.
    DrawStrokes(dc, geometry_.FrameStrokes(active));
}

void CTabDlg::DrawTab(wxDC& dc, int index, const TabRect& outline, bool selected) {
    DrawStrokes(dc, TabGeometry::TabStrokes(outline, selected, index == 0));
}

void CTabDlg::DrawStrokes(wxDC& dc, const std::vector<TabStroke>& strokes) {
    // Each stroke is a filled rectangle; a visible pen would add an outline in its own colour. The
    // transparent pen stays set in `dc`, so later drawing must choose its own.
    dc.SetPen(*wxTRANSPARENT_PEN);
    for (const TabStroke& stroke : strokes) {
        dc.SetBrush(TabGeometry::IsWhite(stroke.pen, style_) ? *wxWHITE_BRUSH : *wxBLACK_BRUSH);
        dc.DrawRectangle(ToWx(stroke.area));
    }
}

int CTabDlg::DrawCaption(wxDC& dc, const wxString& caption, const TabRect& outline) {
    int width = dc.GetTextExtent(caption).GetWidth();
    if (!geometry_.CaptionFits(width))
        return 0;
    dc.DrawText(caption, geometry_.CaptionLeft(outline, width), geometry_.CaptionTop(outline));
    return width;
}

void CTabDlg::DrawFocusFrame(wxDC& dc, const TabRect& outline, int captionWidth) {
    TabRect frame =
        geometry_.FocusFrame(outline, geometry_.CaptionLeft(outline, captionWidth), captionWidth);
    // DrawPoint uses the pen, which DrawTab's strokes have left transparent.
    dc.SetPen(*wxBLACK_PEN);
    for (const TabPoint& dot : TabGeometry::FocusDots(frame))
        dc.DrawPoint(dot.x, dot.y);
}

void CTabDlg::OnLeftDown(wxMouseEvent& event) {
    int tab = HitTestTab(event.GetX(), event.GetY());
    if (tab >= 0)
        SelectTab(tab);
    // Skip lets wx carry on with its normal handling of the click, whether or not it hit a tab.
    event.Skip();
}
