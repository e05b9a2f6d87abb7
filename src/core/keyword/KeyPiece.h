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

    int nTextLen = 0;   // bytes of the text; the row stride of pForms
    int nUnits = 0;     // units to compare
    int nTailLen = 0;   // bytes after the last wildcard unit (a wildcard counts one byte)
    int nLastWild = -1; // index of the last wildcard unit, -1 when there is none

    uint16_t* FormRow(int row) { return pForms.data() + static_cast<std::size_t>(row) * nTextLen; }
    const uint16_t* FormRow(int row) const {
        return pForms.data() + static_cast<std::size_t>(row) * nTextLen;
    }
};
