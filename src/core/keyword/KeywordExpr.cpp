/*
 * Turns keyword text into a string of one-character tokens and evaluates it in three-valued logic.
 * Tokenize cuts the text at the operator texts of one level; a literal between them becomes a
 * CInnerExpr at the outer level, which tokenizes itself in turn, and a CKeyPiece at the inner
 * level. Evaluate runs the derived class's ParseSequence over the tokens, so they are parsed again
 * as operand outcomes change. Tokenize appends, so an object used before needs Reset first, while
 * ResetTokenValues reopens the operands without compiling again.
 */
#include "core/keyword/KeywordExpr.h"

#include "core/keyword/InnerExpr.h"
#include "core/keyword/MacroException.h"
#include "core/keyword/MetaCharSet.h"
#include "platform/Cp932.h"

#include <cstring>
#include <new>

CKeywordExpr::CKeywordExpr(const CMetaCharSet* metaChars) : pMetaChars(metaChars) {}

CKeywordExpr::~CKeywordExpr() = default;

void CKeywordExpr::Reset() {
    strTokens.clear();
    strSeen.clear();
    pLengths.clear();
    nodes.clear();
    nResult = evUndecided;
    nCursor = 0;
    chCur = 0;
    pParse = 0;
}

// Operator tokens and recorded lengths stay; CInnerExpr reads a found length only where the token
// is true.
void CKeywordExpr::ResetTokenValues() {
    for (char& token : strTokens)
        if (IsValueToken(token))
            token = tokUndecided;
    strSeen.assign(strTokens.size(), tokUndecided);
    nResult = evUndecided;
    nCursor = TokenCount();
}

// ---- tokens -------------------------------------------------------------------------------

int CKeywordExpr::Tokenize(int level, const CDString& text) {
    if (pMetaChars == nullptr)
        return evSyntaxError;
    try {
        const char* bytes = text.c_str();
        const int length = text.GetLength();
        const char prefix = pMetaChars->GetText(CMetaCharSet::mcPrefix).c_str()[0];
        std::string literal;
        // Whether the previous character is the prefix, which keeps the next role's text
        // literal. A trail byte equal to the prefix (0x5C) is no prefix.
        bool afterPrefix = false;
        for (int pos = 0; pos < length;) {
            // Both bytes are copied together, so a trail byte is never taken for the start of an
            // operator.
            if (IsCp932LeadByte(static_cast<unsigned char>(bytes[pos])) && pos + 1 < length) {
                literal.append(bytes + pos, 2);
                pos += 2;
                afterPrefix = false;
                continue;
            }
            int role = afterPrefix ? -1 : RoleAt(level, bytes + pos);
            if (role < 0) {
                literal += bytes[pos];
                // The prefix stays in the literal; only the role lookup for the next character is
                // skipped.
                afterPrefix = prefix != 0 && bytes[pos] == prefix;
                ++pos;
                continue;
            }
            if (!literal.empty() && !AppendOperand(level, literal))
                return evSyntaxError;
            literal.clear();
            AppendOperator(CMetaCharSet::GetCanonical(role));
            pos += pMetaChars->GetText(role).GetLength();
            afterPrefix = prefix != 0 && bytes[pos - 1] == prefix;
        }
        if (!literal.empty() && !AppendOperand(level, literal))
            return evSyntaxError;
        FitTokenState();
        return evUndecided;
    } catch (const std::bad_alloc&) {
        // Running out of memory is reported like bad syntax, and the tokens appended so far stay
        // until Reset.
        return evSyntaxError;
    } catch (const CDStringException&) {
        return evSyntaxError;
    }
}

// The lowest matching role index wins, not the longest text.
int CKeywordExpr::RoleAt(int level, const char* text) const {
    for (int role = 0; role < CMetaCharSet::nMetaChars; ++role) {
        if (pMetaChars->GetKind(role) != level)
            continue;
        const CDString& roleText = pMetaChars->GetText(role);
        if (!roleText.IsEmpty() &&
            std::strncmp(text, roleText.c_str(), static_cast<std::size_t>(roleText.GetLength())) ==
                0)
            return role;
    }
    return -1;
}

