/*
 * Checks a semicolon-separated list of file patterns: reading items by index, matching names
 * against them, and changing the list. Matching also steers the changes, since AddItem first asks
 * whether the list already selects the new name, and SetAt rebuilds the list by the same rule.
 * Texts are CP932, so a two-byte character must count as one character and its second byte must
 * not be read as a separator.
 */
#include "files/CDFile.h"
#include "files/CTokenList.h"

#include <gtest/gtest.h>

TEST(TokenListTest, CountsItemsAndReadsThemByIndex) {
    CTokenList list;
    EXPECT_EQ(list.GetCount(), 0);
    // An index past the end gives an empty string, so callers can loop until they meet one. An
    // empty item in the middle looks the same to them.
    EXPECT_STREQ(list.GetAt(0), "");

    list.SetText("*.c;;*.h");
    EXPECT_EQ(list.GetCount(), 3); // the empty item is counted
    EXPECT_STREQ(list.GetAt(0), "*.c");
    EXPECT_STREQ(list.GetAt(1), "");
    EXPECT_STREQ(list.GetAt(2), "*.h");
    EXPECT_STREQ(list.GetAt(3), "");

    list.SetText("\x95\x5C;x"); // 表: a trail byte is never a separator
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_STREQ(list.GetAt(0), "\x95\x5C");
}

TEST(TokenListTest, MatchNameFollowsThePatternRules) {
    struct Case {
        const char* patterns;
        const char* name;
        int answer;
    };
    // The answer is 0 for no match, 1 for a specific pattern and 2 for the catch-all "*" or "*.*".
    // The first item that matches decides: with "*.txt;*.*", a.txt gives 1 and a.doc gives 2. An
    // empty item ends the matching, so "*.h;;*.c" does not select x.c. Letter case is ignored, for
    // full-width letters too.
    const Case cases[] = {
        {"*.c;*.h", "x.c", 1},
        {"*.c;*.h", "x.h", 1},
        {"*.c;*.h", "x.cpp", 0},
        {"*.c;*.h", "x.c.bak", 0},
        {"*.*", "readme", 2},
        {"*.*", "a.txt", 2},
        {"*.*", "a.b.txt", 2},
        {"*", "readme", 2},
        {"*", "a.txt", 2},
        {"ab*", "abc", 1},
        {"ab*", "abc.txt", 1},
        {"*.c", "a.b.c", 1},
        {"a.c??", "a.c", 0},
        {"a.c?", "a.cc", 1},
        {"*xyz.txt", "a.txt", 0},
        {"*xyz.txt", "axyz.txt", 1},
        {"*.txt", "report.2024.txt", 1},
        {"*.2024.*", "report.2024.txt", 1},
        {"*.tar.gz", "a.b.tar.gz", 1},
        {"*.gz", "a.tar", 0},
        {"*.*", ".profile", 2},
        {".*", ".profile", 1},
        {"*rc", ".bashrc", 1},
        {"a*b*c", "a.x.b.y.c", 1},
        {"?.txt", "a.txt", 1},
        {"?.txt", "ab.txt", 0},
        {"*.txt", "README.TXT", 1},
        {"*.TXT", "notes.txt", 1},
        {"??", "\x95\x5C", 0},
        {"?", "\x95\x5C", 1},
        {"\x82\x60*", "\x82\x81.txt", 1},
        {"*.txt;*.*", "a.txt", 1},
        {"*.txt;*.*", "a.doc", 2},
        {";*.c", "x.c", 0},
        {"*.h;;*.c", "x.c", 0},
        {"", "x.c", 0},
        {"readme", "README", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CTokenList(c.patterns).MatchName(c.name), c.answer)
            << c.patterns << " / " << c.name;
}

TEST(TokenListTest, MatchNameTakesTheFileNameOfAPath) {
    CTokenList list("*.c");
    EXPECT_EQ(list.MatchName(CDFile("src/dir.h/x.c")), 1);
    EXPECT_EQ(list.MatchName(CDFile("src.c/x.h")), 0);
    EXPECT_EQ(list.MatchName(CDFile("\x95\x5C/x.c")), 1);
}

TEST(TokenListTest, AddItemSkipsNamesTheListAlreadySelects) {
    CTokenList list;
    list.AddItem("*.c");
    EXPECT_STREQ(list.GetText(), "*.c");
    list.AddItem("*.h");
    // The check is a pattern match that ignores case, not a comparison of texts: "*.c" selects the
    // name "*.C".
    list.AddItem("*.C");
    EXPECT_STREQ(list.GetText(), "*.c;*.h");
    list.AddItem("*.*"); // the name "*.*" is no C or header file
    EXPECT_STREQ(list.GetText(), "*.c;*.h;*.*");
    list.AddItem("readme"); // *.* selects it
    EXPECT_STREQ(list.GetText(), "*.c;*.h;*.*");

    CTokenList types("*.c");
    // Adding stops at the empty item, so "*.md" is not reached; "*.c" is skipped because the list
    // selects it already.
    types.AddItems("*.h;*.c;*.txt;;*.md");
    EXPECT_STREQ(types.GetText(), "*.c;*.h;*.txt");

    CTokenList self("a.c");
    self.AddItem(CTokenList("b.h").GetText());
    // The whole text "a.c;b.h" is taken as one name. Neither item selects it, so it is appended
    // unsplit.
    self.AddItem(self.GetText()); // the name points into the list it grows
    EXPECT_STREQ(self.GetText(), "a.c;b.h;a.c;b.h");
}

TEST(TokenListTest, SetAtRebuildsThroughAddItem) {
    CTokenList list("*.c;*.h;*.txt");
    list.SetAt(1, "*.cpp");
    EXPECT_STREQ(list.GetText(), "*.c;*.cpp;*.txt");
    // An index past the end appends the item instead of leaving a gap.
    list.SetAt(7, "*.md");
    EXPECT_STREQ(list.GetText(), "*.c;*.cpp;*.txt;*.md");
    // The rebuild puts "*.txt" first, so the old "*.txt" is skipped when its turn comes, and the
    // list shrinks from four items to three.
    list.SetAt(0, "*.txt"); // already further on: kept once, in the new place
    EXPECT_STREQ(list.GetText(), "*.txt;*.cpp;*.md");

    CDString item = list.GetAt(2);
    list.SetAt(2, item); // a name taken from the list itself
    EXPECT_STREQ(list.GetText(), "*.txt;*.cpp;*.md");
}
