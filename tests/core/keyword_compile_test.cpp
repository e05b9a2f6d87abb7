#include "keyword_support.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct TokenCase {
    const char* keyword;
    const char* outer;
    // One entry for each '2' in outer. For M[J]K the outer string is a single 2 and its entry is
    // 2[2]2, for the text before, inside and after the brackets.
    std::vector<std::string> inner;
};

class KeywordTokens : public testing::TestWithParam<TokenCase> {};

TEST_P(KeywordTokens, CompileToTokensWithoutMessage) {
    KeywordCompiler compiler;
    const TokenCase& c = GetParam();
    EXPECT_EQ(compiler.Compile(c.keyword), 1);
    EXPECT_EQ(compiler.Refusal(), 0);
    EXPECT_EQ(compiler.expr.strTokens, c.outer);
    EXPECT_EQ(compiler.InnerTokens(), c.inner);
    EXPECT_EQ(compiler.expr.nodes.size(), compiler.expr.strTokens.size());
    EXPECT_EQ(compiler.expr.strSeen, std::string(compiler.expr.strTokens.size(), '2'));
    EXPECT_EQ(compiler.expr.pLengths.size(), compiler.expr.strTokens.size() + 1);
}

// A keyword of many words compiles as one of few: each word's tokens extend the state of
// those before (the cost is measured in bench/keyword_bench).
TEST(KeywordCompileLong, ThousandsOfWordsGiveTheSameTokensAsOneWord) {
    std::string spaced;
    std::string joined;
    for (int i = 0; i < 5000; ++i) {
        // The two keywords differ in the blank after each operator: one falls into thousands of
        // words at its blanks, the other has none.
        spaced += "hello&& ";
        joined += "hello&&";
    }
    KeywordCompiler words;
    KeywordCompiler word;
    ASSERT_EQ(words.Compile((spaced + "x").c_str()), 1);
    ASSERT_EQ(word.Compile((joined + "x").c_str()), 1);
    EXPECT_EQ(words.expr.strTokens, word.expr.strTokens);
    // 5000 operands, 5000 operators and the final x make 10001 tokens, and pLengths has one
    // element more.
    EXPECT_EQ(words.expr.strTokens.size(), 10001u);
    EXPECT_EQ(words.expr.strSeen, std::string(10001, '2'));
    EXPECT_EQ(words.expr.pLengths, std::vector<int>(10002, 0));
}

INSTANTIATE_TEST_SUITE_P(
    StandardSet, KeywordTokens,
    testing::Values(TokenCase{"A && (B || D)", "2&(2|2)", {"2", "2", "2"}},
                    TokenCase{"A&&(B||D)", "2&(2|2)", {"2", "2", "2"}},
                    TokenCase{"A % B", "2%2", {"2", "2"}}, TokenCase{"! A", "!2", {"2"}},
                    TokenCase{"!A", "!2", {"2"}}, TokenCase{"M[J]K", "2", {"2[2]2"}},
                    TokenCase{"M[J|K]", "2", {"2[2|2]"}}, TokenCase{"M[^J]", "2", {"2[^2]"}},
                    TokenCase{"M[J]", "2", {"2[2]"}},
                    TokenCase{"  A\t&&\x81\x40"
                              "B  ",
                              "2&2",
                              {"2", "2"}}),
    ByKeyword());

TEST(KeywordCompile, AndWithAndWithoutSpacesGivesTheSameTokens) {
    KeywordCompiler spaced, joined;
    ASSERT_EQ(spaced.Compile("A && B"), 1);
    ASSERT_EQ(joined.Compile("A&&B"), 1);
    EXPECT_EQ(spaced.expr.strTokens, joined.expr.strTokens);
    EXPECT_EQ(spaced.PieceTexts(), joined.PieceTexts());
}

TEST(KeywordCompile, PiecesKeepTheirText) {
    KeywordCompiler compiler;
    ASSERT_EQ(compiler.Compile("a*d && M[J|K]"), 1);
    // Brackets and the bar between alternatives cut a keyword into pieces, but a wildcard does
    // not: a*d stays whole.
    EXPECT_EQ(compiler.PieceTexts(), (std::vector<std::string>{"a*d", "M", "J", "K"}));
}

TEST(KeywordCompile, EscapedOperatorIsLiteral) {
    KeywordCompiler compiler;
    // The keyword is A\&&B. The prefix takes the operator meaning from both characters of "&&", so
    // one operand remains, and its piece still contains the prefix.
    ASSERT_EQ(compiler.Compile("A\\&&B"), 1);
    EXPECT_EQ(compiler.expr.strTokens, "2");
    EXPECT_EQ(compiler.PieceTexts(), std::vector<std::string>{"A\\&&B"});

    // With its bracket escaped the keyword opens no group, so the inner string is a plain 2 and
    // the missing "]" is no error.
    ASSERT_EQ(compiler.Compile("M\\[J"), 1);
    EXPECT_EQ(compiler.InnerTokens(), std::vector<std::string>{"2"});
}

