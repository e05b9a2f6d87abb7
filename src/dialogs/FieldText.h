// Texts read from the fields of a dialog. Inside the program every text is CP932; a text
// typed into a field that has no CP932 form is refused with a message rather than emptied.
#pragma once

#include <string>
#include <wx/window.h>

// Tells the user that a typed text holds a character CP932 has no code for.
void ReportNoCp932Form();
// The field's `value` as CP932. False when it holds a character CP932 has no code for: the
// user has been told and the field has the focus.
bool ReadFieldCp932(wxWindow& field, const wxString& value, std::string& out);
