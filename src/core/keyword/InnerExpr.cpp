#include "core/keyword/InnerExpr.h"

#include "core/keyword/MacroException.h"

#include <algorithm>
#include <climits>

namespace {

constexpr char tokBlockOpen = '[';
constexpr char tokBlockClose = ']';
constexpr int kNoValue = INT_MAX;

} // namespace

// ---- grammar ------------------------------------------------------------------------------

int CInnerExpr::ParseSequence() {
    CNesting nesting(*this);
    int r = ParsePrimary();
    while (chCur != 0) {
        switch (chCur) {
        case tokBlockOpen:
            NextToken();
            r = ParseBlockInSequence(r);
            break;
        case tokBlockClose:
            return r; // closes an enclosing block
        case opOr:
            NextToken();
            r = Combine(opOr, r, ParsePrimary());
            break;
        case opExclude:
            NextToken();
            r = Combine(opExclude, r, ParsePrimary());
            break;
        default:
            r = Combine(opAnd, r, ParsePrimary());
            break;
        }
    }
    return r;
}

// A block after something: one piece alone in it is optional and leaves r as it is.
int CInnerExpr::ParseBlockInSequence(int r) {
    if (PeekToken() == tokBlockClose) {
        if (!IsValueToken(chCur))
            SyntaxError();
        NextToken();
    } else {
        r = Combine(opAnd, r, ParseSequence());
    }
    if (chCur != tokBlockClose)
        SyntaxError();
    NextToken();
    return r;
}

int CInnerExpr::ParsePrimary() {
    CNesting nesting(*this);
    const char token = chCur;
    if (IsValueToken(token)) {
        NextToken();
        return token - tokFalse;
    }
    NextToken();
    switch (token) {
    case tokBlockOpen: {
        int r = ParseSequence();
        if (chCur != tokBlockClose)
            SyntaxError();
        NextToken();
        return r;
    }
    case opOr:
        return Combine(opOr, ParsePrimary(), evFalse);
    case opExclude:
        return Combine(opNotX, evFalse, ParsePrimary());
    default:
        SyntaxError();
    }
}

int CInnerExpr::Combine(char op, int a, int b) {
    switch (op) {
    case opAnd:
        return And3(a, b);
    case opOr:
        return Or3(a, b);
    case opExclude:
        if (b == evTrue)
            DefinitelyFalse();
        return b == evFalse ? a : evUndecided;
    case opNotX:
        if (b == evTrue)
            DefinitelyFalse();
        return b == evFalse ? evTrue : evUndecided;
    default:
        SyntaxError();
    }
}

void CInnerExpr::DefinitelyFalse() {
    excludedFound = true;
    nResult = evFalse;
    throw CMacroException();
}

CKeyPiece* CInnerExpr::CurrentPiece() const {
    if (nCursor < 0 || nCursor >= TokenCount())
        return nullptr;
    return nodes[static_cast<std::size_t>(nCursor)].pPiece.get();
}

// ---- piece walk ---------------------------------------------------------------------------

bool CInnerExpr::WalkFirst() {
    choices.reserve(strTokens.size()); // the scan then never grows it
    walkFrames.clear();
    walkFrames.push_back({0, kNoValue, false});
    walkValue = 0;
    return WalkBackFrom(TokenCount());
}

bool CInnerExpr::WalkNext(int& value) {
    if (CurrentPiece() == nullptr)
        return false;
    pLengths[static_cast<std::size_t>(nCursor)] = value;
    walkValue = value;
    if (!WalkBackFrom(nCursor))
        return false;
    value = walkValue;
    return true;
}

// Moves back over the operator tokens before `index` to the previous piece. At the start,
// the operand's value is the smallest over its top-level alternatives.
bool CInnerExpr::WalkBackFrom(int index) {
    for (int i = index - 1; i >= 0; --i) {
        if (IsValueToken(strTokens[static_cast<std::size_t>(i)])) {
            nCursor = i;
            return true;
        }
        WalkOver(i);
    }
    nCursor = TokenCount();
    walkValue = std::min(walkFrames.front().best, walkValue);
    return false;
}

// Alternatives and exclusions both start again from the value at the end of their block:
// an excluded piece adds nothing to what is matched, and for an alternative the smaller
// value is the safe one.
void CInnerExpr::WalkOver(int index) {
    switch (strTokens[static_cast<std::size_t>(index)]) {
    case tokBlockClose: {
        bool single = index >= 2 && strTokens[static_cast<std::size_t>(index - 2)] == tokBlockOpen;
        walkFrames.push_back({walkValue, kNoValue, single});
        break;
    }
    case opOr:
    case opExclude: {
        CWalkFrame& frame = walkFrames.back();
        frame.best = std::min(frame.best, walkValue);
        walkValue = frame.end;
        break;
    }
    case tokBlockOpen:
        if (walkFrames.size() > 1) {
            CWalkFrame frame = walkFrames.back();
            walkFrames.pop_back();
            walkValue = std::min(walkValue, frame.single ? frame.end : frame.best);
        }
        break;
    default:
        break;
    }
}

// ---- matching protocol --------------------------------------------------------------------

void CInnerExpr::NameLastPiece() {
    ResetTokenValues();
    choices.clear();
    refuted = false;
    nCursor = LastValueToken();
    if (nCursor < 0)
        nCursor = TokenCount();
}

