// How the matcher reports a document: the entries it adds, holds back, commits and drops,
// and how it stops.
#include "keyword_support.h"
#include "matcher_support.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<int64_t>;

TEST(MatcherDocument, PlainModeShowsTheFileAtTheFirstHitAndEveryLine) {
    CMatcherRig rig("abc", "", false);
    CMemoryScanTarget target("abc x abc");
    EXPECT_EQ(rig.Search(target), 1);
    ASSERT_EQ(target.shown.size(), 3u);
    EXPECT_TRUE(target.shown[0].file);
    EXPECT_EQ(target.ShownLines(), (Lines{0, 6}));
    // Three entries are added, the file first and then the lines at 0 and 6, and none of them
    // waits for a verdict.
    EXPECT_EQ(target.modes, (std::vector<int>{amShow, amShow, amShow}));
    EXPECT_EQ(target.commits, (std::vector<int>{0}));
}

// The reader knows that no hit ends before matchStart (text passed over unconverted).
TEST(MatcherDocument, NoHitIsLookedForEndingBeforeTheBlocksMatchStart) {
    CMatcherRig rig("abc", "", false);
    CMemoryScanTarget target("abc x abc");
    // The first abc has its last byte at 2 and is passed over; the second covers 6 to 8 and is
    // found.
    target.matchStart = 3;
    EXPECT_EQ(rig.Search(target), 1);
    EXPECT_EQ(target.ShownLines(), (Lines{6}));
}

TEST(MatcherDocument, PlainModeWithoutHitAddsNothing) {
    CMatcherRig rig("abc", "", false);
    CMemoryScanTarget target("ab bc");
    EXPECT_EQ(rig.Search(target), 1);
    EXPECT_TRUE(target.shown.empty());
    // modes also records entries that are held back or refused, so an empty list means that
    // nothing was even offered.
    EXPECT_TRUE(target.modes.empty());
}

TEST(MatcherDocument, EmptyKeywordFindsNothing) {
    CMatcherRig rig("", "j", false);
    // An empty keyword is no preparation error; the search runs and has no hits.
    ASSERT_TRUE(rig.Prepared());
    EXPECT_EQ(rig.Hits("abc"), Lines{});
}

TEST(MatcherDocument, ExpressionHoldsEverythingBackUntilTheDocumentIsKnown) {
    CMatcherRig rig("abc && xyz", "", true);
    ASSERT_TRUE(rig.Matcher().IsExpressionMode());
    CMemoryScanTarget target("abc xyz");
    EXPECT_EQ(rig.Search(target), 1);
    EXPECT_EQ(target.modes, (std::vector<int>{amHold, amHold, amHold}));
    // The last value is the verdict, where 1 shows the held entries and 0 discards them. The 0
    // before it comes in both outcomes.
    EXPECT_EQ(target.commits, (std::vector<int>{0, 1}));
    EXPECT_EQ(target.ShownFiles(), 1);
    EXPECT_EQ(target.ShownLines(), (Lines{0, 4}));
}

TEST(MatcherDocument, ExpressionNotSatisfiedShowsNothing) {
    CMatcherRig rig("abc && xyz", "", true);
    // Two hits of the same operand do not make up for the missing xyz.
    CMemoryScanTarget target("abc abc");
    EXPECT_EQ(rig.Search(target), 1);
    EXPECT_TRUE(target.shown.empty());
    EXPECT_EQ(target.commits, (std::vector<int>{0, 0}));
}

TEST(MatcherDocument, ValuesDoNotCarryOverToTheNextDocument) {
    CMatcherRig rig("abc && xyz", "", true);
    CMemoryScanTarget first("abc only");
    EXPECT_EQ(rig.Search(first), 1);
    // The same rig searches both documents. If abc still counted as found from the first one, xyz
    // would complete the expression here.
    CMemoryScanTarget second("xyz only");
    EXPECT_EQ(rig.Search(second), 1);
    EXPECT_TRUE(second.shown.empty());
}

