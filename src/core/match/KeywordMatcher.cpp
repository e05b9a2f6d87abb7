#include "core/match/KeywordMatcher.h"

#include "core/keyword/MetaCharSet.h"
#include "core/keyword/OuterExpr.h"
#include "core/match/DocumentScan.h"
#include "core/text/CharClass.h"
#include "platform/Cp932.h"

#include <cstring>
#include <new>

namespace {

const CMetaCharSet& StandardMetaChars() {
    static const CMetaCharSet standard;
    return standard;
}

unsigned char FirstByte(const CDString& text) {
    return static_cast<unsigned char>(text.c_str()[0]);
}

// Calls `take` for every character of `text`: a double-byte character (Shift-JIS mode) as
// its code lead * 256 + trail, any other byte as itself.
template <typename Take> void ForEachChar(const CDString& text, bool japanese, Take take) {
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text.c_str());
    int length = text.GetLength();
    for (int i = 0; i < length; ++i) {
        if (japanese && IsCp932LeadByte(bytes[i]) && i + 1 < length) {
            take(static_cast<unsigned int>(bytes[i] << 8 | bytes[i + 1]));
            ++i;
        } else {
            take(static_cast<unsigned int>(bytes[i]));
        }
    }
}

} // namespace

int CKeywordMatcher::Prepare(const MatcherSetup& setup) {
    try {
        TakeOptions(setup);
        pPiece.reset();
        endPieces.clear();
        bool ready = fExpr ? PrepareExpression() : PreparePlain(strKeyword);
        if (!ready)
            return 0;
        AdjustShift();
        CollectSkipBytes();
        BuildFilter();
        return 1;
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

void CKeywordMatcher::TakeOptions(const MatcherSetup& setup) {
    strKeyword = setup.strKeyword;
    method = setup.method;
    fExpr = setup.fMetaChars && setup.pExpr != nullptr;
    pMetaChars = nullptr;
    if (fExpr)
        pMetaChars = setup.pMetaChars ? setup.pMetaChars : &StandardMetaChars();
    pExpr = setup.pExpr;

    rules = MatchRules();
    rules.fJapanese = method.chKind == '1';
    rules.fNoCase = method.fNoCase != 0;
    rules.fNoWidth = rules.fJapanese && method.fNoWidth != 0;
    rules.fKana = rules.fJapanese && method.fKana != 0;
    rules.fCompat = rules.fJapanese && method.fCompat != 0;
    rules.fVariants = rules.fJapanese && method.fVariants != 0;
    rules.fKanjiForms = rules.fJapanese && method.fKanjiForms != 0;
    rules.fNoSpace = method.fNoSpace != 0;
    rules.fNoLineBreak = method.fNoLineBreak != 0;
    rules.fWord = method.fWord != 0;
    rules.fCharUnits = CurrentPieceRules().CharUnits();

    // Whole words only make sense for keywords that begin and end with single-byte
    // characters. The last byte alone does not tell: a trail byte may lie below 0x80.
    int length = strKeyword.GetLength();
    if (rules.fWord && rules.fJapanese && length > 0) {
        const char* text = strKeyword.c_str();
        int lastChar = 0;
        for (int at = 0; at < length;
             at += IsCp932LeadByte(static_cast<unsigned char>(text[at])) ? 2 : 1)
            lastChar = at;
        unsigned char first = FirstByte(strKeyword);
        unsigned char last = static_cast<unsigned char>(text[lastChar]);
        if (WordClass(first, true) == 2 || lastChar != length - 1 || WordClass(last, true) == 2)
            rules.fWord = false;
    }
}

bool CKeywordMatcher::PrepareExpression() {
    CKeyPiece* single = nullptr;
    int pieces = 0;
    int value = 0;
    CKeyPiece* piece = nullptr;
    for (bool more = pExpr->FirstPiece(piece); more; more = pExpr->NextPiece(piece, value)) {
        if (!CompilePiece(*piece))
            return false;
        value += piece->nTailLen;
        single = piece;
        ++pieces;
    }
    if (pieces == 1 && !KeywordHasMetaChars()) {
        fExpr = 0;
        pMetaChars = nullptr;
        return PreparePlain(single->strText);
    }
    FillExpressionShift();
    return true;
}

// A single piece written without any character that means something inside a piece is
// searched as it stands, which is faster and finds the same.
bool CKeywordMatcher::KeywordHasMetaChars() const {
    CDString joined = pMetaChars->GetText(CMetaCharSet::mcPrefix);
    joined += pMetaChars->GetText(CMetaCharSet::mcAnyChar);
    joined += pMetaChars->GetText(CMetaCharSet::mcAnyString);
    joined += pMetaChars->GetText(CMetaCharSet::mcNot);
    joined.MakeLower();
    CDString keyword = strKeyword;
    keyword.MakeLower();
    return std::strpbrk(keyword.c_str(), joined.c_str()) != nullptr;
}

// Operands end where their last piece ends; each piece before it ends at least the tail
// lengths of the pieces after it earlier.
void CKeywordMatcher::FillExpressionShift() {
    int minLength = pExpr->MinLength();
    shift.Fill(minLength);
    endPieces.clear();
    int value = 0;
    CKeyPiece* piece = nullptr;
    for (bool more = pExpr->FirstPiece(piece); more; more = pExpr->NextPiece(piece, value)) {
        if (value == 0)
            endPieces.push_back(piece);
        value = shift.AddPiece(*piece, value, rules.fCharUnits, rules.fNoCase);
    }
    shift.Set(0, minLength);
}

bool CKeywordMatcher::PreparePlain(const CDString& text) {
    pPiece = std::make_unique<CKeyPiece>(text);
    if (!CompilePiece(*pPiece))
        return false;
    shift.Fill(pPiece->nTailLen);
    shift.AddPiece(*pPiece, 0, rules.fCharUnits, rules.fNoCase);
    shift.Set(0, pPiece->nTailLen);
    endPieces.assign(1, pPiece.get());
    return true;
}

// Bytes the comparison steps over may stand anywhere inside a match except at its end.
void CKeywordMatcher::AdjustShift() {
    if (rules.fNoLineBreak) {
        shift.Lower(0x0A, 1);
        shift.Lower(0x0D, 1); // 1, not 2: a carriage return may stand alone
    }
    if (rules.fNoSpace) {
        if (rules.fJapanese) {
            shift.Lower(0x81, 2); // the ideographic space 0x8140
            shift.Lower(0x40, 1);
        }
        shift.Lower(0x20, 1);
        shift.Lower(0x09, 1);
    }
    ForEachChar(method.strOthers, rules.fJapanese, [this](unsigned int code) {
        if (code > 0xFF) {
            shift.Lower(static_cast<unsigned char>(code >> 8), 2);
            shift.Lower(static_cast<unsigned char>(code & 0xFF), 1);
        } else {
            shift.Lower(static_cast<unsigned char>(code), 1);
        }
    });
}

void CKeywordMatcher::CollectSkipBytes() {
    if (rules.fNoLineBreak) {
        rules.AddSkipByte(0x0D);
        rules.AddSkipByte(0x0A);
    }
    if (rules.fNoSpace) {
        rules.AddSkipByte(0x20);
        rules.AddSkipByte(0x09);
        if (rules.fJapanese)
            rules.AddSkipPair(0x8140);
    }
    ForEachChar(method.strOthers, rules.fJapanese, [this](unsigned int code) {
        if (code > 0xFF)
            rules.AddSkipPair(code);
        else
            rules.AddSkipByte(static_cast<unsigned char>(code));
    });
}

void CKeywordMatcher::BuildFilter() {
    filter.Build(shift, endPieces, rules, !fExpr || PlacesDecidedByEndPieces());
}

// A place of an expression can only change anything when a piece is found there, unless an
// operand is satisfied with nothing found (an exclusion standing alone is). An operand
// without pieces ends the comparisons at every place it is named.
bool CKeywordMatcher::PlacesDecidedByEndPieces() {
    for (int i = 0; i < pExpr->TokenCount(); ++i) {
        if (!CKeywordExpr::IsValueToken(pExpr->strTokens[static_cast<std::size_t>(i)]))
            continue;
        CInnerExpr* inner = pExpr->nodes[static_cast<std::size_t>(i)].pInner.get();
        if (inner == nullptr)
            return false;
        inner->ResetTokenValues();
        bool hasPiece = false;
        for (char& token : inner->strTokens) {
            if (CKeywordExpr::IsValueToken(token)) {
                token = CKeywordExpr::tokFalse;
                hasPiece = true;
            }
        }
        int nothingFound = inner->Evaluate();
        inner->ResetTokenValues();
        if (!hasPiece || nothingFound == evTrue)
            return false;
    }
    return true;
}

int CKeywordMatcher::CompilePiece(CKeyPiece& piece) {
    try {
        CompileKeyPiece(piece, CurrentPieceRules());
        return 1;
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

PieceRules CKeywordMatcher::CurrentPieceRules() const {
    PieceRules pieceRules;
    pieceRules.fExpr = fExpr != 0;
    pieceRules.fJapanese = rules.fJapanese;
    pieceRules.fNoCase = rules.fNoCase;
    pieceRules.fNoWidth = rules.fNoWidth;
    pieceRules.fKana = rules.fKana;
    pieceRules.fCompat = rules.fCompat;
    pieceRules.fVariants = rules.fVariants;
    pieceRules.fKanjiForms = rules.fKanjiForms;
    if (fExpr) {
        pieceRules.chAnyChar = FirstByte(pMetaChars->GetText(CMetaCharSet::mcAnyChar));
        pieceRules.chAnyString = FirstByte(pMetaChars->GetText(CMetaCharSet::mcAnyString));
        pieceRules.chPrefix = FirstByte(pMetaChars->GetText(CMetaCharSet::mcPrefix));
    }
    return pieceRules;
}

int CKeywordMatcher::SearchDocument(IScanTarget& target) {
    if (fExpr)
        return SearchExpressionDocument(target, *pExpr, heldPlaces, filter, shift, rules);
    if (!pPiece) {
        target.CommitPending(0);
        return 1;
    }
    return SearchPlainDocument(target, *pPiece, filter, shift, rules);
}
