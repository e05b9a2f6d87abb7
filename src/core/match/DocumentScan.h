// Searching one document, block by block: the skip over places that cannot end a match,
// the comparison at the places that can, and the reports to the result list.
#pragma once

#include "core/match/BlockReader.h"
#include "core/match/CandidateFilter.h"
#include "core/match/PieceComparer.h"
#include "core/match/ScanTarget.h"
#include "core/match/ShiftTable.h"

#include <algorithm>
#include <cstdint>
#include <vector>

class CKeyPiece;
class COuterExpr;

// Where to look next after the comparison at candidate end `end` came out as `result`.
inline int NextPlaceAfter(const CompareResult& result, int end, const CShiftTable& shift,
                          const unsigned char* buf) {
    if (result.outcome != coMismatch)
        return end + 1;
    int step = std::max(static_cast<int>(shift[buf[result.pos]]), result.len + 1);
    return result.pos + step;
}

// Plain mode: every hit is shown at once, the file entry with the first one.
int SearchPlainDocument(IScanTarget& target, const CKeyPiece& piece, const CCandidateFilter& filter,
                        const CShiftTable& shift, const MatchRules& rules);

// A place where an operand with an exclusion was satisfied, which what follows it may
// still refute.
struct HeldPlace {
    int64_t follower; // file offset just after the match
    int64_t hitPos;   // file offset of the line recorded for it
    int operand;
};
using HeldPlaces = std::vector<HeldPlace>;

// Expression mode: the file and its lines are held back until the end of the document
// shows whether the expression is satisfied. `held` is the matcher's storage for the
// places still open to refutation, kept from document to document.
int SearchExpressionDocument(IScanTarget& target, COuterExpr& expr, HeldPlaces& held,
                             const CCandidateFilter& filter, const CShiftTable& shift,
                             const MatchRules& rules);
