#include "keyword_support.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

// Fragments of keywords: letters, every metacharacter of both sets, word operators,
// references (one missing, one looping), delimiters, double-byte characters, a trail byte
// 0x5C, and bytes that are no CP932 characters.
const char* const kFragments[] = {
    "A",        "b",        "&&",       "||",   "&",    "|",     "%",        "!",        "(",
    ")",        "[",        "]",        "^",    "\\",   "?",     "*",        " ",        "\t",
    "\x81\x40", "AND",      "OR",       "XOR",  "NOT",  "[[X]]", "[[Loop]]", "[[None]]", "[[",
    "]]",       "\x82\xA0", "\x95\x5C", "\x81", "\x80", "\xA0",  "\xFD",     "\xFF",     "\xDE"};

class KeywordGenerator {
public:
    explicit KeywordGenerator(unsigned seed) : random_(seed) {}

    std::string Next() {
        std::string keyword;
        // Gives 0 to 15 fragments, so the empty keyword occurs too. Fragments are joined without
        // separators and can merge: "&" twice makes "&&", and the lone byte 0x81 before "A" makes
        // one double-byte character.
        unsigned count = random_() % 16;
        for (unsigned i = 0; i < count; ++i)
            keyword += kFragments[random_() % std::size(kFragments)];
        return keyword;
    }

    // Returns 0 to limit - 1; limit must not be 0, because it is the divisor.
    unsigned Below(unsigned limit) { return random_() % limit; }

private:
    std::mt19937 random_;
};

// Walks the pieces and plays a bounded sequence of random reports, checking that every
// answer is one the matcher knows and a piece is always named.
void PlayProtocol(COuterExpr& expr, KeywordGenerator& generator) {
    CKeyPiece* piece = nullptr;
    int value = 0;
    int pieces = 0;
    for (bool more = expr.FirstPiece(piece); more; more = expr.NextPiece(piece, value)) {
        ASSERT_NE(piece, nullptr);
        // Turns a walk that does not end into a failure. A fatal assertion here leaves only this
        // function, so the caller goes on with the next keyword.
        ASSERT_LT(++pieces, 1000);
        value += piece->strText.GetLength();
    }
    ASSERT_GT(expr.MinLength(), 0);
    expr.ResetValues();
    for (int step = 0; step < 40; ++step) {
        // An accepted keyword must name a piece at every step, so a keyword without pieces may not
        // be accepted.
        ASSERT_NE(expr.CurrentPiece(), nullptr);
        int length = static_cast<int>(generator.Below(8)) + 1;
        int operandValue = -9, exprValue = -9;
        int answer =
            expr.ReportPiece(static_cast<int>(generator.Below(3)), length, operandValue, exprValue);
        // The range check relies on raPreviousPiece being the lowest and raNoHit the highest
        // answer code.
        ASSERT_GE(answer, raPreviousPiece);
        ASSERT_LE(answer, raNoHit);
        if (answer == raNoHit)
            break;
        // Once all pieces have been tried, the expression must be moved to a new place before the
        // next report.
        if (answer == raAllTried)
            expr.NextOperandPiece();
        // Called whether or not the operand carries a mark, so it also has to cope with nothing to
        // take back.
        expr.UnmarkFound(expr.CurrentOperand());
    }
    expr.FinishDocument();
    int result = expr.Evaluate();
    // After FinishDocument no operand may be left open, so undecided is a failure here.
    ASSERT_TRUE(result == evFalse || result == evTrue) << result;
}

class RandomKeywords : public testing::TestWithParam<bool> {};

TEST_P(RandomKeywords, CompileAnswersOneOfTheFourMessagesOrAccepts) {
    KeywordCompiler compiler;
    if (GetParam())
        compiler.metaChars.SetBasicLike();
    compiler.store.entries = {{"X", "A || b"}, {"Loop", "b && [[Loop]]"}};
    KeywordGenerator generator(20240613);
    int accepted = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string keyword = generator.Next();
        compiler.ports.boxes.clear();
        int result = -1;
        ASSERT_NO_THROW(result = compiler.Compile(keyword.c_str())) << keyword;
        if (result == 1) {
            ++accepted;
            EXPECT_EQ(compiler.Refusal(), 0) << keyword;
            PlayProtocol(compiler.expr, generator);
        } else {
            ASSERT_EQ(result, 0) << keyword;
            int message = compiler.Refusal();
            EXPECT_TRUE(message == 613 || message == 614 || message == 615 || message == 656)
                << keyword;
        }
    }
    // the generator must reach both sides
    EXPECT_GT(accepted, 100);
    EXPECT_LT(accepted, 2900);
}

INSTANTIATE_TEST_SUITE_P(BothSets, RandomKeywords, testing::Values(false, true));

} // namespace
