// One operand of a keyword expression: pieces that must follow each other in the text, with
// optional blocks, alternatives and exclusions. The outer expression drives its part of the
// piece walk and of the matching protocol.
#pragma once

#include "core/keyword/KeywordExpr.h"

#include <vector>

// What the matcher reports for the current piece.
enum PieceReport : int {
    prNotFound = 0,
    prFound = 1,  // length = the bytes of the candidate matched so far
    prRanOut = 2, // the comparison ran off the start of the buffer
};

class CInnerExpr : public CKeywordExpr {
public:
    explicit CInnerExpr(const CMetaCharSet* metaChars = nullptr) : CKeywordExpr(metaChars) {}

    // AND, OR, EXCLUDE and NOTX. A found exclusion makes the whole expression definitely
    // false: nResult becomes 0 and CMacroException carries that out of the evaluation.
    int Combine(char op, int a, int b) override;

    bool HasExclusion() const { return HasToken(opExclude); }
    // The piece of the current token, nullptr when the cursor is past the end.
    CKeyPiece* CurrentPiece() const;

    // Piece walk, from the last piece backwards. WalkFirst makes the last piece current;
    // WalkNext records `value` for the current piece, makes the previous one current and
    // hands back the value to start it from (the smallest over the alternatives that may
    // follow it). Both answer false past the first piece; WalkLength is then the operand's
    // minimum length.
    bool WalkFirst();
    bool WalkNext(int& value);
    int WalkLength() const { return walkValue; }

    // Matching protocol. NameLastPiece starts a new place: every piece undecided, the last
    // piece current. TakeReport records the outcome of the current piece (a PieceReport, as for
    // COuterExpr::ReportPiece) and answers true when a previous piece is named for the
    // matcher to try, `length` telling how much of the candidate the found part covers;
    // otherwise `value` is the operand's value at this place. When the operand turns out
    // false after a found alternative or optional piece, the ways not taken are tried before
    // the place is given up.
    void NameLastPiece();
    bool TakeReport(int kind, int& length, int& value);
    // Whether the last report completed an excluded part. That refutes a match of the operand
    // that ended just before the part's first byte; at this place the part only stands for
    // text that is not matched.
    bool Refuted() const { return refuted; }
    // The length of the candidate matched so far: that of the nearest found piece at or
    // after the current one.
    int MatchedLength() const { return FoundLengthFrom(nCursor); }

protected:
    int ParseSequence() override;
    int ParsePrimary() override;

private:
    struct CWalkFrame {
        int end;     // value at the block's end
        int best;    // smallest value among the finished alternatives
        bool single; // a block of one piece, which is optional
    };

    int ParseBlockInSequence(int r);
    [[noreturn]] void DefinitelyFalse();

    int PreviousPiece(int index, bool skipAlternatives) const;
    int EnclosingBlockStart(int index) const;
    int BlockEnd(int index) const;
    int BlockBorder(int index, int step) const;
    int FoundLengthFrom(int index) const;
    int FoundLengthAfter(int index) const;

    bool OpensChoice(int index) const;
    void ResumeChoice();
    int EvaluatePlace();
    bool ClearExcludedParts();

    bool WalkBackFrom(int index);
    void WalkOver(int index);

    std::vector<CWalkFrame> walkFrames;
    int walkValue = 0;

    // Found pieces at this place whose alternatives before them, or whose absence, have not
    // been tried yet; the nearest is last. Pieces are visited from the last one backwards, so
    // every token before such a piece was still undecided when it was found.
    std::vector<int> choices;
    bool refuted = false;
    bool excludedFound = false; // set while evaluating: an exclusion met a found part
};