// 0x5C is a valid second byte: the character 0x955C ends in it but is no prefix.
TEST(KeywordCompile, TrailByteLikeThePrefixDoesNotEscape) {
    KeywordCompiler compiler;
    // The pair 95 5C has to be read as one character; taken byte by byte, 5C would escape the
    // operator and leave one operand instead of two.
    ASSERT_EQ(compiler.Compile("\x95\x5C&&B"), 1);
    EXPECT_EQ(compiler.expr.strTokens, "2&2");
    EXPECT_EQ(compiler.PieceTexts(), (std::vector<std::string>{"\x95\x5C", "B"}));
}

TEST(KeywordCompile, TwoWordsWithoutOperatorAreASyntaxError) {
    KeywordCompiler compiler;
    EXPECT_EQ(compiler.Compile("A B"), 0);
    EXPECT_EQ(compiler.Refusal(), 613);
    EXPECT_TRUE(compiler.ports.boxes.empty()); // its caller tells the user
}

// Keywords are user input: each bad one gets its message, none crashes.
struct BadCase {
    // A std::string because some cases are built at run time. A message of 0 marks input that must
    // compile.
    std::string keyword;
    int message;
};

class KeywordBadInput : public testing::TestWithParam<BadCase> {};

TEST_P(KeywordBadInput, GetsItsMessage) {
    KeywordCompiler compiler;
    compiler.store.entries = {{"Loop", "x || [[Loop]]"}};
    const BadCase& c = GetParam();
    EXPECT_EQ(compiler.Compile(c.keyword.c_str()), c.message == 0 ? 1 : 0);
    EXPECT_EQ(compiler.Refusal(), c.message);
}

// The cases with 2000 levels make sure that deep nesting ends in the syntax message and not in an
// exhausted stack, while 100 levels must still compile. A name in double brackets refers to a
// stored entry, which is why "[[Missing]]" gets 656 but the unbalanced "M[[J]" gets 613.
INSTANTIATE_TEST_SUITE_P(
    UserInput, KeywordBadInput,
    testing::Values(BadCase{"", 613}, BadCase{"   ", 613}, BadCase{"(A && B", 613},
                    BadCase{"A && B)", 613}, BadCase{"()", 613}, BadCase{"M[J", 613},
                    BadCase{"MJ]", 613}, BadCase{"M[]", 613}, BadCase{"M[[J]", 613},
                    BadCase{"[J]]", 613}, BadCase{"&&", 613}, BadCase{"&& || %", 613},
                    BadCase{"!", 613}, BadCase{"A &&", 613}, BadCase{"|| A", 613},
                    BadCase{"M|", 613}, BadCase{"M^", 613}, BadCase{"[|]", 613},
                    // a lone prefix at the end is a literal character
                    BadCase{"A\\", 0}, BadCase{"\\", 0},
                    // bytes that are no CP932 characters are literal bytes
                    BadCase{"\x80\xA0\xFD\xFE\xFF", 0}, BadCase{"A\x81", 0}, BadCase{"\x81&&B", 0},
                    BadCase{"A && \x81", 0}, BadCase{"\xFF && \x80", 0},
                    BadCase{std::string(2000, '(') + "A" + std::string(2000, ')'), 613},
                    BadCase{std::string(2000, '!') + "A", 613},
                    BadCase{"M" + std::string(2000, '['), 613},
                    BadCase{std::string(100, '(') + "A" + std::string(100, ')'), 0},
                    BadCase{"[[Missing]]", 656}, BadCase{"A && [[Loop]]", 656}),
    ByKeyword());

TEST(KeywordCompile, LongDoubleByteKeyword) {
    KeywordCompiler compiler;
    std::string keyword;
    // 127 two-byte characters make 254 bytes, and the lone lead byte brings the length to 255. The
    // keyword must come back as one piece with that last byte intact.
    while (keyword.size() < 254)
        keyword += "\x88\x9F"; // a kanji
    keyword += '\x88';         // 255 bytes: the last lead byte has no partner
    ASSERT_EQ(keyword.size(), 255u);
    EXPECT_EQ(compiler.Compile(keyword.c_str()), 1);
    EXPECT_EQ(compiler.PieceTexts(), std::vector<std::string>{keyword});
}

