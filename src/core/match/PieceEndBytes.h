// Which bytes can stand at the last few places of a match of one piece. The candidate
// filter tests these before it lets the comparison look at a place.
#pragma once

#include "core/match/ByteSet.h"

#include <cstdint>

class CKeyPiece;
struct MatchRules;

struct PieceEndBytes {
    static constexpr int kWindow = 12;

    // at[d]: the bytes that can stand d bytes before the last byte of a found piece, for d
    // below `known`; further back anything can stand (the part before the piece's tail, or
    // what precedes the match).
    ByteSet at[kWindow];
    int known = 0;

    // Whether some place could hold a match at all.
    bool Possible() const;
};

// Follows the comparison of the piece's tail backwards from its last unit, taking every
// form of every unit and every ignorable byte the comparison may step over. `canEnd`: the
// bytes a candidate's last byte may be (those with a shift of 0).
PieceEndBytes CollectEndBytes(const CKeyPiece& piece, const MatchRules& rules,
                              const ByteSet& canEnd);
