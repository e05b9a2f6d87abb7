/*
 * Plays the matcher's part in the protocol for finding a compiled keyword in a text. After
 * ResetValues the expression names its last piece; each report says whether that piece was found,
 * and the answer says what to try next, going backwards through pieces and operands.
 * NextOperandPiece moves on to another place, FinishDocument settles what is still undecided, and
 * Evaluate then gives the verdict. The last part checks the separate walk over the pieces that
 * yields their distances and the minimum length.
 */
#include "keyword_support.h"
#include "support/CaseName.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Outcome {
    int answer;
    // Goes in as the bytes covered so far, counted back from the end of the candidate, and is
    // overwritten with the length the next piece has to join on to.
    int length;
    int operandValue;
    int exprValue;
    std::string next; // text of the piece named next, "" when none
};

// Drives the matching protocol by hand, as the matcher would at each candidate place.
class ProtocolDriver : public KeywordCompiler {
public:
    explicit ProtocolDriver(const char* keyword) {
        // A fatal assertion cannot be used in a constructor, so a keyword that fails to compile is
        // only recorded as a failure here.
        EXPECT_EQ(Compile(keyword), 1);
        // Needed before the first report: it makes the values undecided and puts the expression at
        // its last piece.
        expr.ResetValues();
    }

    std::string Current() const {
        CKeyPiece* piece = expr.CurrentPiece();
        return piece ? piece->strText.c_str() : "";
    }

    Outcome Report(int kind, int length = 0) {
        Outcome outcome{};
        outcome.length = length;
        outcome.answer =
            expr.ReportPiece(kind, outcome.length, outcome.operandValue, outcome.exprValue);
        // Read after the report, so it names the piece to try next; when no further piece is asked
        // for, the current one stays named.
        outcome.next = Current();
        return outcome;
    }
};

// Leaves exprValue out, so tests that care about the value of the whole expression check it
// themselves.
void ExpectOutcome(const Outcome& outcome, int answer, int length, int operandValue,
                   const char* next) {
    EXPECT_EQ(outcome.answer, answer);
    EXPECT_EQ(outcome.length, length);
    EXPECT_EQ(outcome.operandValue, operandValue);
    EXPECT_EQ(outcome.next, next);
}

TEST(KeywordProtocol, OptionalPieceFoundBetween) {
    ProtocolDriver driver("M[J]K"); // text "MJK"
    EXPECT_EQ(driver.Current(), "K");
    ExpectOutcome(driver.Report(prFound, 1), raPreviousPiece, 1, evUndecided, "J");
    ExpectOutcome(driver.Report(prFound, 2), raPreviousPiece, 2, evUndecided, "M");
    // The lengths grow from the end of the text: K covers 1 byte, JK 2 and MJK 3. With M the
    // operand is complete, and as it is the only one the whole expression becomes true at once.
    Outcome last = driver.Report(prFound, 3);
    ExpectOutcome(last, raAllTried, 0, evTrue, "M");
    EXPECT_EQ(last.exprValue, evTrue);
    // The length handed back is 0 again by now; the full match length is kept for the operand in
    // pLengths.
    EXPECT_EQ(driver.expr.pLengths[0], 3);
    driver.expr.FinishDocument();
    EXPECT_EQ(driver.expr.Evaluate(), evTrue);
}

TEST(KeywordProtocol, OptionalPieceAbsent) {
    ProtocolDriver driver("M[J]K"); // text "MK"
    ExpectOutcome(driver.Report(prFound, 1), raPreviousPiece, 1, evUndecided, "J");
    // M must end directly before K, which covers 1 byte of the candidate
    ExpectOutcome(driver.Report(prNotFound, 1), raPreviousPiece, 1, evUndecided, "M");
    ExpectOutcome(driver.Report(prFound, 2), raAllTried, 0, evTrue, "M");
    // K and M cover one byte each, and the absent J adds nothing.
    EXPECT_EQ(driver.expr.pLengths[0], 2);
}

