// Controls placed as a dialog template places them: rectangles in dialog units (a quarter
// of the font's average character width, an eighth of its height), labels as the resource
// writes them (UTF-8 with the mnemonic marks 0x1E X 0x1F). The ids 1 and 2 of a template
// are wx's OK and Cancel.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxButton;
class wxCheckBox;
class wxChoice;
class wxStaticBox;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

struct DluRect {
    int x, y, width, height;
};

// A resource label (UTF-8, mnemonic marks) as wx shows it.
wxString ResourceLabel(const char* utf8);
// A template's control id as a wx id.
int ControlWxId(int templateId);

class DialogLayout {
public:
    explicit DialogLayout(wxWindow& parent) : parent_(parent) {}

    wxRect Pixels(const DluRect& r) const;
    wxSize Pixels(int width, int height) const;

    wxStaticText* Label(const DluRect& r, const char* label);
    wxStaticBox* Group(int id, const DluRect& r, const char* label);
    wxButton* Button(int id, const DluRect& r, const char* label, bool isDefault = false);
    wxCheckBox* Check(int id, const DluRect& r, const char* label);
    wxTextCtrl* Edit(int id, const DluRect& r);
    wxChoice* DropList(int id, const DluRect& r);
    // A hidden window that only marks where a page goes.
    wxWindow* Placeholder(int id, const DluRect& r);

private:
    wxWindow& parent_;
};