TEST(KeywordCompile, CompilingAgainReplacesTheContents) {
    KeywordCompiler compiler;
    ASSERT_EQ(compiler.Compile("A && B || C"), 1);
    // The same compiler object is used again, so tokens, nodes or pieces kept from the
    // three-operand keyword would show up in the checks.
    ASSERT_EQ(compiler.Compile("X"), 1);
    EXPECT_EQ(compiler.expr.strTokens, "2");
    EXPECT_EQ(compiler.expr.nodes.size(), 1u);
    EXPECT_EQ(compiler.PieceTexts(), std::vector<std::string>{"X"});
}

// ---- word operators -----------------------------------------------------------------------

class BasicLikeCompiler : public KeywordCompiler {
public:
    // The operator set is in place before any Compile call, since the tokens depend on it.
    BasicLikeCompiler() { metaChars.SetBasicLike(); }
};

class WordOperators : public testing::TestWithParam<TokenCase> {};

TEST_P(WordOperators, BasicLikeSetCompiles) {
    BasicLikeCompiler compiler;
    const TokenCase& c = GetParam();
    EXPECT_EQ(compiler.Compile(c.keyword), 1);
    EXPECT_EQ(compiler.Refusal(), 0);
    EXPECT_EQ(compiler.expr.strTokens, c.outer);
    EXPECT_EQ(compiler.InnerTokens(), c.inner);
}

// The outer tokens are the same characters as for the symbol set: AND gives & and NOT gives !. A
// word operator counts where it stands as a word of its own, so BAND and AANDB are single
// operands. The bar within brackets keeps its symbol in this set.
INSTANTIATE_TEST_SUITE_P(
    BasicLike, WordOperators,
    testing::Values(TokenCase{"A AND B", "2&2", {"2", "2"}}, TokenCase{"A OR B", "2|2", {"2", "2"}},
                    TokenCase{"A XOR B", "2%2", {"2", "2"}}, TokenCase{"NOT A", "!2", {"2"}},
                    TokenCase{"(A OR B) AND NOT C", "(2|2)&!2", {"2", "2", "2"}},
                    TokenCase{"A\x81\x40"
                              "AND\tB",
                              "2&2",
                              {"2", "2"}},
                    // inside a keyword the letters are text
                    TokenCase{"BAND", "2", {"2"}}, TokenCase{"AANDB", "2", {"2"}},
                    TokenCase{"M[J|K] AND X", "2&2", {"2[2|2]", "2"}}),
    ByKeyword());

TEST(WordOperatorsCase, OnlyTheTextAsGivenIsAnOperator) {
    BasicLikeCompiler compiler;
    EXPECT_EQ(compiler.Compile("a and b"), 0);
    EXPECT_EQ(compiler.Refusal(), 613);
    EXPECT_EQ(compiler.Compile("A And B"), 0);
    EXPECT_EQ(compiler.Refusal(), 613);
}

TEST(WordOperatorsCase, EscapedWordIsAKeyword) {
    BasicLikeCompiler compiler;
    // The prefix turns AND into an operand, so the keyword reads as operand, OR, operand. The
    // piece keeps the prefix, as with escaped symbols.
    ASSERT_EQ(compiler.Compile("\\AND OR B"), 1);
    EXPECT_EQ(compiler.expr.strTokens, "2|2");
    EXPECT_EQ(compiler.PieceTexts(), (std::vector<std::string>{"\\AND", "B"}));
}

TEST(WordOperatorsCase, StandardSetTakesTheWordsAsKeywords) {
    KeywordCompiler compiler;
    EXPECT_EQ(compiler.Compile("A AND B"), 0);
    EXPECT_EQ(compiler.Refusal(), 613);
}

TEST(WordOperatorsCase, SymbolOperatorsStayRecognisedInsideWords) {
    KeywordCompiler compiler;
    ASSERT_EQ(compiler.metaChars.GetText(CMetaCharSet::mcAnd), CDString("&&"));
    compiler.metaChars.SetText(CMetaCharSet::mcOr, "OR");
    // Needed for more than the check: Validate also gives the "or" role the kind that fits its new
    // text, letters instead of a symbol.
    ASSERT_EQ(compiler.metaChars.Validate(), 0);
    // Both sorts of operator in one keyword: "&&" is found without blanks around it, while OR
    // stands between blanks.
    ASSERT_EQ(compiler.Compile("A&&B OR C"), 1);
    EXPECT_EQ(compiler.expr.strTokens, "2&2|2");
}

TEST(WordOperatorsCase, DoubleByteOperatorText) {
    KeywordCompiler compiler;
    compiler.metaChars.SetText(CMetaCharSet::mcAnd, "\x82\xa9\x82\xc2"); // かつ
    ASSERT_EQ(compiler.metaChars.Validate(), 0);
    // The token is still &, because tokens use the fixed character of the role and not the text
    // that was set for it.
    ASSERT_EQ(compiler.Compile("A \x82\xa9\x82\xc2 B"), 1);
    EXPECT_EQ(compiler.expr.strTokens, "2&2");
}

} // namespace
