/*
 * Checks a set of operator texts, one for each role, together with the kind the set assigns to
 * each text. The fixture supplies a settings file in a temporary directory; StoredSet composes its
 * contents and a CMetaCharSet built from the profile reads them. A stored set is either taken as
 * it stands or replaced as a whole by the standard one, which ExpectStandard recognises. When
 * texts are changed in memory, Validate has to run after SetText to bring the kinds up to date,
 * and before the set is saved.
 */
#include "core/keyword/MetaCharSet.h"

#include "platform/ProfileFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The index is the role number, and kStandardKinds below runs parallel to it.
const char* const kStandardTexts[] = {"?", "*",  "&&", "||", "%", "!", "(",
                                      ")", "\\", "[",  "]",  "|", "^"};
// Kind 0 goes to the wildcards and the prefix, 1 to the symbol operators and parentheses, and 2 to
// the four roles used within brackets.
const std::vector<int> kStandardKinds = {0, 0, 1, 1, 1, 1, 1, 1, 0, 2, 2, 2, 2};

std::vector<int> KindsOf(const CMetaCharSet& set) {
    std::vector<int> kinds;
    for (int i = 0; i < CMetaCharSet::nMetaChars; ++i)
        kinds.push_back(set.GetKind(i));
    return kinds;
}

void ExpectStandard(const CMetaCharSet& set) {
    for (int i = 0; i < CMetaCharSet::nMetaChars; ++i)
        EXPECT_STREQ(set.GetText(i), kStandardTexts[i]) << "role " << i;
    EXPECT_EQ(KindsOf(set), kStandardKinds);
}

// A settings file holding the standard texts with some roles replaced.
std::string StoredSet(const std::vector<std::pair<int, std::string>>& changes, int omit = -1) {
    std::string texts[CMetaCharSet::nMetaChars];
    for (int i = 0; i < CMetaCharSet::nMetaChars; ++i)
        texts[i] = kStandardTexts[i];
    // Applied in order, so a later change to the same role wins. The "ANDS" case below relies on
    // this, as it comes after a valid "AND" for that role.
    for (const auto& [index, text] : changes)
        texts[index] = text;
    std::string file = "[FindOption]\n";
    // An omitted role gets no line at all, which is not the same as a line with an empty text.
    for (int i = 0; i < CMetaCharSet::nMetaChars; ++i)
        if (i != omit)
            file += "MetaChar" + std::to_string(i) + "=" + texts[i] + "\n";
    return file;
}

class MetaCharSetTest : public ::testing::Test {
protected:
    // The tests write the file between calls and expect the next set built from this profile to
    // see the new contents.
    CProfileFile& Profile() const {
        return CProfileFile::Open((dir.path() / "zolvane.INI").string());
    }
    TempDir dir;
};

TEST_F(MetaCharSetTest, MissingOrEmptyFileGivesTheStandardSet) {
    ExpectStandard(CMetaCharSet(Profile()));
    dir.Write("zolvane.INI", "");
    ExpectStandard(CMetaCharSet(Profile()));
    ExpectStandard(CMetaCharSet());
}

TEST_F(MetaCharSetTest, StoredSetsThatAreAccepted) {
    // The kind follows from role and text together: for mcAnd, letters give 0 and a symbol gives
    // 1. Length counts characters, so three are accepted here while four are refused in the next
    // test.
    struct Case {
        int role;
        std::string text;
        int kind;
    } cases[] = {
        {CMetaCharSet::mcAnd, "AND", 0},
        {CMetaCharSet::mcAnd, "&", 1},
        {CMetaCharSet::mcOr, "\x82\x6e\x82\x71", 0}, // full-width "ＯＲ": two characters
        {CMetaCharSet::mcNot, "~~~", 1},
        {CMetaCharSet::mcAnyChar, "#", 0},
        {CMetaCharSet::mcBlockOpen, "{", 2},
    };
    for (const Case& c : cases) {
        dir.Write("zolvane.INI", StoredSet({{c.role, c.text}}));
        CMetaCharSet set(Profile());
        EXPECT_STREQ(set.GetText(c.role), c.text.c_str());
        EXPECT_EQ(set.GetKind(c.role), c.kind) << c.text;
    }
}

