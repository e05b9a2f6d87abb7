// Text at the border between the program (CP932 bytes) and wx (Unicode strings).
#pragma once

#include <cstddef>
#include <string>
#include <wx/string.h>

// A CP932 text as wx shows it. A byte sequence CP932 does not define becomes U+FFFD, so a
// damaged text still shows where it is damaged instead of vanishing.
wxString FromCp932(const char* text, std::size_t length);
wxString FromCp932(const char* text);
inline wxString FromCp932(const std::string& text) {
    return FromCp932(text.data(), text.size());
}

// A wx text as CP932. False, with `out` emptied, when the text holds a character CP932 has
// no code for; the caller reports that to the user.
bool ToCp932(const wxString& text, std::string& out);

// A resource label as a wx label: the mnemonic mark 0x1E X 0x1F becomes "&X"; a doubled
// ampersand stays doubled, so wx shows one.
wxString MnemonicLabel(const wxString& label);
