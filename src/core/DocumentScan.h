// Searching one document, block by block: the skip over places that cannot end a match,
// the comparison at the places that can, and the reports to the result list.
#pragma once

#include <algorithm>
#include <cstdint>

#include "core/BlockReader.h"
#include "core/PieceComparer.h"
#include "core/ScanTarget.h"
#include "core/ShiftTable.h"

class CKeyPiece;
class COuterExpr;

// The first place at or after `pos` where a match may end, or a value at or beyond `limit`
// when the block has none. Any filter that never passes over a byte with a shift of 0 may
// take this one's place without changing what is found.
inline int NextCandidate(const CShiftTable& shift, const unsigned char* buf, int pos, int limit)
{
    const uint8_t* table = shift.Data();
    while (pos < limit) {
        unsigned int step = table[buf[pos]];
        if (step == 0)
            return pos;
        pos += static_cast<int>(step);
    }
    return pos;
}

// Where to look next after the comparison at candidate end `end` came out as `result`.
inline int NextPlaceAfter(const CompareResult& result, int end, const CShiftTable& shift, const unsigned char* buf)
{
    if (result.outcome != coMismatch)
        return end + 1;
    int step = std::max(static_cast<int>(shift[buf[result.pos]]), result.len + 1);
    return result.pos + step;
}

// Plain mode: every hit is shown at once, the file entry with the first one.
int SearchPlainDocument(IScanTarget& target, const CKeyPiece& piece, const CShiftTable& shift, const MatchRules& rules);

// Expression mode: the file and its lines are held back until the end of the document
// shows whether the expression is satisfied.
int SearchExpressionDocument(IScanTarget& target, COuterExpr& expr, const CShiftTable& shift, const MatchRules& rules);