TEST(KeywordProtocol, MissingPieceFailsThePlace) {
    ProtocolDriver driver("M[J]K");
    // K is required, so its absence ends this place without asking for J or M. The operand is
    // false only here; the expression stays undecided because a later place may still match.
    Outcome outcome = driver.Report(prNotFound);
    ExpectOutcome(outcome, raAllTried, 0, evFalse, "K");
    EXPECT_EQ(outcome.exprValue, evUndecided);
    // the next place starts again from the last piece with every piece undecided
    driver.expr.NextOperandPiece();
    EXPECT_EQ(driver.Current(), "K");
    EXPECT_EQ(driver.Operand(0).strTokens, "2[2]2");
    // No place matched, so the end of the document turns the undecided operand into false.
    driver.expr.FinishDocument();
    EXPECT_EQ(driver.expr.Evaluate(), evFalse);
}

// Running off the buffer counts as not found for the pieces before as well: the matcher is
// never asked to try them.
// What ran off the start of the buffer is not there; a shorter piece before it may still fit
// at the same place, so it is tried.
TEST(KeywordProtocol, RanOutIsNotFoundAndThePiecesBeforeAreStillTried) {
    ProtocolDriver driver("M[J]K");
    ExpectOutcome(driver.Report(prFound, 1), raPreviousPiece, 1, evUndecided, "J");
    // The reported length is 0, yet 1 comes back: a piece that is not there leaves the length K
    // had reached, so M is tried directly before K.
    ExpectOutcome(driver.Report(prRanOut), raPreviousPiece, 1, evUndecided, "M");
    ExpectOutcome(driver.Report(prRanOut), raAllTried, 0, evFalse, "M");
    // The tokens stand in keyword order, M, J, K, so the 1 at the end is K.
    EXPECT_EQ(driver.Operand(0).strTokens, "0[0]1");
}

TEST(KeywordProtocol, FoundAlternativeSkipsTheOthers) {
    ProtocolDriver driver("M[J|K]");
    // K is the last alternative and so the first one tried. Once it is found J is passed over, and
    // M has to end where K begins.
    ExpectOutcome(driver.Report(prFound, 1), raPreviousPiece, 1, evUndecided, "M");
    ExpectOutcome(driver.Report(prFound, 2), raAllTried, 0, evTrue, "M");
}

TEST(KeywordProtocol, MissingAlternativeTriesTheNextAtTheSamePlace) {
    ProtocolDriver driver("M[J|K]");
    // The length stays 0, so J is tried with the same end as K was.
    ExpectOutcome(driver.Report(prNotFound), raPreviousPiece, 0, evUndecided, "J");
    ExpectOutcome(driver.Report(prFound, 2), raPreviousPiece, 2, evUndecided, "M");
    ExpectOutcome(driver.Report(prNotFound), raAllTried, 0, evFalse, "M");
}

TEST(KeywordProtocol, OperandsAreTriedFromTheLast) {
    ProtocolDriver driver("A && B");
    EXPECT_EQ(driver.Current(), "B");
    Outcome b = driver.Report(prFound, 1);
    // The next operand may stand elsewhere in the text, so the length starts from 0 again.
    ExpectOutcome(b, raPreviousOperand, 0, evTrue, "A");
    EXPECT_EQ(b.exprValue, evUndecided);
    EXPECT_EQ(driver.expr.CurrentOperand(), 0);
    ExpectOutcome(driver.Report(prNotFound), raAllTried, 0, evFalse, "A");
    // A was reported missing, but only at this place: its token stays 2, while the hit for B is
    // kept as 1.
    EXPECT_EQ(driver.expr.strTokens, "2&1");

    driver.expr.NextOperandPiece(); // the next place
    EXPECT_EQ(driver.Current(), "B");
    // B is missing at this place, which does not take back its earlier hit. That is why finding A
    // next makes the whole expression true.
    ExpectOutcome(driver.Report(prNotFound), raPreviousOperand, 0, evFalse, "A");
    Outcome a = driver.Report(prFound, 1);
    EXPECT_EQ(a.answer, raAllTried);
    EXPECT_EQ(a.exprValue, evTrue);
    driver.expr.FinishDocument();
    EXPECT_EQ(driver.expr.Evaluate(), evTrue);
}

