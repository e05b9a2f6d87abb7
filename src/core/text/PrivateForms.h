// CP932 forms of the program's own for the characters of a keyword that CP932 lacks (café,
// 😀, 简体, 한국어), so that such a keyword is a CP932 text like any other: the keyword
// compiler compiles it as it is, and documents in encodings that hold those characters
// (UTF-8, UTF-16, the JIS X 0212 part of EUC-JP and ISO-2022-JP) are converted into the same
// forms. A form is a lead byte followed by a byte that ends no Shift-JIS character (0x7F,
// 0xFD-0xFF), so no Shift-JIS text holds one and a Shift-JIS document never matches one. A
// character and its other case share a lead byte, their trail bytes a pair (0xFD with 0xFE,
// 0x7F with 0xFF), so the other case of a form needs no table. Wherever a text is kept
// (result list, tag files, histories) a form becomes the placeholder 〓.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The placeholder for a character without a CP932 form: the geta mark 〓.
constexpr unsigned int kPlaceholderCode = 0x81AC;

inline bool IsPrivateForm(unsigned char lead, unsigned char trail) {
    bool lead932 = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC);
    return lead932 && (trail == 0x7F || trail >= 0xFD);
}

inline bool IsPrivateFormCode(unsigned int code) {
    return code > 0xFF && code <= 0xFFFF &&
           IsPrivateForm(static_cast<unsigned char>(code >> 8), static_cast<unsigned char>(code));
}

// The form of the other case of the character of private form `code`.
inline unsigned int OtherCaseOfPrivateForm(unsigned int code) {
    switch (code & 0xFF) {
    case 0xFD:
        return code + 1;
    case 0xFE:
        return code - 1;
    case 0x7F:
        return code + 0x80;
    default:
        return code - 0x80;
    }
}

// Each private form of the CP932 text replaced by the placeholder, in place.
void PutPlaceholders(char* text, std::size_t length);
inline std::string WithPlaceholders(std::string text) {
    PutPlaceholders(text.data(), text.size());
    return text;
}

class CPrivateForms {
public:
    // Characters of a keyword, case partners not counted, that can take forms.
    static constexpr int kCapacity = 120;

    // Converts the UTF-8 text `utf8` into CP932 `cp932`, giving every character CP932 lacks a
    // form of its own (and its other case one beside it). The forms depend only on the text,
    // so every reader of one keyword assigns the same. False when the text is no UTF-8 or
    // holds more than kCapacity such characters.
    bool Assign(const std::string& utf8, std::string& cp932);

    bool Empty() const { return forms_.empty(); }
    // The private form of Unicode character `c`, 0 when it has none.
    unsigned int OfUnicode(char32_t c) const;
    // The private form of the JIS X 0212 character at `row` and `cell` (1 to 94), 0 when none.
    unsigned int OfJis0212(int row, int cell) const;

private:
    struct Form {
        char32_t character;
        uint16_t code;
        uint16_t jis0212; // row * 256 + cell, 0 when JIS X 0212 lacks the character
    };
    void Add(char32_t c, unsigned int code);

    std::vector<Form> forms_; // in order of the characters
};

// A typed UTF-8 keyword as CP932 `cp932` with the placeholder for the characters CP932 lacks,
// and `unicode` the typed keyword when it holds such characters (the matcher then compiles
// it with their private forms), else empty. False when the text is no UTF-8 or holds more
// than CPrivateForms::kCapacity such characters.
bool TypedKeywordToCp932(const std::string& utf8, std::string& cp932, std::string& unicode);
