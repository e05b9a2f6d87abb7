// The common part of both levels of a keyword expression: the token string, the operands
// behind it, the tokenizer and the three-valued evaluation. COuterExpr combines keywords
// with AND, OR, exclusive OR, NOT and parentheses; each of its operands is a CInnerExpr,
// a sequence of pieces with optional blocks, alternatives and exclusions.
#pragma once

#include "core/keyword/ExprNode.h"
#include "core/text/CDString.h"

#include <string>
#include <vector>

class CMetaCharSet;
class CInnerExpr;

// Values of operands and of (sub)expressions.
enum ExprValue : int {
    evSyntaxError = -1,
    evFalse = 0,
    evTrue = 1,
    evUndecided = 2,
};

class CKeywordExpr {
public:
    // Operand tokens are the value's digit; operator tokens the role's canonical character.
    static constexpr char tokFalse = '0';
    static constexpr char tokTrue = '1';
    static constexpr char tokUndecided = '2';

    // Operations for Combine: the canonical operator characters, and NOTX (an exclusion
    // without a left side), which has none.
    enum CombineOp : char {
        opAnd = '&',
        opOr = '|',
        opXor = '%',
        opNot = '!',     // NOT(a); b is unused
        opExclude = '^', // a not followed by b
        opNotX = '~',    // exclusion of b alone; a is unused
    };

    // Tokens are recognised at one of these levels (the kinds of the metacharacter set).
    enum Level : int { levelOuter = 1, levelInner = 2 };

    explicit CKeywordExpr(const CMetaCharSet* metaChars = nullptr);
    virtual ~CKeywordExpr();
    CKeywordExpr(const CKeywordExpr&) = delete;
    CKeywordExpr& operator=(const CKeywordExpr&) = delete;

    // No tokens, no nodes, no lengths, nResult undecided.
    void Reset();
    // Every operand undecided and unseen, nResult undecided, the cursor past the end.
    void ResetTokenValues();

    // Appends the tokens of one word: 2 on success, -1 when an operand could not be built
    // (a malformed inner expression, or memory ran out).
    int Tokenize(int level, const CDString& text);

    // nResult when it is decided; otherwise parses the tokens with the current operand
    // values: -1 (syntax error or tokens left over), 0, 1 or 2.
    int Evaluate();

    virtual int Combine(char op, int a, int b) = 0;

    // Three-valued logic shared by both levels.
    static int And3(int a, int b);
    static int Or3(int a, int b);
    static int Xor3(int a, int b);
    static int Not3(int a);

    static bool IsValueToken(char token) { return token >= tokFalse && token <= tokUndecided; }
    int TokenCount() const { return static_cast<int>(strTokens.size()); }
    bool HasToken(char token) const { return strTokens.find(token) != std::string::npos; }

    std::string strTokens;        // one byte per token
    std::string strSeen;          // per operand token: '1' satisfied but deferred, else '2'
    std::vector<int> pLengths;    // per operand token: minimum length, then matched length
    std::vector<CExprNode> nodes; // one per token
    int nResult = evUndecided;    // cached value; 2 means evaluate afresh
    int nCursor = 0;              // current operand token; TokenCount() is past the end
    char chCur = 0;               // the parser's current token, 0 at the end
    int pParse = 0;               // position of the parser's next token

protected:
    virtual int ParseSequence() = 0;
    virtual int ParsePrimary() = 0;

    void NextToken();
    // The token after chCur, 0 at the end.
    char PeekToken() const { return pParse < TokenCount() ? strTokens[pParse] : 0; }
    [[noreturn]] static void SyntaxError();

    // Bounds the parser's recursion, so that deeply nested input is a syntax error rather
    // than a stack overflow.
    class CNesting {
    public:
        explicit CNesting(CKeywordExpr& expr);
        ~CNesting() { --expr_.nDepth; }
        CNesting(const CNesting&) = delete;
        CNesting& operator=(const CNesting&) = delete;

    private:
        CKeywordExpr& expr_;
    };

    // Index of the operand token before `index`, -1 when there is none.
    int PreviousValueToken(int index) const;
    int LastValueToken() const { return PreviousValueToken(TokenCount()); }

    void AppendOperator(char canonical);
    // Makes strSeen and pLengths fit the tokens.
    void FitTokenState();

    const CMetaCharSet* pMetaChars;

private:
    static constexpr int kMaxNesting = 1000;

    bool AppendOperand(int level, const std::string& literal);
    // The role whose text starts at `text`, recognised at `level`; -1 when none.
    int RoleAt(int level, const char* text) const;
    std::unique_ptr<CInnerExpr> CompileInner(const CDString& text) const;

    int nDepth = 0;
};
