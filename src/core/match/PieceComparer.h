// Compares one compiled piece with the text, backwards from where it should end.
#pragma once

#include "core/match/BlockView.h"
#include "core/match/MatchRules.h"

class CKeyPiece;

enum CompareOutcome : int {
    coFound,
    coMismatch,
    coRanOut, // the comparison reached the start of the buffer
};

struct CompareResult {
    CompareOutcome outcome = coMismatch;
    int pos = 0; // found: the piece's first byte; mismatch: the byte that did not fit
    int len = 0; // bytes after pos up to the candidate's last byte (found: pos included)
};

class CPieceComparer {
public:
    explicit CPieceComparer(const MatchRules& rules) : rules_(rules) {}

    void SetView(const CBlockView& view) { view_ = &view; }

    // Compares `piece` so that it ends `matched` bytes before `end`, the last byte of the
    // candidate. `checkStart`: with word search, the piece's first byte must begin a word.
    CompareResult Compare(const CKeyPiece& piece, int end, int matched, bool checkStart) const;

private:
    enum StepKind { stAccept, stSkip, stAnyString, stNoMatch, stRanOut };
    struct Step {
        StepKind kind;
        int bytes;     // consumed by stAccept and stSkip
        int units = 1; // taken by stAccept
    };
    struct FormMatch {
        int bytes = 0; // 0: no form fits
        int units = 1;
    };

    Step CompareUnit(const CKeyPiece& piece, int unit, int pos) const;
    FormMatch MatchForms(const CKeyPiece& piece, int unit, int pos) const;
    FormMatch MatchFoldForms(const CKeyPiece& piece, int unit, int pos) const;
    int FormEndingAt(unsigned int form, int pos) const;
    int IgnorableBytes(int pos) const;
    bool Completes(int start, bool checkStart) const;
    bool BeginsWord(int start) const;
    bool EndsWord(int end) const;
    uint16_t PairEndingAt(int pos) const;

    const MatchRules& rules_;
    const CBlockView* view_ = nullptr;
};