bool CKeywordExpr::AppendOperand(int level, const std::string& literal) {
    CDString text(literal.data(), static_cast<int>(literal.size()));
    if (level == levelOuter) {
        std::unique_ptr<CInnerExpr> inner = CompileInner(text);
        if (!inner)
            return false;
        nodes.emplace_back(std::move(inner));
    } else {
        nodes.emplace_back(std::make_unique<CKeyPiece>(text));
    }
    strTokens += tokUndecided;
    return true;
}

std::unique_ptr<CInnerExpr> CKeywordExpr::CompileInner(const CDString& text) const {
    auto inner = std::make_unique<CInnerExpr>(pMetaChars);
    // Evaluating with every operand undecided is the syntax check: a well-formed operand stays
    // undecided, and an empty or unbalanced one does not.
    if (inner->Tokenize(levelInner, text) != evUndecided || inner->Evaluate() != evUndecided)
        return nullptr;
    return inner;
}

void CKeywordExpr::AppendOperator(char canonical) {
    // The empty node keeps nodes and strTokens in step, so one index serves both.
    nodes.emplace_back();
    strTokens += canonical;
}

// Grows with the tokens instead of being written afresh for each word, so that compiling
// stays linear in the keyword's length. Nothing is recorded in them while compiling.
void CKeywordExpr::FitTokenState() {
    strSeen.resize(strTokens.size(), tokUndecided);
    pLengths.resize(strTokens.size() + 1, 0);
}

int CKeywordExpr::PreviousValueToken(int index) const {
    for (int i = index - 1; i >= 0; --i)
        if (IsValueToken(strTokens[i]))
            return i;
    return -1;
}

// ---- evaluation ---------------------------------------------------------------------------

int CKeywordExpr::Evaluate() {
    // A decided value or a syntax error is kept until nResult is set back to undecided.
    if (nResult != evUndecided)
        return nResult;
    pParse = 0;
    NextToken();
    try {
        int result = ParseSequence();
        // A token left over, such as a closing bracket without its opening one, ends the sequence
        // early and makes the whole expression invalid.
        nResult = chCur != 0 ? evSyntaxError : result;
    } catch (const CMacroException&) {
        // The exception has two meanings: DefinitelyFalse stores evFalse before throwing, and
        // anything else is a syntax error.
        if (nResult != evFalse)
            nResult = evSyntaxError;
    }
    return nResult;
}

void CKeywordExpr::NextToken() {
    chCur = pParse < TokenCount() ? strTokens[pParse++] : 0;
}

void CKeywordExpr::SyntaxError() {
    throw CMacroException();
}

CKeywordExpr::CNesting::CNesting(CKeywordExpr& expr) : expr_(expr) {
    if (++expr_.nDepth > kMaxNesting) {
        // The destructor does not run when a constructor throws, so the count is taken back here.
        --expr_.nDepth;
        SyntaxError();
    }
}

// One false operand decides the result early: undecided with false gives false, undecided with
// true stays undecided.
int CKeywordExpr::And3(int a, int b) {
    if (a == evFalse || b == evFalse)
        return evFalse;
    return a == evUndecided || b == evUndecided ? evUndecided : evTrue;
}

int CKeywordExpr::Or3(int a, int b) {
    if (a == evTrue || b == evTrue)
        return evTrue;
    return a == evUndecided || b == evUndecided ? evUndecided : evFalse;
}

int CKeywordExpr::Xor3(int a, int b) {
    if (a == evUndecided || b == evUndecided)
        return evUndecided;
    return a != b ? evTrue : evFalse;
}

int CKeywordExpr::Not3(int a) {
    if (a == evUndecided)
        return evUndecided;
    return a == evTrue ? evFalse : evTrue;
}
