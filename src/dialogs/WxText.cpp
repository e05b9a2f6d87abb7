/*
 * Converts text between CP932 bytes and wx strings through one shared converter, and turns
 * mnemonic marks into wx labels. Reading falls back to single characters when the text fails as a
 * whole; writing has no such fallback and reports the failure.
 */
#include "dialogs/WxText.h"

#include "platform/Cp932.h"

#include <cstring>
#include <wx/strconv.h>

namespace {

wxCSConv& Cp932Conv() {
    static wxCSConv conv("CP932");
    return conv;
}

constexpr wchar_t kReplacement = 0xFFFD;

// One character at a time, so only the undefined ones are replaced.
wxString FromCp932ByCharacter(const char* text, std::size_t length) {
    wxString shown;
    for (std::size_t i = 0; i < length;) {
        // A lead byte takes the next byte with it. As the last byte of the text it goes alone, so
        // nothing beyond length is read.
        std::size_t n =
            IsCp932LeadByte(static_cast<unsigned char>(text[i])) && i + 1 < length ? 2 : 1;
        wxString one(text + i, Cp932Conv(), n);
        if (one.empty())
            shown += kReplacement;
        else
            shown += one;
        i += n;
    }
    return shown;
}

} // namespace

wxString FromCp932(const char* text, std::size_t length) {
    if (length == 0)
        return wxString();
    wxString converted(text, Cp932Conv(), length);
    // A failed conversion gives an empty string, and with length above 0 an empty result can mean
    // nothing else.
    return converted.empty() ? FromCp932ByCharacter(text, length) : converted;
}

wxString FromCp932(const char* text) {
    return text ? FromCp932(text, std::strlen(text)) : wxString();
}

bool ToCp932(const wxString& text, std::string& out) {
    out.clear();
    if (text.empty())
        return true;
    wxCharBuffer bytes = text.mb_str(Cp932Conv());
    // The text is not empty here, so no bytes means that the conversion failed.
    if (bytes.length() == 0)
        return false;
    out.assign(bytes.data(), bytes.length());
    return true;
}

wxString MnemonicLabel(const wxString& label) {
    wxString shown;
    for (wxUniChar ch : label) {
        if (ch == 0x1E)
            shown += '&';
        else if (ch != 0x1F)
            shown += ch;
    }
    return shown;
}
