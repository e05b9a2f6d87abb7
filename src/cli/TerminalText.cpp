#include "cli/TerminalText.h"

#include "platform/Cp932.h"

#include <cstring>

namespace {

const char kReplacement[] = "\xEF\xBF\xBD"; // U+FFFD

// The UTF-8 form of each CP932 character, converted once when it is first met: printing a
// line then costs a table look-up per character instead of a conversion call per line. A
// code CP932 does not define (a file may hold anything) becomes U+FFFD.
class CCharForms {
public:
    // No CP932 character takes more UTF-8 bytes than this (U+FFFD included).
    static constexpr std::size_t kMaxForm = 3;
    static constexpr std::size_t kCopied = 4; // bytes written for a form, whatever its length

    // Writes the form of the character at `text` to `to` (which has room for kCopied bytes)
    // and answers its length.
    std::size_t Put(const char* text, std::size_t width, char* to) {
        unsigned code = static_cast<unsigned char>(text[0]);
        if (width == 2)
            code = code << 8 | static_cast<unsigned char>(text[1]);
        Form& form = forms_[code];
        if (form.length == 0)
            Convert(text, width, form);
        std::memcpy(to, form.bytes, kCopied);
        return form.length;
    }

private:
    struct Form {
        char bytes[7];
        unsigned char length; // 0 until converted
    };

    void Convert(const char* text, std::size_t width, Form& form) {
        std::string utf8;
        if (!Cp932ToUtf8(text, width, utf8) || utf8.empty() || utf8.size() > kMaxForm)
            utf8 = kReplacement;
        std::memcpy(form.bytes, utf8.data(), utf8.size());
        form.length = static_cast<unsigned char>(utf8.size());
    }

    Form forms_[0x10000] = {};
};

} // namespace

// Every hit line passes here: the forms are written straight into room made once.
void ToTerminal(const char* cp932, std::size_t length, std::string& out) {
    static CCharForms forms;
    out.resize(length * CCharForms::kMaxForm + CCharForms::kCopied);
    char* to = out.data();
    for (std::size_t i = 0; i < length;) {
        std::size_t width =
            IsCp932LeadByte(static_cast<unsigned char>(cp932[i])) && i + 1 < length ? 2 : 1;
        to += forms.Put(cp932 + i, width, to);
        i += width;
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
}

std::string ToTerminal(const char* cp932) {
    std::string out;
    ToTerminal(cp932, std::strlen(cp932), out);
    return out;
}

void WriteText(std::FILE* out, const char* cp932, bool raw) {
    if (raw) {
        std::fputs(cp932, out);
        return;
    }
    std::string text = ToTerminal(cp932);
    std::fwrite(text.data(), 1, text.size(), out);
}

bool ArgumentToCp932(const std::string& utf8, std::string& cp932, bool isPath) {
    return isPath ? Utf8ToCp932Exact(utf8, cp932) : Utf8ToCp932(utf8, cp932);
}