TEST(KeywordProtocol, NotGivesUpTheDocumentAtOnce) {
    ProtocolDriver driver("! A");
    Outcome outcome = driver.Report(prFound, 1);
    // Finding A makes the negation false for good, so the answer is raNoHit and no further place
    // can change it.
    EXPECT_EQ(outcome.answer, raNoHit);
    EXPECT_EQ(outcome.exprValue, evFalse);
}

TEST(KeywordProtocol, NothingFoundDecidesAtTheEnd) {
    ProtocolDriver driver("A || B");
    driver.expr.FinishDocument();
    // Operands never found become 0 at the end. For "! A" below, that same step is what makes the
    // expression true.
    EXPECT_EQ(driver.expr.strTokens, "0|0");
    EXPECT_EQ(driver.expr.Evaluate(), evFalse);

    ProtocolDriver absent("! A");
    absent.expr.FinishDocument();
    EXPECT_EQ(absent.expr.Evaluate(), evTrue);
}

// An operand with an exclusion is only marked as seen; the end of the document decides.
TEST(KeywordProtocol, ExclusionWaitsForTheEnd) {
    ProtocolDriver driver("M[^J]");
    EXPECT_EQ(driver.Current(), "J");
    ExpectOutcome(driver.Report(prNotFound), raPreviousPiece, 0, evUndecided, "M");
    // The place itself counts as found, yet the token stays 2 and only strSeen records it, since
    // the operand is not decided before the end of the document.
    ExpectOutcome(driver.Report(prFound, 1), raAllTried, 0, evTrue, "M");
    EXPECT_EQ(driver.expr.strTokens, "2");
    EXPECT_EQ(driver.expr.strSeen, "1");

    // Returns 1 when there was a mark to take back and 0 when there was none, so the second call
    // changes nothing.
    EXPECT_EQ(driver.expr.UnmarkFound(0), 1);
    EXPECT_EQ(driver.expr.UnmarkFound(0), 0);
    EXPECT_EQ(driver.expr.strSeen, "2");

    // J found refutes the place before it; M may still end here, where J is not matched.
    driver.expr.NextOperandPiece();
    ExpectOutcome(driver.Report(prFound, 1), raPreviousPiece, 0, evUndecided, "M");
    // Refuted is true after the report for J and false again after the next report, so it has to
    // be read in between.
    EXPECT_TRUE(driver.expr.Refuted());
    ExpectOutcome(driver.Report(prNotFound), raAllTried, 0, evFalse, "M");
    EXPECT_FALSE(driver.expr.Refuted());
    driver.expr.NextOperandPiece();
    ExpectOutcome(driver.Report(prNotFound), raPreviousPiece, 0, evUndecided, "M");
    // The first mark was taken back above, so this new place is what makes the document match.
    ExpectOutcome(driver.Report(prFound, 1), raAllTried, 0, evTrue, "M");
    driver.expr.FinishDocument();
    EXPECT_EQ(driver.expr.Evaluate(), evTrue);
}

TEST(KeywordProtocol, ResetValuesStartsEveryDocumentAfresh) {
    ProtocolDriver driver("A && M[^J]");
    // The three reports go to J, M and A in turn: J absent, M found, then A found.
    driver.Report(prNotFound);
    driver.Report(prFound, 1);
    driver.Report(prFound, 1);
    driver.expr.FinishDocument();
    ASSERT_EQ(driver.expr.Evaluate(), evTrue);

    driver.expr.ResetValues();
    EXPECT_EQ(driver.expr.strTokens, "2&2");
    // There is one mark for each token, the operator included, so "2&2" has three.
    EXPECT_EQ(driver.expr.strSeen, "222");
    EXPECT_EQ(driver.expr.nResult, evUndecided);
    // Nodes are numbered like tokens: the operator takes index 1, which puts the second operand at
    // 2.
    EXPECT_EQ(driver.Operand(2).strTokens, "2[^2]");
    EXPECT_EQ(driver.Current(), "J");
}

