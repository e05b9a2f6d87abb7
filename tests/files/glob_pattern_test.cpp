#include "files/GlobPattern.h"

#include <gtest/gtest.h>

namespace {

TEST(GlobPatternTest, ShellGlobSyntax) {
    struct Case {
        const char* glob;
        std::string text;
        bool matches;
    };
    const Case cases[] = {
        {"*.txt", "a.txt", true},
        {"*.txt", "a.txt.bak", false},
        {"*.txt", "dir/a.txt", false}, // '*' stays inside one name
        {"**/a.txt", "a.txt", true},   // no folder at all
        {"**/a.txt", "x/y/a.txt", true},
        {"x/**", "x/y/z", true},
        {"a/**/b", "a/b", true},
        {"a/**/b", "a/m/n/b", true},
        {"?.c", "a.c", true},
        {"?.c", "ab.c", false},
        {"?.c", "/.c", false},
        {"[abc].c", "b.c", true},
        {"[a-c].c", "d.c", false},
        {"[!a-c].c", "d.c", true},
        {"[^a-c].c", "a.c", false},
        {"[]x].c", "].c", true}, // ']' first is a member
        {"[x", "[x", true},      // an unclosed set is literal
        {"*.{h,cpp}", "a.cpp", true},
        {"*.{h,cpp}", "a.h", true},
        {"*.{h,cpp}", "a.c", false},
        {"{a,b{c,d}}.x", "bd.x", true},
        {"{a,", "{a,", true}, // an unclosed brace is literal
        {"\\*.c", "*.c", true},
        {"\\*.c", "a.c", false},
        {"Makefile", "makefile", false},                  // case counts, as on disk
        {"?.txt", std::string("\x88\xa4.txt"), true},     // one double-byte character
        {"\x83\x5c*", std::string("\x83\x5c.txt"), true}, // a trail byte 0x5C is no escape
        {"[\x88\xa0-\x88\xff]", std::string("\x88\xa4"), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CGlob(c.glob).Matches(c.text), c.matches) << c.glob << " ~ " << c.text;
}

TEST(GlobPatternTest, ASuffixBeginsAfterASlash) {
    EXPECT_TRUE(CGlob("*.txt").MatchesSuffix("x/y/a.txt"));
    EXPECT_TRUE(CGlob("y/*.txt").MatchesSuffix("x/y/a.txt"));
    EXPECT_FALSE(CGlob("x/*.txt").MatchesSuffix("x/y/a.txt"));
    EXPECT_FALSE(CGlob("a.txt").MatchesSuffix("x/ba.txt"));
}

} // namespace
