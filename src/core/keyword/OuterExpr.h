// The keyword expression of a dive: keywords combined with AND, OR, exclusive OR, NOT and
// parentheses. The application keeps one for the whole run; CompileKeyword replaces its
// contents, the matcher walks its pieces once per dive and reports what it finds in each
// document through the matching protocol.
#pragma once

#include "core/keyword/InnerExpr.h"

class IKeywordLookup;

// What ReportPiece asks the matcher to do next.
enum ReportAnswer : int {
    raPreviousPiece = 0,   // try the named piece so that it ends before the part found
    raPreviousOperand = 1, // try the last piece of the previous operand at the same place
    raAllTried = 2,        // every operand was tried here: NextOperandPiece and move on
    raNoHit = 3,           // the document cannot be a hit
};

class COuterExpr : public CKeywordExpr {
public:
    COuterExpr() = default;

    // Compiles `keyword` into this expression: 1 when acceptable; otherwise 0, and
    // RefusalMessage() names the message that says why. The compiler shows nothing itself.
    int CompileKeyword(const CDString& keyword, const CMetaCharSet& metaChars,
                       const IKeywordLookup& store);
    // After a refusal: message 613 (syntax), 614 (never hits), 615 (always hits) or 656
    // (references); 0 after an accepted keyword.
    int RefusalMessage() const { return nRefusal; }
    // After message 613: the byte offset, in the keyword with its references expanded, of
    // the word that could not be read; the keyword's length when the words read but do not
    // make an expression (a parenthesis left open, an operator without operand).
    int SyntaxErrorAt() const { return nSyntaxErrorAt; }

    // AND, OR, exclusive OR and NOT.
    int Combine(char op, int a, int b) override;

    // Piece walk for the matcher's preparation, from the last piece of the last operand
    // backwards. Start with value 0; pass each piece's value (the value handed back for it
    // plus what it adds, e.g. its tail length) to NextPiece, which hands back the value for
    // the next piece visited, 0 again at each operand's last piece. Both answer false when
    // the walk has ended. The operands' minimum lengths are recorded on the way.
    bool FirstPiece(CKeyPiece*& piece);
    bool NextPiece(CKeyPiece*& piece, int& value);
    // The smallest positive minimum operand length, 4095 when there is none.
    int MinLength() const;

    // Matching protocol. ResetValues starts a document: every operand of both levels
    // undecided and unseen, and the last piece of the last operand named.
    void ResetValues();
    // The piece named for the matcher to try, nullptr when nothing is compiled.
    CKeyPiece* CurrentPiece() const;
    // Token index of the operand the named piece belongs to.
    int CurrentOperand() const { return nCursor; }
    // Records the outcome of the named piece (a PieceReport; `length` in: the bytes matched
    // so far for a found piece) and answers a ReportAnswer. For raPreviousPiece, `length`
    // out is how much of the candidate the part already found covers; otherwise it is 0.
    // `operandValue` is the operand's value at this place, `exprValue` the expression's.
    int ReportPiece(int kind, int& length, int& operandValue, int& exprValue);
    // Whether the last report completed an excluded part of the current operand, refuting
    // a place where that operand was seen satisfied just before the part's first byte.
    bool Refuted() const { return refuted; }
    // The next place: the last piece of the last operand is named again.
    void NextOperandPiece();
    // Withdraws one deferred "seen" mark of an operand with an exclusion: 1 when there was
    // one, else 0. Every place where the operand was seen counts once, so one refuted place
    // leaves the others standing.
    int UnmarkFound(int operand);
    // At the end of the document every undecided operand becomes true when it was seen,
    // else false; Evaluate then decides the document.
    void FinishDocument();

protected:
    int ParseSequence() override;
    int ParsePrimary() override;

private:
    int CompileStatus(const CDString& keyword, const CMetaCharSet& metaChars,
                      const IKeywordLookup& store);
    int WordOperatorRole(const CDString& word) const;
    CInnerExpr* Inner(int operand) const;
    bool StartOperandWalk(int operand, CKeyPiece*& piece);
    void NameOperand(int operand);
    void MarkOperandFound(int length);

    std::vector<int> seenPlaces; // per token: the places an operand was seen and not refuted
    bool refuted = false;
    int nSyntaxErrorAt = -1;
    int nRefusal = 0;
};
