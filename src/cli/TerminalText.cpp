#include "cli/TerminalText.h"

#include "platform/Cp932.h"

#include <cstring>

namespace {

const char kReplacement[] = "\xEF\xBF\xBD"; // U+FFFD

// One character at a time: slow, but only reached for text that failed as a whole.
void ToTerminalByCharacter(const char* text, std::size_t length, std::string& out) {
    thread_local std::string one;
    out.clear();
    for (std::size_t i = 0; i < length;) {
        std::size_t width =
            IsCp932LeadByte(static_cast<unsigned char>(text[i])) && i + 1 < length ? 2 : 1;
        if (Cp932ToUtf8(text + i, width, one))
            out += one;
        else
            out += kReplacement;
        i += width;
    }
}

} // namespace

void ToTerminal(const char* cp932, std::size_t length, std::string& out) {
    if (!Cp932ToUtf8(cp932, length, out))
        ToTerminalByCharacter(cp932, length, out);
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
