/*
 * Turns template rectangles in dialog units into pixel rectangles measured against one parent
 * window and creates the controls there as its children. Control ids pass through ControlWxId and
 * labels through ResourceLabel, so callers hand over template values as they stand. The returned
 * pointers are for access only: wx deletes the children together with their parent.
 */
#include "dialogs/DialogLayout.h"

#include "dialogs/WxText.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxString ResourceLabel(const char* utf8) {
    return MnemonicLabel(wxString::FromUTF8(utf8));
}

// With wxID_CANCEL on the cancel button, wx's own dialog handling of Esc and the close box finds
// it. Other ids, such as 318 or wxID_ANY, come back unchanged.
int ControlWxId(int templateId) {
    switch (templateId) {
    case 1:
        return wxID_OK;
    case 2:
        return wxID_CANCEL;
    default:
        return templateId;
    }
}

wxRect DialogLayout::Pixels(const DluRect& r) const {
    return wxRect(parent_.ConvertDialogToPixels(wxPoint(r.x, r.y)), Pixels(r.width, r.height));
}

wxSize DialogLayout::Pixels(int width, int height) const {
    return parent_.ConvertDialogToPixels(wxSize(width, height));
}

wxStaticText* DialogLayout::Label(const DluRect& r, const char* label) {
    wxRect px = Pixels(r);
    // wxST_NO_AUTORESIZE keeps the template's size; without it a later label change would resize
    // the control to fit its text.
    return new wxStaticText(&parent_, wxID_STATIC, ResourceLabel(label), px.GetPosition(),
                            px.GetSize(), wxST_NO_AUTORESIZE);
}

wxStaticBox* DialogLayout::Group(int id, const DluRect& r, const char* label) {
    wxRect px = Pixels(r);
    return new wxStaticBox(&parent_, ControlWxId(id), ResourceLabel(label), px.GetPosition(),
                           px.GetSize());
}

wxButton* DialogLayout::Button(int id, const DluRect& r, const char* label, bool isDefault) {
    wxRect px = Pixels(r);
    auto* button = new wxButton(&parent_, ControlWxId(id), ResourceLabel(label), px.GetPosition(),
                                px.GetSize());
    if (isDefault)
        button->SetDefault();
    return button;
}

wxCheckBox* DialogLayout::Check(int id, const DluRect& r, const char* label) {
    wxRect px = Pixels(r);
    return new wxCheckBox(&parent_, ControlWxId(id), ResourceLabel(label), px.GetPosition(),
                          px.GetSize());
}

wxTextCtrl* DialogLayout::Edit(int id, const DluRect& r) {
    wxRect px = Pixels(r);
    return new wxTextCtrl(&parent_, ControlWxId(id), wxString(), px.GetPosition(), px.GetSize());
}

wxChoice* DialogLayout::DropList(int id, const DluRect& r) {
    wxRect px = Pixels(r);
    return new wxChoice(&parent_, ControlWxId(id), px.GetPosition(), px.GetSize());
}

wxWindow* DialogLayout::Placeholder(int id, const DluRect& r) {
    wxRect px = Pixels(r);
    auto* mark = new wxWindow(&parent_, ControlWxId(id), px.GetPosition(), px.GetSize());
    // Hidden, yet still a child of the parent, so it can be found by id and its position read.
    mark->Hide();
    return mark;
}
