#include "core/match/ShiftTable.h"

#include "core/keyword/KeyPiece.h"

#include <cstring>
#include <vector>

void CShiftTable::Fill(int value) {
    std::memset(shift, value & 0xFF, sizeof shift);
}

void CShiftTable::Lower(unsigned char byte, int value) {
    if (value < shift[byte])
        shift[byte] = static_cast<uint8_t>(value < 0 ? 0 : value);
}

int CShiftTable::AddPiece(const CKeyPiece& piece, int offset, bool charUnits, bool noCase) {
    int end = offset + piece.nTailLen;
    if (charUnits)
        AddCharUnits(piece, offset);
    else
        AddByteUnits(piece, end - 1, noCase);
    if (piece.nLastWild >= 0) {
        // The wildcard takes any byte right before the tail, so no byte may skip past it.
        for (int byte = 0; byte < 256; ++byte)
            Lower(static_cast<unsigned char>(byte), end);
    }
    return end;
}

// One unit per byte; `distance` is that of the tail's first byte.
void CShiftTable::AddByteUnits(const CKeyPiece& piece, int distance, bool noCase) {
    const uint16_t* row0 = piece.FormRow(0);
    const uint16_t* row1 = piece.FormRow(1);
    for (int unit = piece.nLastWild + 1; unit < piece.nUnits; ++unit, --distance) {
        Lower(static_cast<unsigned char>(row0[unit]), distance);
        if (noCase)
            Lower(static_cast<unsigned char>(row1[unit]), distance);
        if (piece.pMarks[unit] == markNewLine)
            Lower(0x0D, distance + 1); // the carriage return a line feed may bring along
    }
}

// One unit per character: the last byte of every form of a unit lies at least as far from
// the end as the fewest bytes the units after it can take.
void CShiftTable::AddCharUnits(const CKeyPiece& piece, int offset) {
    std::vector<int> shortest = piece.ShortestFrom();
    for (int unit = piece.nLastWild + 1; unit < piece.nUnits; ++unit) {
        int lastByte = offset + shortest[static_cast<std::size_t>(unit) + 1];
        for (int row = 0; row < 4; ++row) {
            if (piece.FormRow(row)[unit] != 0)
                LowerForm(piece.FormRow(row)[unit], lastByte);
        }
        for (const KeyFoldForm* f = piece.FoldFormsBegin(unit); f != piece.FoldFormsEnd(unit); ++f)
            LowerForm(f->form, lastByte);
        if (piece.pMarks[unit] == markNewLine)
            Lower(0x0D, lastByte + 1);
    }
}

void CShiftTable::LowerForm(uint16_t form, int lastByteDistance) {
    if (form > 0xFF) {
        Lower(static_cast<unsigned char>(form & 0xFF), lastByteDistance + 1);
        Lower(static_cast<unsigned char>(form >> 8), lastByteDistance);
    } else {
        Lower(static_cast<unsigned char>(form), lastByteDistance);
    }
}
