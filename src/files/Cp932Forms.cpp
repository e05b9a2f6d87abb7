#include "files/Cp932Forms.h"

#include <iconv.h>
#include <stdexcept>
#include <string>

namespace {

// One character at a time through an iconv converter; 0 when it has no form on the other
// side.
class CharConverter {
public:
    CharConverter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("no converter from ") + from + " to " + to);
    }
    ~CharConverter() { iconv_close(cd_); }
    CharConverter(const CharConverter&) = delete;
    CharConverter& operator=(const CharConverter&) = delete;

    // `length` bytes of `in` into at most 4 bytes of `out`; the number of bytes written, 0
    // when the character has no form. The state is reset only after a failure, the one
    // time a character may leave some behind.
    std::size_t Convert(const char* in, std::size_t length, unsigned char* out) {
        char* source = const_cast<char*>(in);
        char* dest = reinterpret_cast<char*>(out);
        std::size_t outLeft = 4;
        if (iconv(cd_, &source, &length, &dest, &outLeft) == static_cast<std::size_t>(-1) ||
            length != 0) {
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
            return 0;
        }
        return 4 - outLeft;
    }

private:
    iconv_t cd_;
};

bool IsCp932Lead(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The CP932 forms of `characters` through one converter, as many at a time as have one: the
// converter stops at a character without a form, which keeps the placeholder. CP932 keeps no
// state, so nothing is left behind to reset. The forms are told apart by their first bytes.
void ConvertToCp932(const std::vector<char32_t>& characters, std::vector<uint16_t>& forms) {
    iconv_t cd = iconv_open("CP932", "WCHAR_T");
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("no converter from WCHAR_T to CP932");
    std::vector<wchar_t> wide(characters.begin(), characters.end());
    std::vector<unsigned char> out(characters.size() * 2);
    std::size_t next = 0;
    while (next < wide.size()) {
        char* source = reinterpret_cast<char*>(wide.data() + next);
        std::size_t inLeft = (wide.size() - next) * sizeof(wchar_t);
        char* dest = reinterpret_cast<char*>(out.data());
        std::size_t outLeft = out.size();
        bool stopped = iconv(cd, &source, &inLeft, &dest, &outLeft) == static_cast<std::size_t>(-1);
        std::size_t done = wide.size() - next - inLeft / sizeof(wchar_t);
        const unsigned char* form = out.data();
        for (std::size_t i = next; i < next + done; ++i) {
            bool pair = IsCp932Lead(form[0]);
            forms[characters[i]] = static_cast<uint16_t>(pair ? form[0] << 8 | form[1] : form[0]);
            form += pair ? 2 : 1;
        }
        next += done + (stopped ? 1 : 0);
    }
    iconv_close(cd);
}

// The Shift-JIS code of the JIS X 0208 character at `row` and `cell`.
unsigned int ShiftJisOfJis(int row, int cell) {
    unsigned int lead = static_cast<unsigned int>((row + 1) / 2 + (row <= 62 ? 0x80 : 0xC0));
    unsigned int trail =
        static_cast<unsigned int>(row % 2 == 0 ? cell + 0x9E : cell + (cell <= 63 ? 0x3F : 0x40));
    return lead << 8 | trail;
}

// The Unicode character of CP932 code `code` (a double byte as lead * 256 + trail), past the
// basic plane when it has none.
char32_t UnicodeOf(CharConverter& toUnicode, unsigned int code) {
    const char in[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    bool pair = code > 0xFF;
    unsigned char out[4];
    if (toUnicode.Convert(pair ? in : in + 1, pair ? 2 : 1, out) != 4)
        return 0x110000;
    return out[0] | out[1] << 8 | out[2] << 16 | static_cast<char32_t>(out[3]) << 24;
}

// The Unicode character of every CP932 code (a double byte as lead * 256 + trail), past the
// basic plane for the codes without one.
std::vector<char32_t> UnicodeOfCodes() {
    std::vector<char32_t> unicode(0x10000, 0x110000);
    CharConverter toUnicode("UTF-32LE", "CP932");
    for (unsigned int byte = 0; byte < 0x100; ++byte)
        unicode[byte] = UnicodeOf(toUnicode, byte);
    for (unsigned int lead = 0x81; lead <= 0xFC; ++lead) {
        if (lead >= 0xA0 && lead < 0xE0)
            continue;
        for (unsigned int trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail != 0x7F)
                unicode[lead << 8 | trail] = UnicodeOf(toUnicode, lead << 8 | trail);
        }
    }
    return unicode;
}

} // namespace

const CCp932Forms& CCp932Forms::Get() {
    static const CCp932Forms forms;
    return forms;
}

CCp932Forms::CCp932Forms() : fromUnicode_(0x10000, kPlaceholderCode), fromJis_(94 * 94, 0) {
    const std::vector<char32_t> unicodeOfCodes = UnicodeOfCodes();
    // Only the characters of the 256-character pages that hold the character of some code are
    // asked for a form: the few that CP932 takes in one way only (such as U+00A5 and U+301C)
    // stand among characters of its own, and asking the platform's converter about the tens
    // of thousands without a form would take most of the time.
    std::vector<bool> pages(0x100, false);
    std::vector<bool> images(0x10000, false);
    for (char32_t c : unicodeOfCodes) {
        if (c < 0x10000) {
            pages[c >> 8] = true;
            images[c] = true;
        }
    }
    // Nor are the unified ideographs CP932 does not hold: no code's character, and no other
    // ideograph's form either (most of the block, and most of what the converter refuses).
    auto asks = [&](char32_t c) {
        bool ideograph = c >= 0x4E00 && c <= 0x9FFF;
        return pages[c >> 8] && (images[c] || !ideograph);
    };
    fromUnicode_[0] = 0;
    // From wide characters, which the platform's converter takes in one step where UTF-32
    // takes two.
    static_assert(sizeof(wchar_t) == 4, "wide characters hold Unicode characters");
    std::vector<char32_t> asked;
    for (char32_t c = 1; c < 0x10000; ++c) {
        if ((c < 0xD800 || c > 0xDFFF) && asks(c))
            asked.push_back(c);
    }
    ConvertToCp932(asked, fromUnicode_);

    for (int row = 1; row <= 94; ++row) {
        for (int cell = 1; cell <= 94; ++cell) {
            char32_t c = unicodeOfCodes[ShiftJisOfJis(row, cell)];
            if (c < fromUnicode_.size())
                fromJis_[static_cast<std::size_t>((row - 1) * 94 + (cell - 1))] = fromUnicode_[c];
        }
    }
}

char32_t CCp932Forms::SoleSourceOf(unsigned int code) const {
    if (code == kPlaceholderCode)
        return 0;
    char32_t source = 0;
    int sources = 0;
    for (char32_t c = 1; c < fromUnicode_.size(); ++c) {
        if (fromUnicode_[c] == code) {
            source = c;
            ++sources;
        }
    }
    return sources == 1 ? source : 0;
}
