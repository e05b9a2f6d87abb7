/*
 * Turns a UTF-8 keyword into CP932, giving the characters that CP932 lacks two-byte forms of its
 * own. Assign walks the text character by character and records new forms in forms_, which Add
 * keeps sorted by character so that OfUnicode can search it by halves. TypedKeywordToCp932 tries
 * the plain conversion first; when that fails it runs Assign, replaces the forms by placeholders
 * and hands back the UTF-8 text, from which the same forms can be assigned again.
 */
#include "core/text/PrivateForms.h"

#include "core/text/Utf8Text.h"
#include "platform/Cp932.h"

#include <algorithm>
#include <iconv.h>
#include <locale.h>
#include <wctype.h>

namespace {

// The character of the UTF-8 sequence at `p` and its length; length 0 when it is broken.
struct Decoded {
    char32_t c;
    int length;
};

Decoded DecodeUtf8(const unsigned char* p, const unsigned char* end) {
    unsigned char lead = *p;
    if (lead < 0x80)
        return {lead, 1};
    int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // 0x80-0xBF are continuation bytes, 0xC0 and 0xC1 could only begin overlong sequences, and
    // leads above 0xF4 lie beyond U+10FFFF. The length test comes before the loop so that it does
    // not read past `end`.
    if (lead < 0xC2 || lead > 0xF4 || end - p < length)
        return {0, 0};
    // Keeps the payload bits of the lead: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    char32_t c = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return {0, 0};
        c = c << 6 | (p[i] & 0x3F);
    }
    static const char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses overlong sequences, such as E0 80 80, which decodes to 0 where three bytes need at
    // least 0x800, and surrogates.
    if (c < kLeast[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return {0, 0};
    return {c, length};
}

std::string Utf8Of(char32_t c) {
    std::string out;
    AppendUtf8(c, out);
    return out;
}

bool HasCp932Form(char32_t c) {
    std::string cp932;
    return Utf8ToCp932(Utf8Of(c), cp932);
}

// The other case of `c` that CP932 lacks too, 0 when it has none. Unicode's case mappings
// come from the C.UTF-8 locale of the C library.
char32_t OtherCase(char32_t c) {
    // Created once and kept for the whole run; a failure is kept too, and characters then get no
    // case partner.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    if (unicode == locale_t{})
        return 0;
    auto wide = static_cast<wint_t>(c);
    wint_t other = towupper_l(wide, unicode);
    if (other == wide)
        other = towlower_l(wide, unicode);
    // A partner with a CP932 code needs no form: ſ has the upper case S, so the result is 0.
    if (other == wide || HasCp932Form(other))
        return 0;
    return other;
}

// JIS X 0212 code of `c` as row * 256 + cell, 0 when that set lacks it: what EUC-JP writes
// after its byte 0x8F.
uint16_t Jis0212Of(char32_t c) {
    iconv_t cd = iconv_open("EUC-JP", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return 0;
    std::string utf8 = Utf8Of(c);
    char* in = utf8.data();
    std::size_t inLeft = utf8.size();
    unsigned char out[8];
    char* dest = reinterpret_cast<char*>(out);
    std::size_t outLeft = sizeof out;
    bool done = iconv(cd, &in, &inLeft, &dest, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(cd);
    // Three bytes beginning with 0x8F mark JIS X 0212; shorter results belong to the other EUC-JP
    // sets. For é the bytes 8F AB B1 give row 11, cell 17, so 0x0B11.
    if (!done || sizeof out - outLeft != 3 || out[0] != 0x8F)
        return 0;
    return static_cast<uint16_t>((out[1] - 0xA0) << 8 | (out[2] - 0xA0));
}

// Lead byte number `n` (0 to 59) of CP932.
unsigned int LeadByte(int n) {
    // 31 leads run from 0x81 to 0x9F and 29 from 0xE0 to 0xFC. With two classes to a lead these 60
    // give the 120 of kCapacity.
    return static_cast<unsigned int>(n < 31 ? 0x81 + n : 0xE0 + (n - 31));
}

} // namespace

void PutPlaceholders(char* text, std::size_t length) {
    for (std::size_t i = 0; i + 1 < length; ++i) {
        auto lead = static_cast<unsigned char>(text[i]);
        if (!IsCp932LeadByte(lead))
            continue;
        if (IsPrivateForm(lead, static_cast<unsigned char>(text[i + 1]))) {
            text[i] = static_cast<char>(kPlaceholderCode >> 8);
            text[i + 1] = static_cast<char>(kPlaceholderCode & 0xFF);
        }
        // Steps over the trail byte, whose value may itself look like a lead byte and would shift
        // the pairing.
        ++i;
    }
}

bool CPrivateForms::Assign(const std::string& utf8, std::string& cp932) {
    forms_.clear();
    cp932.clear();
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const unsigned char* end = p + utf8.size();
    int classes = 0;
    while (p < end) {
        Decoded d = DecodeUtf8(p, end);
        if (d.length == 0)
            return false;
        std::string form;
        if (!Utf8ToCp932(reinterpret_cast<const char*>(p), static_cast<std::size_t>(d.length),
                         form)) {
            // A repeated character, or the other case of an earlier one, finds its form here and
            // takes no new class.
            unsigned int code = OfUnicode(d.c);
            if (code == 0) {
                if (classes == kCapacity)
                    return false;
                // Two classes to a lead byte: trail bytes 0xFD and 0xFE, then 0x7F and 0xFF.
                code = LeadByte(classes / 2) << 8 | (classes % 2 == 0 ? 0xFD : 0x7F);
                ++classes;
                // The first class takes 0x81FD with 0x81FE for its other case, the second 0x817F
                // with 0x81FF, the third 0x82FD.
                Add(d.c, code);
                if (char32_t other = OtherCase(d.c))
                    Add(other, OtherCaseOfPrivateForm(code));
            }
            form = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
        }
        cp932 += form;
        p += d.length;
    }
    return true;
}

void CPrivateForms::Add(char32_t c, unsigned int code) {
    Form form{c, static_cast<uint16_t>(code), Jis0212Of(c)};
    forms_.insert(std::upper_bound(forms_.begin(), forms_.end(), c,
                                   [](char32_t key, const Form& f) { return key < f.character; }),
                  form);
}

unsigned int CPrivateForms::OfUnicode(char32_t c) const {
    auto found = std::lower_bound(forms_.begin(), forms_.end(), c,
                                  [](const Form& f, char32_t key) { return f.character < key; });
    return found != forms_.end() && found->character == c ? found->code : 0;
}

unsigned int CPrivateForms::OfJis0212(int row, int cell) const {
    auto code = static_cast<uint16_t>(row << 8 | cell);
    // A linear search, since forms_ is ordered by character and not by this code. Rows and cells
    // start at 1, so a stored 0 cannot match.
    for (const Form& form : forms_) {
        if (form.jis0212 == code)
            return form.code;
    }
    return 0;
}

bool TypedKeywordToCp932(const std::string& utf8, std::string& cp932, std::string& unicode) {
    unicode.clear();
    if (Utf8ToCp932(utf8, cp932))
        return true;
    CPrivateForms forms;
    if (!forms.Assign(utf8, cp932))
        return false;
    PutPlaceholders(cp932.data(), cp932.size());
    unicode = utf8;
    return true;
}
