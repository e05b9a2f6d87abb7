/*
 * Checks the three-valued logic behind keyword expressions, in the outer form that joins operands
 * and the inner form that joins the pieces of one operand. The first tests call Combine directly
 * with single values. The later ones compile a real keyword, write chosen digits over its value
 * tokens, set nResult back to undecided and compare what Evaluate returns, so no matching is
 * involved.
 */
#include "core/keyword/MacroException.h"
#include "keyword_support.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

// The values also index the truth tables below, so the tests need them to be exactly 0, 1 and 2 in
// this order.
constexpr int F = evFalse, T = evTrue, U = evUndecided;
const int kValues[] = {F, T, U};

// Rows a = 0, 1, 2; columns b = 0, 1, 2.
TEST(KeywordLogic, OuterTruthTables) {
    COuterExpr expr;
    // One false side settles AND even when the other is undecided: F with U gives F, while T with
    // U stays U.
    const int andTable[3][3] = {{F, F, F}, {F, T, U}, {F, U, U}};
    const int orTable[3][3] = {{F, T, U}, {T, T, T}, {U, T, U}};
    // XOR has no deciding side. With one value still open the result could go either way, so each
    // pair with U gives U.
    const int xorTable[3][3] = {{F, T, U}, {T, F, U}, {U, U, U}};
    for (int a : kValues) {
        for (int b : kValues) {
            EXPECT_EQ(expr.Combine(CKeywordExpr::opAnd, a, b), andTable[a][b]) << a << " AND " << b;
            EXPECT_EQ(expr.Combine(CKeywordExpr::opOr, a, b), orTable[a][b]) << a << " OR " << b;
            EXPECT_EQ(expr.Combine(CKeywordExpr::opXor, a, b), xorTable[a][b]) << a << " XOR " << b;
        }
    }
    // For the outer NOT the first value is the one negated; the second is held at F here. The
    // inner opNotX further down is the other way round, with its operand in the second value.
    EXPECT_EQ(expr.Combine(CKeywordExpr::opNot, F, F), T);
    EXPECT_EQ(expr.Combine(CKeywordExpr::opNot, T, F), F);
    EXPECT_EQ(expr.Combine(CKeywordExpr::opNot, U, F), U);
}

TEST(KeywordLogic, InnerTruthTables) {
    for (int a : kValues) {
        // A new object for each value, because Combine can write nResult, as the exclusion test
        // below shows.
        CInnerExpr inner;
        EXPECT_EQ(inner.Combine(CKeywordExpr::opExclude, a, F), a);
        // An undecided exclusion leaves the result open even when a is already false, unlike AND,
        // where a false side decides.
        EXPECT_EQ(inner.Combine(CKeywordExpr::opExclude, a, U), U);
        EXPECT_EQ(inner.Combine(CKeywordExpr::opAnd, a, T), CKeywordExpr::And3(a, T));
        EXPECT_EQ(inner.Combine(CKeywordExpr::opOr, a, F), CKeywordExpr::Or3(a, F));
    }
    CInnerExpr inner;
    EXPECT_EQ(inner.Combine(CKeywordExpr::opNotX, F, F), T);
    EXPECT_EQ(inner.Combine(CKeywordExpr::opNotX, F, U), U);
}

// An excluded part that is found makes the whole inner expression definitely false.
TEST(KeywordLogic, FoundExclusionIsDefinitelyFalse) {
    for (char op : {CKeywordExpr::opExclude, CKeywordExpr::opNotX}) {
        CInnerExpr inner;
        EXPECT_THROW(inner.Combine(op, T, T), CMacroException);
        // The result is stored before the exception leaves Combine. Evaluate relies on such a
        // stored value to give F: the case "M[^J]" with "11" below expects a normal return, not a
        // throw.
        EXPECT_EQ(inner.nResult, F);
    }
}

