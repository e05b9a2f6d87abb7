// A page of a tab dialog: a borderless child window built from its own layout and placed
// over a placeholder control of its parent, its top-left corner on the placeholder's,
// keeping its own size. Pages are created hidden and show themselves once built. A page
// never closes itself: Enter inside it confirms the whole dialog, Esc cancels it.
#pragma once

#include <wx/panel.h>

class wxKeyEvent;

class CChildDlg : public wxPanel {
public:
    // `size` in dialog units. The window is created hidden.
    CChildDlg(wxWindow* parent, int templateId, int width, int height);

    int TemplateId() const { return templateId_; }
    // Moves the page onto placeholder `placeholderId` of `parent` (null: the parent given
    // at construction); false when the parent holds no such placeholder.
    bool CreateOver(int placeholderId, wxWindow* parent = nullptr);

    // Enter and Esc inside the page: the OK or Cancel command goes to the parent.
    void OnCharHook(wxKeyEvent& event);

private:
    void PostToParent(int id);

    int templateId_;
};