// A comparison that ran off the start of the buffer found nothing there; the pieces before
// it may still fit (a shorter one ending at the same place), and each is compared in turn.
bool CInnerExpr::TakeReport(int kind, int& length, int& value) {
    bool found = kind == prFound;
    refuted = false;
    if (found && OpensChoice(nCursor))
        choices.push_back(nCursor);
    strTokens[static_cast<std::size_t>(nCursor)] = found ? tokTrue : tokFalse;
    if (found)
        pLengths[static_cast<std::size_t>(nCursor)] = length;
    value = EvaluatePlace();
    found = found && !refuted;
    for (;;) {
        if (value == evUndecided) {
            int previous = PreviousPiece(nCursor, found);
            if (previous < 0)
                return false;
            nCursor = previous;
            length = FoundLengthAfter(nCursor);
            return true;
        }
        if (value != evFalse || choices.empty())
            return false;
        ResumeChoice();
        found = false;
        value = EvaluatePlace();
    }
}

// A found alternative makes the walk skip the alternatives before it, and a found optional
// piece makes it look for the pieces before it in front of the piece: both are guesses.
bool CInnerExpr::OpensChoice(int index) const {
    if (index <= 0)
        return false;
    char before = strTokens[static_cast<std::size_t>(index - 1)];
    if (before == opOr)
        return true;
    return before == tokBlockOpen && index >= 2 && index + 1 < TokenCount() &&
           strTokens[static_cast<std::size_t>(index + 1)] == tokBlockClose;
}

// The other way: the piece counts as not found here, and everything before it starts again.
void CInnerExpr::ResumeChoice() {
    int choice = choices.back();
    choices.pop_back();
    for (int i = 0; i < choice; ++i)
        if (IsValueToken(strTokens[static_cast<std::size_t>(i)]))
            strTokens[static_cast<std::size_t>(i)] = tokUndecided;
    strTokens[static_cast<std::size_t>(choice)] = tokFalse;
    nCursor = choice;
}

// The operand's value with the outcomes so far. A completed excluded part does not decide
// the place: it is recorded as a refutation and left out.
int CInnerExpr::EvaluatePlace() {
    for (;;) {
        nResult = evUndecided;
        excludedFound = false;
        int value = Evaluate();
        if (!excludedFound)
            return value;
        refuted = true;
        if (!ClearExcludedParts())
            return evFalse;
    }
}

bool CInnerExpr::ClearExcludedParts() {
    bool cleared = false;
    for (int k = 0; k + 1 < TokenCount(); ++k) {
        if (strTokens[static_cast<std::size_t>(k)] != opExclude)
            continue;
        int last =
            strTokens[static_cast<std::size_t>(k + 1)] == tokBlockOpen ? BlockEnd(k + 1) : k + 1;
        for (int i = k + 1; i <= last && i < TokenCount(); ++i) {
            if (strTokens[static_cast<std::size_t>(i)] == tokTrue) {
                strTokens[static_cast<std::size_t>(i)] = tokFalse;
                cleared = true;
            }
        }
    }
    return cleared;
}

// The piece before `index`; after a found alternative, the piece before its block.
int CInnerExpr::PreviousPiece(int index, bool skipAlternatives) const {
    if (skipAlternatives && index > 0 && strTokens[static_cast<std::size_t>(index - 1)] == opOr)
        index = EnclosingBlockStart(index);
    return PreviousValueToken(index);
}

int CInnerExpr::EnclosingBlockStart(int index) const {
    return BlockBorder(index, -1);
}

// The end of the block that the token at `index` stands in (the closing token), or the
// token count at the top level.
int CInnerExpr::BlockEnd(int index) const {
    return BlockBorder(index, 1);
}

// The first token from `index` in `step` direction that closes the block `index` stands in.
int CInnerExpr::BlockBorder(int index, int step) const {
    const char inward = step > 0 ? tokBlockOpen : tokBlockClose;
    const char outward = step > 0 ? tokBlockClose : tokBlockOpen;
    int depth = 0;
    for (int i = index + step; i >= 0 && i < TokenCount(); i += step) {
        char token = strTokens[static_cast<std::size_t>(i)];
        if (token == inward) {
            ++depth;
        } else if (token == outward) {
            if (depth == 0)
                return i;
            --depth;
        }
    }
    return step > 0 ? TokenCount() : 0;
}

// The length found by what follows the piece at `index` in the text: the alternatives after
// it in its block are not among that.
int CInnerExpr::FoundLengthAfter(int index) const {
    int depth = 0;
    for (int i = index + 1; i < TokenCount(); ++i) {
        char token = strTokens[static_cast<std::size_t>(i)];
        if (token == tokBlockOpen) {
            ++depth;
        } else if (token == tokBlockClose) {
            depth = std::max(depth - 1, 0);
        } else if (token == opOr && depth == 0) {
            i = BlockEnd(i);
        } else if (token == tokTrue) {
            return pLengths[static_cast<std::size_t>(i)];
        }
    }
    return 0;
}

int CInnerExpr::FoundLengthFrom(int index) const {
    for (int i = std::max(index, 0); i < TokenCount(); ++i)
        if (strTokens[static_cast<std::size_t>(i)] == tokTrue)
            return pLengths[static_cast<std::size_t>(i)];
    return 0;
}