// With no operands the calls still have to answer: no current piece, all tried for a report, and 0
// for an index beyond the tokens.
TEST(KeywordProtocol, EmptyExpressionNamesNothing) {
    COuterExpr expr;
    expr.ResetValues();
    EXPECT_EQ(expr.CurrentPiece(), nullptr);
    int length = 0, operandValue = 0, exprValue = 0;
    EXPECT_EQ(expr.ReportPiece(prFound, length, operandValue, exprValue), raAllTried);
    EXPECT_EQ(expr.UnmarkFound(5), 0);
}

// ---- piece walk ---------------------------------------------------------------------------

// The walk as the matcher's preparation runs it: each piece adds its text length.
std::vector<std::pair<std::string, int>> Walk(COuterExpr& expr) {
    std::vector<std::pair<std::string, int>> visits;
    int value = 0;
    CKeyPiece* piece = nullptr;
    // NextPiece takes value as the end of the piece just visited and sets it for the next one. In
    // "mm[jjj]k" it goes in as 4 after jjj and comes back as 1 for mm, because the optional jjj
    // need not be there.
    for (bool more = expr.FirstPiece(piece); more; more = expr.NextPiece(piece, value)) {
        visits.emplace_back(piece->strText.c_str(), value);
        value += piece->strText.GetLength();
    }
    return visits;
}

struct WalkCase {
    const char* keyword;
    std::vector<std::pair<std::string, int>> visits;
    int minLength;
};

class KeywordWalk : public testing::TestWithParam<WalkCase> {};

TEST_P(KeywordWalk, VisitsPiecesFromTheEnd) {
    KeywordCompiler compiler;
    ASSERT_EQ(compiler.Compile(GetParam().keyword), 1);
    EXPECT_EQ(Walk(compiler.expr), GetParam().visits);
    EXPECT_EQ(compiler.expr.MinLength(), GetParam().minLength);
}

using Visits = std::vector<std::pair<std::string, int>>;

// In the last case eee puts both alternatives at 3. The shorter one, d, puts bb at 4, and the two
// bytes of bb put a at 6, so this operand needs 7 bytes. That is less than the 8 of ffffffff, and
// MinLength reports the shortest operand. An excluded piece such as jjj in "mm[^jjj]" adds no
// length.
INSTANTIATE_TEST_SUITE_P(
    Pieces, KeywordWalk,
    testing::Values(
        WalkCase{"abcde", Visits{{"abcde", 0}}, 5},
        WalkCase{"mm[jjj]k", Visits{{"k", 0}, {"jjj", 1}, {"mm", 1}}, 3},
        WalkCase{"mm[jjj|k] && abcd", Visits{{"abcd", 0}, {"k", 0}, {"jjj", 0}, {"mm", 1}}, 3},
        WalkCase{"mm[^jjj]", Visits{{"jjj", 0}, {"mm", 0}}, 2},
        WalkCase{"mm[jjj]", Visits{{"jjj", 0}, {"mm", 0}}, 2},
        WalkCase{"a[bb[cc|d]]eee || ffffffff",
                 Visits{{"ffffffff", 0}, {"eee", 0}, {"d", 3}, {"cc", 3}, {"bb", 4}, {"a", 6}}, 7}),
    ByKeyword());

TEST(KeywordWalk, EmptyExpression) {
    COuterExpr expr;
    CKeyPiece* piece = nullptr;
    EXPECT_FALSE(expr.FirstPiece(piece));
    EXPECT_EQ(piece, nullptr);
    // No operand supplies a length here, and the result is 4095 rather than 0.
    EXPECT_EQ(expr.MinLength(), 4095);
}

} // namespace
