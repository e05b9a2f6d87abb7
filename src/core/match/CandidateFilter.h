// Finds the places of a block where a match may end, for the comparison to look at. The
// shift table alone steps from place to place; the filter tests many places at once for
// the bytes a match must have near its end and passes over the rest.
//
// Both lead to the same comparisons wherever a comparison can find anything:
// - the filter only passes over places where no piece that may end an operand can be
//   found; nothing happens at such a place (no report, no CheckCancel, no line), and what
//   the table would do there (a mismatch and a shift) cannot carry it past the filter's
//   next place when that is one the table surely lands on;
// - where the table's landing on the filter's next place depends on the way it got there
//   (a byte before the place whose shift leads past it, as happens when a match may also
//   end in an ignorable byte), the filter takes one step of the table instead. Every place
//   the scan resumes from is therefore one the table alone would also have resumed from.
//
// The table works alone when a place may change something without any piece being found
// there (an operand satisfied by an exclusion alone), and when the kernel has no byte it
// could test for some piece (every byte may stand near its end, or only sets of bytes too
// large for SSE2 to compare).
#pragma once

#include "core/match/FilterPlan.h"
#include "core/match/PieceEndBytes.h"

#include <vector>

class CKeyPiece;
class CShiftTable;
struct MatchRules;

enum FilterKernel : int {
    fkTableSkip, // the shift table alone
    fkSse2,      // 16 places at a time
    fkAvx2,      // 32 places at a time
};

// What the filter has found out about the block being scanned, kept by the scan from one
// call of Next to the next (start each block with a new one).
struct FilterCursor {
    int uncertain = -1; // a place the table may or may not land on; none before it passes
};

// The table-driven skip: the first place at or after `pos` where a match may end, or a value
// at or beyond `limit` when the block has none.
int NextByShiftTable(const CShiftTable& shift, const unsigned char* buf, int pos, int limit);

class CCandidateFilter {
public:
    // Sets the filter up for the prepared shift table and the pieces that may end an operand
    // (those compared first at every place). `usable`: false when other things than those
    // pieces decide what happens at a place; the shift table then works alone. Picks the
    // fastest kernel the processor runs.
    void Build(const CShiftTable& shift, const std::vector<const CKeyPiece*>& endPieces,
               const MatchRules& rules, bool usable);

    // Makes the filter work with `kernel`: false when the processor does not run it or the
    // keyword gives it nothing to test (the kernel then stays as it was).
    bool UseKernel(FilterKernel kernel);
    FilterKernel Kernel() const { return kernel_; }

    // The first place in [pos, limit) where a match may end, or a value at or beyond limit.
    int Next(const unsigned char* buf, int pos, int limit, FilterCursor& cursor) const;

private:
    bool PlanFor(FilterKernel kernel, FilterPlan& plan) const;
    bool TableReaches(const unsigned char* buf, int place) const;

    const CShiftTable* shift_ = nullptr;
    int longestShift_ = 0;
    std::vector<PieceEndBytes> ends_; // one per piece that may end an operand
    FilterPlan plan_;
    FilterKernel kernel_ = fkTableSkip;
};
