/*
 * Turns a keyword into operands joined by AND, OR, XOR, NOT and parentheses, and tracks which
 * operands a document has shown so far. Compiling expands references, splits the text into words,
 * tokenizes them and evaluates once with nothing found yet. The matcher then walks the pieces
 * once; for each document it calls ResetValues, reports through ReportPiece, calls
 * NextOperandPiece at each new place, and ends with FinishDocument and Evaluate. The piece walk
 * and the matching share nCursor, the token index of the current operand, so they must not be
 * interleaved.
 */
#include "core/keyword/OuterExpr.h"

#include "core/keyword/KeywordReferences.h"
#include "core/keyword/MacroException.h"
#include "core/keyword/MetaCharSet.h"
#include "core/text/StringTable.h"

#include <new>

namespace {

constexpr char tokOpen = '(';
constexpr char tokClose = ')';
// Also a ceiling: MinLength takes only lengths below it, so an operand of 5000 bytes still yields
// 4095.
constexpr int kNoMinLength = 4095;

// Where the word NextWord finds from `pos` begins: after the spaces, tabs and ideographic
// spaces that stand before it.
int WordStart(const CDString& text, int pos) {
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text.c_str());
    for (;;) {
        // Reading one byte past a final 0x81 is fine, because it meets the terminating zero, which
        // also ends the loop.
        if (bytes[pos] == ' ' || bytes[pos] == '\t')
            ++pos;
        else if (bytes[pos] == 0x81 && bytes[pos + 1] == 0x40)
            pos += 2;
        else
            return pos;
    }
}

} // namespace

// ---- compiling ----------------------------------------------------------------------------

int COuterExpr::CompileKeyword(const CDString& keyword, const CMetaCharSet& metaChars,
                               const IKeywordLookup& store) {
    int status;
    nSyntaxErrorAt = -1;
    nRefusal = 0;
    try {
        status = CompileStatus(keyword, metaChars, store);
    } catch (const CMacroException&) {
        nRefusal = IDS_KEYWORD_UNEXPANDABLE;
        return 0;
    } catch (const std::bad_alloc&) {
        status = evSyntaxError;
    } catch (const CDStringException&) {
        status = evSyntaxError;
    }
    // Only an undecided result is useful: with no operand found yet, a decided one would be the
    // same for every document.
    switch (status) {
    case evUndecided:
        return 1;
    case evFalse:
        nRefusal = IDS_EXPR_NEVER_HITS;
        return 0;
    case evTrue:
        nRefusal = IDS_EXPR_ALWAYS_HITS;
        return 0;
    default:
        nRefusal = IDS_EXPR_SYNTAX_ERROR;
        return 0;
    }
}

// Words are separated by spaces, tabs and ideographic spaces. A word that is exactly the
// text of a word operator is that operator; every other word is tokenized, which finds the
// symbol operators anywhere inside it.
int COuterExpr::CompileStatus(const CDString& keyword, const CMetaCharSet& metaChars,
                              const IKeywordLookup& store) {
    Reset();
    pMetaChars = &metaChars;
    CDString expanded = ExpandReferences(keyword, metaChars, store);
    int pos = 0;
    // The start is taken before NextWord moves pos, so an error can name the word's first byte: in
    // "ab  cd" the second word starts at 4.
    for (int start = WordStart(expanded, pos);; start = WordStart(expanded, pos)) {
        CDString word = expanded.NextWord(pos);
        if (word.IsEmpty())
            break;
        // Must come before Tokenize, which would read a word such as AND as keyword text.
        int role = WordOperatorRole(word);
        if (role >= 0) {
            AppendOperator(CMetaCharSet::GetCanonical(role));
            FitTokenState();
        } else if (Tokenize(levelOuter, word) == evSyntaxError) {
            nSyntaxErrorAt = start;
            return evSyntaxError;
        }
    }
    // Every word was readable, so a failure here concerns the expression as a whole and is placed
    // at the end of the text.
    int status = Evaluate();
    if (status == evSyntaxError)
        nSyntaxErrorAt = expanded.GetLength();
    return status;
}

