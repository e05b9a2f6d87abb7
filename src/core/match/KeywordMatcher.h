// The matcher of keywords and keyword expressions. In plain mode the keyword is one literal
// text; in expression mode it is the compiled keyword expression, whose pieces the matcher
// finds and whose operands the expression combines.
#pragma once

#include "core/keyword/PieceCompiler.h"
#include "core/match/CandidateFilter.h"
#include "core/match/DocumentScan.h"
#include "core/match/MatchRules.h"
#include "core/match/Matcher.h"
#include "core/match/ShiftTable.h"

#include <vector>

class CKeywordMatcher : public CMatcher {
public:
    CKeywordMatcher() = default;

    int Prepare(const MatcherSetup& setup) override;
    int CompilePiece(CKeyPiece& piece) override;
    int SearchDocument(IScanTarget& target) override;

    // What Prepare decided.
    bool IsExpressionMode() const { return fExpr != 0; }
    const MatchRules& Rules() const { return rules; }
    const CShiftTable& Shift() const { return shift; }
    const CKeyPiece* PlainPiece() const { return pPiece.get(); }
    // The finder of candidate places; tests and benchmarks choose its kernel.
    CCandidateFilter& Filter() { return filter; }

private:
    void TakeOptions(const MatcherSetup& setup);
    bool PrepareExpression();
    bool PreparePlain(const CDString& text);
    bool KeywordHasMetaChars() const;
    void FillExpressionShift();
    void AdjustShift();
    void CollectSkipBytes();
    void BuildFilter();
    bool PlacesDecidedByEndPieces();
    PieceRules CurrentPieceRules() const;

    CDString strKeyword;
    SearchMethod method;                      // the decoded current search method
    const CMetaCharSet* pMetaChars = nullptr; // expression mode only
    COuterExpr* pExpr = nullptr;              // borrowed
    int fExpr = 0;
    MatchRules rules; // the comparison options of the method
    CShiftTable shift;
    std::vector<const CKeyPiece*> endPieces; // pieces that may end an operand
    CCandidateFilter filter;
    HeldPlaces heldPlaces;
};
