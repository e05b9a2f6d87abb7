/*
 * Gives option pages their common size and the helpers they share for finding controls by id,
 * reading a number field as text and returning the user to a refused field.
 */
#include "dialogs/OptionPage.h"

#include "dialogs/DialogLayout.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

COptionPage::COptionPage(wxWindow* parent, int templateId, OptionForm& form)
    : CChildDlg(parent, templateId, kOptionPageWidth, kOptionPageHeight), form_(form) {}

wxRadioButton* COptionPage::Radio(DialogLayout& layout, int id, const DluRect& r, const char* label,
                                  bool first) {
    wxRect px = layout.Pixels(r);
    return new wxRadioButton(this, id, ResourceLabel(label), px.GetPosition(), px.GetSize(),
                             first ? wxRB_GROUP : 0);
}

wxRadioButton& COptionPage::RadioOf(int id) const {
    // The id must belong to a radio button already built on this page; the cast checks the class
    // in debug builds only.
    return *wxStaticCast(FindWindow(id), wxRadioButton);
}

wxCheckBox& COptionPage::CheckOf(int id) const {
    return *wxStaticCast(FindWindow(id), wxCheckBox);
}

std::string COptionPage::NumberText(const wxTextCtrl& field) {
    return field.GetValue().utf8_string();
}

bool COptionPage::Refuse(wxTextCtrl& field) {
    field.SetFocus();
    field.SelectAll();
    return false;
}