TEST(MatcherDocument, NotGivesTheDocumentUpAtTheFirstOccurrence) {
    CMatcherRig rig("!abc", "", true);
    ASSERT_TRUE(rig.Matcher().IsExpressionMode());
    CMemoryScanTarget with("x abc y abc");
    EXPECT_EQ(rig.Search(with), 1);
    EXPECT_TRUE(with.shown.empty());
    EXPECT_EQ(with.commits, (std::vector<int>{0, 0}));

    CMemoryScanTarget without("x ab y");
    EXPECT_EQ(rig.Search(without), 1);
    // A keyword satisfied by absence has no place to point at, so the file is listed without
    // lines.
    EXPECT_EQ(without.ShownFiles(), 1);
    EXPECT_TRUE(without.ShownLines().empty());
}

TEST(MatcherDocument, ExclusionRefutedRightAfterTheMatchIsWithdrawn) {
    CMatcherRig rig("ab[^cd]", "", true);
    ASSERT_TRUE(rig.Prepared());
    EXPECT_EQ(rig.Hits("x ab y"), (Lines{2}));
    EXPECT_EQ(rig.Hits("x abcd y"), Lines{});
    // The excluded text refutes only the ab directly before it; the later ab at 5 still counts.
    EXPECT_EQ(rig.Hits("abcd ab"), (Lines{5}));

    CMemoryScanTarget target("x abcd y");
    EXPECT_EQ(rig.Search(target), 1);
    // The line is added as soon as ab matches and taken back once cd is seen, which counts as one
    // drop.
    EXPECT_EQ(target.drops, 1);
    EXPECT_TRUE(target.shown.empty());
}

TEST(MatcherDocument, SinglePieceWithoutMetacharactersIsSearchedPlainly) {
    CMapKeywords store;
    store.entries["ref"] = "abc";
    // Brackets around a single piece and a reference to a stored keyword dissolve before the mode
    // is chosen, so all three end up as the piece abc.
    for (const char* keyword : {"abc", "(abc)", "[[ref]]"}) {
        CMatcherRig rig(keyword, "", true, &store);
        ASSERT_TRUE(rig.Prepared()) << keyword;
        EXPECT_FALSE(rig.Matcher().IsExpressionMode()) << keyword;
        ASSERT_NE(rig.Matcher().PlainPiece(), nullptr);
        EXPECT_STREQ(rig.Matcher().PlainPiece()->strText.c_str(), "abc") << keyword;
        EXPECT_EQ(rig.Hits("x abc"), (Lines{2})) << keyword;
    }
    // The escape in a\x41 is enough to need expression mode, although it compiles to a plain byte.
    for (const char* keyword : {"a*c", "a?c", "a\\x41", "!abc", "abc && xyz"}) {
        CMatcherRig rig(keyword, "", true);
        ASSERT_TRUE(rig.Prepared()) << keyword;
        EXPECT_TRUE(rig.Matcher().IsExpressionMode()) << keyword;
    }
}

TEST(MatcherDocument, CancelBeforeTheFirstBlockStops) {
    CMatcherRig rig("abc", "", false);
    CMemoryScanTarget target("abc");
    // The very first check already answers with a cancel, so no block is read, yet the commit with
    // 0 is still made.
    target.cancelAfterChecks = 1;
    EXPECT_EQ(rig.Search(target), 0);
    EXPECT_EQ(target.blocksRead, 0);
    EXPECT_TRUE(target.shown.empty());
    EXPECT_EQ(target.commits.back(), 0);
}

TEST(MatcherDocument, CancelIsAskedBeforeEachHit) {
    CMatcherRig rig("abc", "", false);
    CMemoryScanTarget target("abc abc");
    target.cancelAfterChecks = 3; // the block, the first hit, then stop at the second
    EXPECT_EQ(rig.Search(target), 0);
    // The first line was shown directly, so a later cancel does not take it back.
    EXPECT_EQ(target.ShownLines(), (Lines{0}));
}

