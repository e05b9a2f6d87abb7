// Turns the text of a keyword piece into the units and forms the matcher compares.
#pragma once

#include <cstdint>

class CKeyPiece;

// What decides how a piece is compiled.
struct PieceRules {
    bool fExpr = false;       // wildcards and escapes are recognised
    bool fJapanese = false;   // Shift-JIS: a lead byte and the byte after it are one character
    bool fNoCase = false;     // add the other case as a form
    bool fNoWidth = false;    // one unit per character, with its full- and half-width forms
    bool fKana = false;       // hiragana, katakana and half-width katakana are one
    bool fCompat = false;     // a character and its compatibility form are one (① and 1)
    bool fVariants = false;   // the codes of one character are one
    bool fKanjiForms = false; // old and new forms of a kanji are one

    // One unit per character rather than per byte.
    bool CharUnits() const { return fNoWidth || fKana || fCompat || fVariants || fKanjiForms; }
    // First bytes of the any-character, any-string and prefix metacharacters (fExpr only).
    unsigned char chAnyChar = 0;
    unsigned char chAnyString = 0;
    unsigned char chPrefix = 0;
};

// Builds pMarks, pForms, nTextLen, nUnits, nTailLen and nLastWild from strText, after
// trimming leading and trailing wildcards from strText in expression mode. Throws
// std::bad_alloc when memory runs out.
void CompileKeyPiece(CKeyPiece& piece, const PieceRules& rules);

// A two-byte form as pForms stores it: the first byte in the low 8 bits, so that it equals
// the two text bytes read as one little-endian value. Single bytes stay as they are.
inline uint16_t StoredForm(unsigned int code) {
    if (code <= 0xFF)
        return static_cast<uint16_t>(code);
    return static_cast<uint16_t>((code & 0xFF) << 8 | (code >> 8 & 0xFF));
}