// An operator between keywords whose text is not made of symbols alone (AND, OR, XOR and
// NOT of the basic-like set, or any text with a letter, a digit or a double-byte character)
// has kind 0 in the metacharacter set. It is recognised as a whole word only, compared
// byte for byte, so its lower-case form and the same letters inside a keyword stay text.
int COuterExpr::WordOperatorRole(const CDString& word) const {
    // Covers roles 2 to 5 only; parentheses have no word form here and are left to Tokenize.
    for (int role = CMetaCharSet::mcAnd; role <= CMetaCharSet::mcNot; ++role) {
        const CDString& text = pMetaChars->GetText(role);
        if (pMetaChars->GetKind(role) == CMetaCharSet::mkPlain && !text.IsEmpty() && word == text)
            return role;
    }
    return -1;
}

// ---- grammar ------------------------------------------------------------------------------

int COuterExpr::ParseSequence() {
    CNesting nesting(*this);
    int r = ParsePrimary();
    // The three operators have equal rank and group from the left: "a OR b AND c" means (a OR b)
    // AND c.
    while (chCur == opAnd || chCur == opOr || chCur == opXor) {
        char op = chCur;
        NextToken();
        int p = ParsePrimary();
        r = Combine(op, r, p);
    }
    return r;
}

int COuterExpr::ParsePrimary() {
    CNesting nesting(*this);
    const char token = chCur;
    if (IsValueToken(token)) {
        NextToken();
        // Relies on the value tokens being consecutive characters in the order of the ev values,
        // starting at tokFalse.
        return token - tokFalse;
    }
    if (token == tokOpen) {
        NextToken();
        int r = ParseSequence();
        if (chCur != tokClose)
            SyntaxError();
        NextToken();
        return r;
    }
    if (token == opNot) {
        NextToken();
        // NOT takes just the next primary, so "NOT a AND b" is (NOT a) AND b. Combine ignores the
        // second value for opNot.
        return Combine(opNot, ParsePrimary(), evFalse);
    }
    SyntaxError();
}

int COuterExpr::Combine(char op, int a, int b) {
    switch (op) {
    case opAnd:
        return And3(a, b);
    case opOr:
        return Or3(a, b);
    case opXor:
        return Xor3(a, b);
    case opNot:
        return Not3(a);
    default:
        SyntaxError();
    }
}

// ---- piece walk ---------------------------------------------------------------------------

CInnerExpr* COuterExpr::Inner(int operand) const {
    // Out-of-range indexes are expected: -1 when there is no operand, TokenCount() when the cursor
    // is parked.
    if (operand < 0 || operand >= TokenCount())
        return nullptr;
    return nodes[static_cast<std::size_t>(operand)].pInner.get();
}

bool COuterExpr::FirstPiece(CKeyPiece*& piece) {
    return StartOperandWalk(LastValueToken(), piece);
}

bool COuterExpr::NextPiece(CKeyPiece*& piece, int& value) {
    CInnerExpr* inner = Inner(nCursor);
    if (inner == nullptr) {
        piece = nullptr;
        return false;
    }
    if (inner->WalkNext(value)) {
        piece = inner->CurrentPiece();
        return true;
    }
    // The operand's minimum length is read only once its own walk has run out, before the cursor
    // moves to an earlier operand.
    pLengths[static_cast<std::size_t>(nCursor)] = inner->WalkLength();
    value = 0;
    return StartOperandWalk(PreviousValueToken(nCursor), piece);
}

bool COuterExpr::StartOperandWalk(int operand, CKeyPiece*& piece) {
    for (; operand >= 0; operand = PreviousValueToken(operand)) {
        nCursor = operand;
        CInnerExpr* inner = Inner(operand);
        if (inner == nullptr)
            continue;
        if (inner->WalkFirst()) {
            piece = inner->CurrentPiece();
            return true;
        }
        pLengths[static_cast<std::size_t>(operand)] = inner->WalkLength();
    }
    // Parks the cursor past the last token, where Inner finds nothing, so further NextPiece calls
    // keep answering false.
    nCursor = TokenCount();
    piece = nullptr;
    return false;
}

