#include "core/match/PieceComparer.h"

#include "core/keyword/KeyPiece.h"
#include "core/text/CharClass.h"

namespace {

bool IsMarkOf(uint16_t mark, KeyPieceMark kind) {
    return (mark & markKindMask) == (kind & markKindMask);
}

CompareResult Result(CompareOutcome outcome, int pos, int len) {
    CompareResult result;
    result.outcome = outcome;
    result.pos = pos;
    result.len = len;
    return result;
}

} // namespace

// The units are compared from the last one backwards. An any-string mark first takes no
// bytes; when a unit before it then fails, it takes one more byte and the units before it
// are tried again further back, so every way of spreading the text over the wildcard is
// tried. pos is the next byte to compare; the bytes after it up to end are taken.
CompareResult CPieceComparer::Compare(const CKeyPiece& piece, int end, int matched,
                                      bool checkStart) const {
    const unsigned char* buf = view_->buf;
    int pos = end - matched;
    int unit = piece.nUnits - 1;
    bool starActive = false;
    int starUnit = 0;
    int starNext = 0; // the byte the any-string takes next
    // The end of a hit stays where it is, so a word that does not end there rules it out.
    if (unit < 0 || (rules_.fWord && !EndsWord(end)))
        return Result(coMismatch, end, 0);
    for (;;) {
        int failedAt;
        if (unit < 0) {
            if (Completes(pos + 1, checkStart))
                return Result(coFound, pos + 1, end - pos);
            failedAt = pos + 1;
        } else {
            if (pos < 0)
                return Result(coRanOut, 0, end);
            Step step = CompareUnit(piece, unit, pos);
            switch (step.kind) {
            case stAccept:
                pos -= step.bytes;
                unit -= step.units;
                continue;
            case stSkip:
                pos -= step.bytes;
                continue;
            case stAnyString:
                starActive = true;
                starUnit = unit;
                starNext = pos;
                --unit;
                continue;
            case stRanOut:
                return Result(coRanOut, 0, end);
            case stNoMatch:
                break;
            }
            failedAt = pos;
        }
        if (!starActive)
            return Result(coMismatch, failedAt, end - failedAt);
        if (starNext < 0)
            return Result(coRanOut, 0, end);
        if (!rules_.fNoLineBreak && buf[starNext] == 0x0A)
            return Result(coMismatch, starNext, end - starNext); // a line feed ends any string
        pos = --starNext;
        unit = starUnit - 1;
    }
}

CPieceComparer::Step CPieceComparer::CompareUnit(const CKeyPiece& piece, int unit, int pos) const {
    const unsigned char* buf = view_->buf;
    uint16_t mark = piece.pMarks[unit];
    if (mark == markNewLine && buf[pos] == 0x0A)
        return {stAccept, pos > 0 && buf[pos - 1] == 0x0D ? 2 : 1};
    if (FormMatch match = MatchForms(piece, unit, pos); match.bytes != 0)
        return {stAccept, match.bytes, match.units};
    if (int bytes = IgnorableBytes(pos))
        return {stSkip, bytes};
    if (IsMarkOf(mark, markAnyString))
        return {stAnyString, 0};
    if (IsMarkOf(mark, markAnyChar)) {
        if (!rules_.fJapanese || !view_->IsTrailAt(pos))
            return {stAccept, 1};
        // A double-byte character is one character: its lead byte goes with it.
        return pos > 0 ? Step{stAccept, 2} : Step{stRanOut, 0};
    }
    return {stNoMatch, 0};
}

// The bytes and units taken when buf[pos] ends a form of the unit; no bytes when none fits.
CPieceComparer::FormMatch CPieceComparer::MatchForms(const CKeyPiece& piece, int unit,
                                                     int pos) const {
    unsigned int ch = view_->buf[pos];
    if (!rules_.fCharUnits) {
        unsigned int form = piece.FormRow(0)[unit];
        if (form != 0 && form == ch)
            return {1, 1};
        form = piece.FormRow(1)[unit];
        return {rules_.fNoCase && form != 0 && form == ch ? 1 : 0, 1};
    }
    for (int row = 0; row < 4; ++row) {
        unsigned int form = piece.FormRow(row)[unit];
        if (int bytes = form != 0 ? FormEndingAt(form, pos) : 0)
            return {bytes, 1};
    }
    return piece.HasFoldForms() ? MatchFoldForms(piece, unit, pos) : FormMatch{};
}

CPieceComparer::FormMatch CPieceComparer::MatchFoldForms(const CKeyPiece& piece, int unit,
                                                         int pos) const {
    for (const KeyFoldForm* f = piece.FoldFormsBegin(unit); f != piece.FoldFormsEnd(unit); ++f) {
        if (int bytes = FormEndingAt(f->form, pos))
            return {bytes, f->nUnits};
    }
    return {};
}

// The bytes of `form` when it ends at buf[pos], else 0.
int CPieceComparer::FormEndingAt(unsigned int form, int pos) const {
    if (form > 0xFF)
        return pos > 0 && form == PairEndingAt(pos) ? 2 : 0;
    return form == view_->buf[pos] ? 1 : 0;
}

int CPieceComparer::IgnorableBytes(int pos) const {
    uint8_t skip = rules_.skip[view_->buf[pos]];
    if (skip & MatchRules::skipByte)
        return 1;
    if ((skip & MatchRules::skipPairEnd) && pos > 0 && rules_.IsSkipPair(PairEndingAt(pos)))
        return 2;
    return 0;
}

uint16_t CPieceComparer::PairEndingAt(int pos) const {
    return static_cast<uint16_t>(view_->buf[pos - 1] | view_->buf[pos] << 8);
}

// A piece that has taken all its units is a hit when it starts on a character and, with
// word search, where a word begins.
bool CPieceComparer::Completes(int start, bool checkStart) const {
    if ((rules_.fJapanese || view_->wholeCharacters) && view_->IsTrailAt(start))
        return false;
    return !rules_.fWord || !checkStart || BeginsWord(start);
}

bool CPieceComparer::BeginsWord(int start) const {
    const unsigned char* buf = view_->buf;
    if (start == 0) {
        if (view_->documentStart)
            return true;
        if (view_->byteBefore < 0)
            return false;
        return !SameWordClass(buf[0], static_cast<unsigned char>(view_->byteBefore),
                              rules_.fJapanese);
    }
    // The second byte of a double-byte character stands for the whole character.
    unsigned char before = buf[start - 1];
    if (rules_.fJapanese && view_->IsTrailAt(start - 1))
        before = 0x80;
    return !SameWordClass(buf[start], before, rules_.fJapanese);
}

// The 0 byte after the data counts as a non-word byte.
bool CPieceComparer::EndsWord(int end) const {
    const unsigned char* buf = view_->buf;
    return !SameWordClass(buf[end + 1], buf[end], rules_.fJapanese);
}
