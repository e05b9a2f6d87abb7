// The skip table of the scan: for every byte value, the smallest distance, counted back
// from the end of an operand, at which that byte can occur in a match (0: the byte can end
// one). A byte that sits at distance d from the end of the current place therefore lets
// the scan move on by d without missing a match.
#pragma once

#include <cstdint>

class CKeyPiece;

class CShiftTable {
public:
    // Every entry becomes the low 8 bits of `value`.
    void Fill(int value);
    // The entry becomes the low 8 bits of `value`.
    void Set(unsigned char byte, int value) { shift[byte] = static_cast<uint8_t>(value & 0xFF); }
    // The entry becomes the smaller of itself and `value`.
    void Lower(unsigned char byte, int value);

    // Enters the part of `piece` after its last wildcard, the piece ending `offset` bytes
    // before the end of its operand. Answers the offset for the piece before it.
    // `charUnits`: the piece has a unit per character (PieceRules::CharUnits).
    int AddPiece(const CKeyPiece& piece, int offset, bool charUnits, bool noCase);

    unsigned int operator[](unsigned char byte) const { return shift[byte]; }
    const uint8_t* Data() const { return shift; }

private:
    void AddByteUnits(const CKeyPiece& piece, int distance, bool noCase);
    void AddCharUnits(const CKeyPiece& piece, int offset);
    void LowerForm(uint16_t form, int lastByteDistance);

    uint8_t shift[256] = {};
};