int COuterExpr::MinLength() const {
    int shortest = kNoMinLength;
    for (int i = 0; i < TokenCount(); ++i) {
        int length = pLengths[static_cast<std::size_t>(i)];
        // Zero lengths are skipped: 5, 0 and 3 give 3. MarkOperandFound later stores matched
        // lengths in the same array, so the result is a minimum only before matching.
        if (IsValueToken(strTokens[static_cast<std::size_t>(i)]) && length > 0 && length < shortest)
            shortest = length;
    }
    return shortest;
}

// ---- matching protocol --------------------------------------------------------------------

void COuterExpr::ResetValues() {
    ResetTokenValues();
    seenPlaces.assign(strTokens.size(), 0);
    refuted = false;
    for (CExprNode& node : nodes)
        if (node.pInner)
            node.pInner->ResetTokenValues();
    NameOperand(LastValueToken());
}

void COuterExpr::NameOperand(int operand) {
    CInnerExpr* inner = Inner(operand);
    if (inner == nullptr) {
        nCursor = TokenCount();
        return;
    }
    nCursor = operand;
    inner->NameLastPiece();
}

CKeyPiece* COuterExpr::CurrentPiece() const {
    CInnerExpr* inner = Inner(nCursor);
    return inner ? inner->CurrentPiece() : nullptr;
}

int COuterExpr::ReportPiece(int kind, int& length, int& operandValue, int& exprValue) {
    CInnerExpr* inner = Inner(nCursor);
    refuted = false;
    if (inner == nullptr || inner->CurrentPiece() == nullptr) {
        operandValue = evFalse;
        exprValue = nResult;
        return raAllTried;
    }
    bool named = inner->TakeReport(kind, length, operandValue);
    refuted = inner->Refuted();
    // The operand has another piece to try, and no token of this level has changed, so the last
    // result still holds.
    if (named) {
        exprValue = nResult;
        return raPreviousPiece;
    }
    if (operandValue == evTrue)
        MarkOperandFound(inner->MatchedLength());
    length = 0;
    // An operand that failed here stays undecided, as it may occur further on. False therefore
    // comes from something found: for "NOT b", finding b ends the document.
    exprValue = Evaluate();
    if (exprValue == evFalse)
        return raNoHit;
    int previous = PreviousValueToken(nCursor);
    if (previous < 0)
        return raAllTried;
    NameOperand(previous);
    return raPreviousOperand;
}

// An operand with an exclusion may still be refuted later in the document, so it is only
// marked as seen; FinishDocument decides it.
void COuterExpr::MarkOperandFound(int length) {
    const std::size_t at = static_cast<std::size_t>(nCursor);
    if (Inner(nCursor)->HasExclusion()) {
        // The token itself stays undecided, so Evaluate cannot count this operand as found yet.
        strSeen[at] = tokTrue;
        if (at < seenPlaces.size())
            ++seenPlaces[at];
        return;
    }
    strTokens[at] = tokTrue;
    pLengths[at] = length;
}

void COuterExpr::NextOperandPiece() {
    NameOperand(LastValueToken());
}

int COuterExpr::UnmarkFound(int operand) {
    const std::size_t at = static_cast<std::size_t>(operand);
    // The range tests must come first, since a negative operand wraps to a huge index.
    if (operand < 0 || operand >= TokenCount() || strSeen[at] != tokTrue)
        return 0;
    // With two places seen, the first call leaves one and keeps the mark; the second clears it.
    int left = at < seenPlaces.size() && seenPlaces[at] > 0 ? --seenPlaces[at] : 0;
    if (left == 0)
        strSeen[at] = tokUndecided;
    return 1;
}

void COuterExpr::FinishDocument() {
    for (int i = 0; i < TokenCount(); ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        // Operators and operands already found are left alone. In "a AND NOT b" with only a found,
        // b becomes false here, and the caller's next Evaluate gives true.
        if (strTokens[at] == tokUndecided)
            strTokens[at] = strSeen[at] == tokTrue ? tokTrue : tokFalse;
    }
}
