// A modal dialog that draws a row of tabs itself above a framed page area and keeps exactly
// one page alive at a time. Derived dialogs say which tab is active, switch pages
// (SelectTab), move values between the page and their working data (Exchange) and draw
// each caption (DrawTabText). OK asks the page to store its values and stays open when it
// refuses; Cancel closes without any exchange.
#pragma once

#include "forms/TabGeometry.h"

#include <wx/dialog.h>

class CChildDlg;
class wxDC;

class CTabDlg : public wxDialog {
public:
    // `size` in dialog units; the dialog stands centred over its owner.
    CTabDlg(wxWindow* parent, const wxString& title, int width, int height);

    // Measures the tabs over placeholder `placeholderId`; called once the controls exist
    // and before the first page is built.
    void SetupTabs(int placeholderId, int tabCount, int style = 0);
    int HitTestTab(int x, int y) const { return geometry_.HitTest(x, y); }
    const TabGeometry& Geometry() const { return geometry_; }
    CChildDlg* CurrentPage() const { return currentPage_; }

    // 0 when the page refused to store (save 1); loads the page (save 0).
    virtual int Exchange(int save) = 0;
    virtual int SelectTab(int index) = 0;
    virtual int ActiveTab() const = 0;
    // Draws tab `index`'s caption inside its outline; answers its width, 0 when it does not
    // fit and nothing was drawn.
    virtual int DrawTabText(wxDC& dc, int index, const TabRect& outline) = 0;
    // Draws one tab outline.
    virtual void DrawTab(wxDC& dc, int index, const TabRect& outline, bool selected);

    // OK: the page stores its values, then the dialog closes as confirmed.
    virtual void OnConfirm();
    void OnCancel();
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);

protected:
    static wxRect ToWx(const TabRect& r) {
        return wxRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
    // Destroys the current page and makes `page` current, placed over placeholder
    // `placeholderId`, then repaints tabs and frame.
    void ReplacePage(CChildDlg* page, int placeholderId);
    void InvalidateTabs();
    // The caption text of a tab drawn centred at the caption row, and its width; 0 when it
    // does not fit.
    int DrawCaption(wxDC& dc, const wxString& caption, const TabRect& outline);

private:
    void DrawStrokes(wxDC& dc, const std::vector<TabStroke>& strokes);
    void DrawFocusFrame(wxDC& dc, const TabRect& outline, int captionWidth);

    TabGeometry geometry_;
    int style_ = 0;
    CChildDlg* currentPage_ = nullptr;
};