TEST_F(MetaCharSetTest, AnUnacceptableStoredSetFallsBackWhole) {
    struct Case {
        int role;
        std::string text;
    } cases[] = {
        {CMetaCharSet::mcAnd, "ANDS"},        // four characters
        {CMetaCharSet::mcAnyChar, "a"},       // a letter
        {CMetaCharSet::mcAnyString, "7"},     // a digit
        {CMetaCharSet::mcPrefix, "\x81\x8f"}, // a double-byte character ("￥")
        {CMetaCharSet::mcExclusion, "^^"},    // two characters for a one-character role
        {CMetaCharSet::mcXor, "\x82\xa0\x82\xa2\x82\xa4\x82\xa6"}, // four double-byte characters
    };
    for (const Case& c : cases) {
        // The valid "AND" comes along to show that the fallback is whole: if just the bad role
        // were reset, "AND" would remain and ExpectStandard would fail.
        dir.Write("zolvane.INI", StoredSet({{CMetaCharSet::mcAnd, "AND"}, {c.role, c.text}}));
        // Names the case in the output, since failures are otherwise reported from inside the
        // helper.
        SCOPED_TRACE(c.text);
        ExpectStandard(CMetaCharSet(Profile()));
    }
    // The texts present are all acceptable here, yet one missing line is enough to discard the
    // set.
    dir.Write("zolvane.INI", StoredSet({{CMetaCharSet::mcAnd, "AND"}}, CMetaCharSet::mcClose));
    ExpectStandard(CMetaCharSet(Profile()));
}

TEST_F(MetaCharSetTest, ValidateNamesTheFirstBadRoleAndStopsThere) {
    CMetaCharSet set;
    set.SetBasicLike();
    set.SetText(CMetaCharSet::mcAnd, "&");  // would become kind 1
    set.SetText(CMetaCharSet::mcOpen, "x"); // role 6 is bad
    set.SetText(CMetaCharSet::mcXor, "%");
    // The result is the role number plus one, here 7, because 0 means that no role is bad and role
    // 0 needs a number too.
    EXPECT_EQ(set.Validate(), CMetaCharSet::mcOpen + 1);
    // The "and" and "xor" roles, 2 and 4, come before role 6, so their kinds were already changed
    // from 0 to 1 when Validate gave up. A failed call therefore does not leave the set as it was.
    EXPECT_EQ(set.GetKind(CMetaCharSet::mcAnd), 1);
    EXPECT_EQ(set.GetKind(CMetaCharSet::mcXor), 1);
    set.SetText(CMetaCharSet::mcOpen, "<");
    EXPECT_EQ(set.Validate(), 0);
}

TEST_F(MetaCharSetTest, BasicLikePreset) {
    CMetaCharSet set;
    set.SetBasicLike();
    const char* const texts[] = {"?", "*",  "AND", "OR", "XOR", "NOT", "(",
                                 ")", "\\", "[",   "]",  "|",   "^"};
    for (int i = 0; i < CMetaCharSet::nMetaChars; ++i)
        EXPECT_STREQ(set.GetText(i), texts[i]);
    EXPECT_EQ(KindsOf(set), (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 1, 0, 2, 2, 2, 2}));
    // The preset fills in the kinds itself; Validate works them out again and must arrive at the
    // same values.
    EXPECT_EQ(set.Validate(), 0);
    EXPECT_EQ(KindsOf(set), (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 1, 0, 2, 2, 2, 2}));
    set.SetStandard();
    ExpectStandard(set);
}

TEST_F(MetaCharSetTest, CanonicalCharacters) {
    std::string canonical;
    // One character stands for each role, whatever text is set. The vertical bar occurs twice, at
    // roles 3 and 11, so the character alone does not identify a role.
    for (int i = 0; i < CMetaCharSet::nMetaChars; ++i)
        canonical += CMetaCharSet::GetCanonical(i);
    EXPECT_EQ(canonical, "?*&|%!()\\[]|^");
}

TEST_F(MetaCharSetTest, RoundTripWithDoubleByteWords) {
    CMetaCharSet set;
    set.SetText(CMetaCharSet::mcAnd, "\x82\xa9\x82\xc2");        // "かつ"
    set.SetText(CMetaCharSet::mcOr, "\x82\xdc\x82\xbd\x82\xcd"); // "または"
    set.SetText(CMetaCharSet::mcPrefix, "@");
    // A set that fails here would be refused on loading and come back as the standard one, so the
    // test stops instead of comparing.
    ASSERT_EQ(set.Validate(), 0);
    ASSERT_TRUE(set.SaveMetaChars(Profile()));

    CMetaCharSet loaded(Profile());
    for (int i = 0; i < CMetaCharSet::nMetaChars; ++i)
        EXPECT_STREQ(loaded.GetText(i), set.GetText(i)) << "role " << i;
    EXPECT_EQ(KindsOf(loaded), KindsOf(set));
    EXPECT_EQ(loaded.GetKind(CMetaCharSet::mcAnd), 0);

    // Resetting the copy must not reach the set it was copied from.
    CMetaCharSet copy = loaded;
    copy.SetStandard();
    EXPECT_STREQ(loaded.GetText(CMetaCharSet::mcPrefix), "@");
    EXPECT_STREQ(copy.GetText(CMetaCharSet::mcPrefix), "\\");
}

} // namespace