TEST(MatcherDocument, ReadErrorStopsAndDiscardsHeldBackEntries) {
    // The filler stretches the document over several 1024-byte buffers, so that a block 1 exists
    // to fail, while both words lie in block 0.
    std::string document = "abc xyz" + std::string(3000, '.');
    CMatcherRig plain("abc", "", false);
    CMemoryScanTarget plainTarget(document, 1024);
    plainTarget.readErrorAtBlock = 1;
    EXPECT_EQ(plain.Search(plainTarget), 0);
    EXPECT_EQ(plainTarget.ShownLines(), (Lines{0}));

    CMatcherRig expr("abc && xyz", "", true);
    CMemoryScanTarget exprTarget(document, 1024);
    exprTarget.readErrorAtBlock = 1;
    EXPECT_EQ(expr.Search(exprTarget), 0);
    EXPECT_TRUE(exprTarget.shown.empty());
    // Both operands were already found in block 0, but an unfinished document gets no positive
    // verdict.
    EXPECT_EQ(exprTarget.commits.back(), 0);
}

TEST(MatcherDocument, RefusedEntryStopsAtOnce) {
    CMatcherRig rig("abc", "", false);
    CMemoryScanTarget target("abc abc abc");
    target.refuseAfterLines = 1;
    EXPECT_EQ(rig.Search(target), 0);
    EXPECT_EQ(target.ShownLines(), (Lines{0}));
    // The third abc is not offered any more, or there would be four modes.
    EXPECT_EQ(target.modes.size(), 3u); // file, line, refused line
}

// A match is compared backwards from its end; in a later block that reaches back only over
// the 256 bytes the block repeats from the one before.
TEST(MatcherDocument, MatchReachingBeyondTheRepeatedBytesIsNotConfirmed) {
    CMatcherRig rig("a*b", "", true);
    for (int gap : {200, 400}) {
        // b lies in the second 1 KB block, whose buffer begins at 767.
        std::string document = std::string(static_cast<std::size_t>(1100 - gap - 1), '.') + "a" +
                               std::string(static_cast<std::size_t>(gap), '-') + "b";
        Lines expected{1100 - gap - 1};
        EXPECT_EQ(rig.Hits(document), expected) << gap;
        // With gap 200 the a stands at 1100 - 200 - 1 = 899, inside the buffer that begins at 767.
        // With gap 400 it stands at 699, before that buffer, and the match is lost. The default
        // buffer above finds both.
        EXPECT_EQ(rig.Hits(document, 1024), gap < 300 ? expected : Lines{}) << gap;
    }
}

// In a run of double-byte characters whose both bytes lie in the lead-byte range, only the
// start of the document tells where characters begin.
TEST(MatcherDocument, CharacterAlignmentIsKeptAcrossBlocks) {
    const std::string run = Sjis("亜"); // 0x88 0x9F
    // These two bytes occur at each border between characters but never form a character of the
    // run, so a hit would mean that alignment was lost.
    std::string misaligned = "\x9F\x88";
    // The single-byte x moves each character by one, so the block borders are tried against both
    // alignments.
    for (const std::string& lead : {std::string(), std::string("x")}) {
        std::string document = lead;
        for (int i = 0; i < 2000; ++i)
            document += run;
        CMatcherRig rig(misaligned, "j", false);
        EXPECT_EQ(rig.Hits(document, 1024), Lines{}) << lead.size();
        CMatcherRig aligned(run + run, "j", false);
        // Matches may overlap: 2000 characters in a row contain 1999 neighbouring pairs, and none
        // may be lost or doubled at a block border.
        EXPECT_EQ(aligned.Hits(document, 1024).size(), 1999u) << lead.size();
    }
}

} // namespace
