/*
 * Computes minimum match lengths for a compiled piece, working from its last unit to its first so
 * that each step builds on finished tails.
 */
#include "core/keyword/KeyPiece.h"

#include <algorithm>

namespace {

int FormLength(uint16_t form) {
    return form > 0xFF ? 2 : 1;
}

} // namespace

std::vector<int> CKeyPiece::ShortestFrom() const {
    std::vector<int> shortest(static_cast<std::size_t>(nUnits) + 1, 0);
    auto from = [&shortest](int unit) -> int& { return shortest[static_cast<std::size_t>(unit)]; };
    // An empty text has no stride to divide by, so it counts as no rows.
    int rows = nTextLen > 0 ? static_cast<int>(pForms.size()) / nTextLen : 0;
    for (int unit = nUnits - 1; unit >= 0; --unit) {
        uint16_t mark = pMarks[static_cast<std::size_t>(unit)];
        // Wildcards count one byte; a newline mark takes the length of its row 0 form.
        int own = mark != markNone && mark != markNewLine ? 1 : FormLength(FormRow(0)[unit]);
        for (int row = 1; row < rows && mark == markNone; ++row) {
            if (FormRow(row)[unit] != 0)
                own = std::min(own, FormLength(FormRow(row)[unit]));
        }
        from(unit) = own + from(unit + 1);
        // A fold form listed with unit `last` begins nUnits - 1 units before it.
        for (int last = unit; last < nUnits; ++last) {
            for (const KeyFoldForm* f = FoldFormsBegin(last); f != FoldFormsEnd(last); ++f) {
                // With two-byte units, a two-byte form over units 0 and 1 lowers from(0) from 4 +
                // from(2) to 2 + from(2).
                if (last - f->nUnits + 1 == unit)
                    from(unit) = std::min(from(unit), FormLength(f->form) + from(last + 1));
            }
        }
    }
    return shortest;
}
