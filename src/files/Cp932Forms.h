// The CP932 forms of the characters of other encodings: of each Unicode character of the
// basic plane, and of each JIS X 0208 code (the double-byte characters of EUC-JP and
// ISO-2022-JP). The forms are the ones the program's own conversion from UTF-8 gives (the
// one that turns typed keywords into CP932), so a keyword finds its characters in a
// converted document exactly as in a Shift-JIS one; a JIS code takes the form of the
// Unicode character its Shift-JIS code stands for, so that the few characters CP932 holds
// twice (NEC and IBM extensions) come out as one code.
#pragma once

#include "core/text/PrivateForms.h"

#include <cstdint>
#include <vector>

// Written for a character that has no CP932 form (kPlaceholderCode): the geta mark 〓, the
// mark Japanese typesetting puts where a character is missing. It is a double-byte
// character, so it ends no word and joins no neighbour into another character, and no
// width, case or spacing rule of the matcher makes anything else match it.

class CCp932Forms {
public:
    // Built from the platform's converter at first use, then shared (about 10 ms once per
    // process, and only when a document in another encoding is read).
    static const CCp932Forms& Get();

    // The CP932 code of Unicode character `c` (a single byte below 0x100, a double byte as
    // lead * 256 + trail; U+0000 is 0); kPlaceholderCode for surrogates, characters beyond
    // the basic plane and those without a form.
    unsigned int OfUnicode(char32_t c) const {
        return c < fromUnicode_.size() ? fromUnicode_[c] : kPlaceholderCode;
    }
    // The forms of the basic plane, indexed by the character, for a loop that keeps the
    // table in a register.
    const uint16_t* BasicPlane() const { return fromUnicode_.data(); }
    // The one Unicode character whose form is `code`, 0 when none or several are (the
    // placeholder stands for many). Looks through the whole table.
    char32_t SoleSourceOf(unsigned int code) const;
    // The CP932 code of the JIS X 0208 character at `row` and `cell` (1 to 94 each).
    unsigned int OfJis(int row, int cell) const {
        unsigned int code = fromJis_[static_cast<std::size_t>((row - 1) * 94 + (cell - 1))];
        return code != 0 ? code : kPlaceholderCode;
    }

private:
    CCp932Forms();

    std::vector<uint16_t> fromUnicode_; // the placeholder for characters without form
    std::vector<uint16_t> fromJis_;     // 94 x 94, 0: no form
};
