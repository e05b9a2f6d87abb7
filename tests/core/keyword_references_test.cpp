#include "core/keyword/MacroException.h"
#include "keyword_support.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>
#include <string>

namespace {

std::string Expand(const CMapKeywords& store, const char* text) {
    CMetaCharSet standard;
    // The result is copied into a std::string before the temporary it points into goes away.
    return ExpandReferences(text, standard, store).c_str();
}

TEST(KeywordReferences, ReplacedByContentInParentheses) {
    CMapKeywords store;
    store.entries = {{"X", "B || C"}, {"Y", "[[X]] && D"}};
    EXPECT_EQ(Expand(store, "A && [[X]]"), "A && (B || C)");
    // Expansion is repeated inside the inserted content: [[Y]] first becomes ([[X]] && D) and then
    // ((B || C) && D). The parentheses keep each entry together, which matters because operators
    // have equal precedence and are read from left to right.
    EXPECT_EQ(Expand(store, "[[Y]]%E"), "((B || C) && D)%E");
    EXPECT_EQ(Expand(store, "[[X]][[X]]"), "(B || C)(B || C)");
    EXPECT_EQ(Expand(store, "no reference"), "no reference");
}

TEST(KeywordReferences, UnclosedReferenceIsCopied) {
    CMapKeywords store;
    store.entries = {{"X", "B"}};
    EXPECT_EQ(Expand(store, "A[[X"), "A[[X");
    // A single closing bracket does not end the name, so the rest is copied as it stands while the
    // complete reference before it is still replaced.
    EXPECT_EQ(Expand(store, "[[X]] [[X]"), "(B) [[X]");
}

TEST(KeywordReferences, NamesCompareExactly) {
    CMapKeywords store;
    store.entries = {{"X", "B"}};
    // Case, spaces and an empty name all count. A name that is not in the store raises an
    // exception instead of being left in the text.
    EXPECT_THROW(Expand(store, "[[x]]"), CMacroException);
    EXPECT_THROW(Expand(store, "[[ X]]"), CMacroException);
    EXPECT_THROW(Expand(store, "[[]]"), CMacroException);
}

// The long vowel mark 0x815B ends in the byte of "[", 0x815D in that of "]": neither
// opens or closes a reference.
TEST(KeywordReferences, TrailByteIsNoBracket) {
    CMapKeywords store;
    store.entries = {{"X", "B"}, {"X\x81]", "C"}};
    // After the double-byte character only one "[" remains, so no reference opens and the text is
    // copied unchanged.
    EXPECT_EQ(Expand(store, "\x81\x5B[X]]"), "\x81\x5B[X]]");
    // 0x81 0x5D is one character, so the name ends before the last two brackets
    EXPECT_EQ(Expand(store, "[[X\x81]]]"), "(C)");
}

TEST(KeywordReferences, OtherMetaCharacters) {
    CMapKeywords store;
    store.entries = {{"X", "B"}};
    CMetaCharSet metaChars;
    metaChars.SetText(CMetaCharSet::mcBlockOpen, "<");
    metaChars.SetText(CMetaCharSet::mcBlockClose, ">");
    metaChars.SetText(CMetaCharSet::mcOpen, "{");
    metaChars.SetText(CMetaCharSet::mcClose, "}");
    ASSERT_EQ(metaChars.Validate(), 0);
    // Two block characters in a row open or close a reference, and the inserted parentheses also
    // come from the set in use. Under this set "[[X]]" is plain text.
    EXPECT_STREQ(ExpandReferences("A<<X>>[[X]]", metaChars, store), "A{B}[[X]]");
}

TEST(KeywordReferences, SelfReferenceIsRejected) {
    CMapKeywords store;
    // Three kinds of loop: Self names itself, P and Q name each other, and R is outside the loop
    // but leads into it.
    store.entries = {
        {"Self", "a || [[Self]]"}, {"P", "[[Q]]"}, {"Q", "b && [[P]]"}, {"R", "[[P]]"}};
    EXPECT_THROW(Expand(store, "[[Self]]"), CMacroException);
    EXPECT_THROW(Expand(store, "[[P]]"), CMacroException);
    EXPECT_THROW(Expand(store, "x && [[R]]"), CMacroException);
}

// The same entry twice side by side is no loop.
TEST(KeywordReferences, RepeatedEntryIsNoLoop) {
    CMapKeywords store;
    store.entries = {{"X", "b"}, {"Y", "[[X]] || [[X]]"}};
    // X and Y are each expanded more than once here, so the loop check may only object to an entry
    // that is still being expanded, not to one used before.
    EXPECT_EQ(Expand(store, "[[Y]] && [[Y]]"), "((b) || (b)) && ((b) || (b))");
}

TEST(KeywordReferences, DeepChainIsRejected) {
    CMapKeywords store;
    // E0 leads through all 40 entries to "end", while E10 passes through 30, so the depth limit
    // has to lie between the two.
    for (int i = 0; i < 40; ++i)
        store.entries["E" + std::to_string(i)] =
            i == 39 ? "end" : "[[E" + std::to_string(i + 1) + "]]";
    EXPECT_THROW(Expand(store, "[[E0]]"), CMacroException);
    EXPECT_NO_THROW(Expand(store, "[[E10]]"));
}

// Each entry doubles the one below it: without a bound the text would grow to gigabytes.
TEST(KeywordReferences, ExplosiveExpansionIsRejected) {
    CMapKeywords store;
    store.entries["D0"] = "abcdefgh";
    for (int i = 1; i <= 30; ++i) {
        std::string below = "[[D" + std::to_string(i - 1) + "]]";
        store.entries["D" + std::to_string(i)] = below + "||" + below;
    }
    EXPECT_THROW(Expand(store, "[[D30]]"), CMacroException);
    // With its parentheses D0 takes 10 characters, and each level doubles that and adds 4: 24, 52,
    // 108, 220 and 444 for D5. At D30 the same rule gives about 15 billion.
    EXPECT_NO_THROW(Expand(store, "[[D5]]"));
}

TEST(KeywordReferences, CompileUsesTheStore) {
    KeywordCompiler compiler;
    compiler.store.entries = {{"X", "B || C"}};
    ASSERT_EQ(compiler.Compile("A && [[X]]"), 1);
    // The parentheses added by the expansion become tokens of their own, and each operand starts
    // undecided.
    EXPECT_EQ(compiler.expr.strTokens, "2&(2|2)");
}

struct MessageCase {
    const char* keyword;
    int message;
};

class ReferenceMessages : public testing::TestWithParam<MessageCase> {};

TEST_P(ReferenceMessages, Shown) {
    KeywordCompiler compiler;
    compiler.store.entries = {
        {"Self", "a || [[Self]]"}, {"P", "[[Q]]"}, {"Q", "b && [[P]]"}, {"Bad", "(a"}};
    EXPECT_EQ(compiler.Compile(GetParam().keyword), 0);
    EXPECT_EQ(compiler.Refusal(), GetParam().message);
    EXPECT_TRUE(compiler.ports.boxes.empty());
}

// Loops and unknown names give 656. "[[Bad]]" expands without trouble to "((a)", and only
// compiling that text finds the unbalanced parenthesis, hence 613. The unclosed reference in
// "A[[Self" is copied and then fails in the same way.
INSTANTIATE_TEST_SUITE_P(Keywords, ReferenceMessages,
                         testing::Values(MessageCase{"[[Self]]", 656},
                                         MessageCase{"A && [[P]]", 656},
                                         MessageCase{"[[Nobody]]", 656},
                                         MessageCase{"[[Bad]]", 613}, MessageCase{"A[[Self", 613}),
                         ByKeyword());

} // namespace