// Evaluate with operand values set by hand, as the matcher's reports set them.
struct EvaluateCase {
    const char* keyword;
    const char* values; // one digit per operand, in order
    int result;
};

class KeywordEvaluate : public testing::TestWithParam<EvaluateCase> {};

TEST_P(KeywordEvaluate, WithOperandValues) {
    KeywordCompiler compiler;
    const EvaluateCase& c = GetParam();
    ASSERT_EQ(compiler.Compile(c.keyword), 1);
    const char* value = c.values;
    // Operators and parentheses keep their places and only value tokens are replaced: "101" turns
    // "2&(2|2)" into "1&(0|1)". The case must supply a digit for each operand, since nothing stops
    // the pointer at the end of the string.
    for (char& token : compiler.expr.strTokens)
        if (CKeywordExpr::IsValueToken(token))
            token = *value++;
    compiler.expr.nResult = U;
    EXPECT_EQ(compiler.expr.Evaluate(), c.result);
}

// With "122" the left side is true and the right side undecided, so the result is U; with "012"
// the false left side decides. "A || B && C" with "100" is read as (1|0)&0 and gives F, while the
// parentheses in the last case make it 1|(0&0), which is T.
INSTANTIATE_TEST_SUITE_P(
    Outer, KeywordEvaluate,
    testing::Values(EvaluateCase{"A && (B || D)", "101", T},
                    EvaluateCase{"A && (B || D)", "100", F},
                    EvaluateCase{"A && (B || D)", "122", U},
                    EvaluateCase{"A && (B || D)", "012", F}, EvaluateCase{"A % B", "10", T},
                    EvaluateCase{"A % B", "11", F}, EvaluateCase{"A % B", "00", F},
                    EvaluateCase{"! A", "1", F}, EvaluateCase{"! A", "0", T},
                    EvaluateCase{"! A", "2", U},
                    // equal precedence, from left to right
                    EvaluateCase{"A || B && C", "100", F}, EvaluateCase{"A || (B && C)", "100", T}),
    ByKeyword());

// Inner values are set token by token: pieces M, J, K in order.
struct InnerCase {
    const char* text;
    const char* values;
    int result;
};

class InnerEvaluate : public testing::TestWithParam<InnerCase> {};

TEST_P(InnerEvaluate, WithPieceValues) {
    KeywordCompiler compiler;
    const InnerCase& c = GetParam();
    ASSERT_EQ(compiler.Compile(c.text), 1);
    // The keyword is a single operand, so its inner expression hangs on the node of token 0.
    CInnerExpr& inner = *compiler.expr.nodes.at(0).pInner;
    const char* value = c.values;
    for (char& token : inner.strTokens)
        if (CKeywordExpr::IsValueToken(token))
            token = *value++;
    inner.nResult = U;
    EXPECT_EQ(inner.Evaluate(), c.result);
}

// A lone bracketed piece is optional, so "M[J]K" is true with J at 0 or 1. Alternatives are
// different: "M[J|K]" needs one of them, so "100" is F and "102" stays U. A found exclusion
// outweighs an undecided M, which is why "21" gives F for "M[^J]".
INSTANTIATE_TEST_SUITE_P(Inner, InnerEvaluate,
                         testing::Values(InnerCase{"M[J]K", "101", T}, InnerCase{"M[J]K", "111", T},
                                         InnerCase{"M[J]K", "100", F}, InnerCase{"M[J]K", "021", F},
                                         InnerCase{"M[J|K]", "110", T},
                                         InnerCase{"M[J|K]", "100", F},
                                         InnerCase{"M[J|K]", "102", U}, InnerCase{"M[^J]", "10", T},
                                         InnerCase{"M[^J]", "11", F}, InnerCase{"M[^J]", "21", F},
                                         InnerCase{"M[^J]", "12", U}, InnerCase{"M[J]", "10", T},
                                         InnerCase{"M[J]", "20", U}),
                         [](const auto& info) { return CaseName(info.index, info.param.text); });

} // namespace
