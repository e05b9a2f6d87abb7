// One literal text of a keyword, compiled for comparison. The keyword compiler creates the
// pieces of an expression with their text only; the matcher's CompilePiece fills in the
// compiled fields once per dive, and the scan then only reads them.
#pragma once

#include "core/text/CDString.h"

#include <cstdint>
#include <vector>

// Values of pMarks for units that are not plain characters. The high nibble tells the kind,
// the low byte keeps the character the mark was written with.
enum KeyPieceMark : uint16_t {
    markNone = 0,
    markNewLine = 0x300A,   // the escaped newline: a line feed, with or without CR before it
    markAnyString = 0x4000, // + the character: any string of zero or more characters
    markAnyChar = 0x5000,   // + the character: any one character
    markKindMask = 0xF000,
};

// A form that stands for one unit or for several units together, beside the rows of forms:
// another form of a kanji, another code of a character, or a character whose compatibility
// form the units spell (㌔ for キロ). It is listed with the last unit it stands for.
struct KeyFoldForm {
    uint16_t form;   // as the rows store forms
    uint16_t nUnits; // the units it stands for, ending at the unit it is listed with
};

class CKeyPiece {
public:
    CKeyPiece() = default;
    explicit CKeyPiece(const CDString& text) : strText(text) {}
    CKeyPiece(const CKeyPiece&) = delete;
    CKeyPiece& operator=(const CKeyPiece&) = delete;

    // The text as written, after the matcher's trimming of leading and trailing wildcards.
    CDString strText;

    // One entry per unit (text length + 1): 0 for a character, otherwise a KeyPieceMark.
    std::vector<uint16_t> pMarks;
    // The forms each unit may take: 2 rows (4 when widths are ignored) of nTextLen entries;
    // 0 means no form in that row.
    std::vector<uint16_t> pForms;

    // The fold forms of unit u are pFoldForms[pFoldStart[u]] up to pFoldStart[u + 1]; both
    // are empty when the piece has none.
    std::vector<uint32_t> pFoldStart;
    std::vector<KeyFoldForm> pFoldForms;

    // The row stride of pForms: the bytes of the text, or its units when compatibility
    // forms spell characters out into more units than the text has bytes.
    int nTextLen = 0;
    int nUnits = 0;     // units to compare
    int nTailLen = 0;   // bytes after the last wildcard unit (a wildcard counts one byte)
    int nLastWild = -1; // index of the last wildcard unit, -1 when there is none

    bool HasFoldForms() const { return !pFoldForms.empty(); }
    const KeyFoldForm* FoldFormsBegin(int unit) const {
        return pFoldForms.data() + (pFoldStart.empty() ? 0 : pFoldStart[unit]);
    }
    const KeyFoldForm* FoldFormsEnd(int unit) const {
        return pFoldForms.data() + (pFoldStart.empty() ? 0 : pFoldStart[unit + 1]);
    }
    // Entry j: the fewest bytes units j to the end can take (a wildcard counting one); entry
    // nUnits is 0.
    std::vector<int> ShortestFrom() const;

    uint16_t* FormRow(int row) { return pForms.data() + static_cast<std::size_t>(row) * nTextLen; }
    const uint16_t* FormRow(int row) const {
        return pForms.data() + static_cast<std::size_t>(row) * nTextLen;
    }
};
