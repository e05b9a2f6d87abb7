/*
 * Asks a path selection about files and folders and compares its answers with tables of expected
 * ones. Each test fills a Rules value, builds a CPathSelection from a root and those rules, then
 * queries KeepsFile for files and EntersFolder for folders. Folder arguments end in a slash and
 * names hold none. The root "/r/" is never created here, while the ignore-file test first writes
 * real files into a temporary folder.
 */
#include "files/PathSelection.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using Rules = CPathSelection::Rules;

// The flag is what a match decides: true takes the file, false leaves it out.
CPathSelection::NameGlob Include(const char* glob) {
    return {CGlob(glob), true};
}
CPathSelection::NameGlob Exclude(const char* glob) {
    return {CGlob(glob), false};
}

TEST(PathSelectionTest, TheLastMatchingNameGlobDecidesAsInGrep) {
    struct Case {
        std::vector<CPathSelection::NameGlob> globs;
        const char* name;
        bool kept;
    };
    // List order matters: with Exclude("a*") then Include("*.txt"), "a.txt" matches both and the
    // later include takes it, while "b.c" matches neither and is taken because the first glob is
    // an exclude.
    const Case cases[] = {
        {{Include("*.txt")}, "a.txt", true},
        {{Include("*.txt")}, "a.c", false}, // an include first: what no glob names is left
        {{Exclude("*.txt")}, "a.c", true},  // an exclude first: what no glob names is taken
        {{Include("*.txt"), Exclude("a*")}, "a.txt", false},
        {{Exclude("a*"), Include("*.txt")}, "a.txt", true},
        {{Exclude("a*"), Include("*.txt")}, "b.c", true},
    };
    for (const Case& c : cases) {
        Rules rules;
        rules.files = c.globs;
        CPathSelection selection("/r/", rules);
        EXPECT_EQ(selection.KeepsFile("/r/sub/", c.name), c.kept) << c.name;
    }
}

TEST(PathSelectionTest, DepthFoldersAndOneFile) {
    Rules rules;
    // Depth counts from the root's own files: "/r/f" is at 1, "/r/a/f" at 2.
    rules.maxDepth = 2;
    rules.excludeFolders = {CGlob("node_modules"), CGlob("a/b")};
    CPathSelection selection("/r/", rules);
    EXPECT_TRUE(selection.KeepsFile("/r/", "f"));
    EXPECT_TRUE(selection.KeepsFile("/r/a/", "f"));
    EXPECT_FALSE(selection.KeepsFile("/r/a/b/", "f"));
    EXPECT_TRUE(selection.EntersFolder("/r/", "a"));
    EXPECT_FALSE(selection.EntersFolder("/r/a/", "c")); // its files would lie at depth 3
    EXPECT_FALSE(selection.EntersFolder("/r/", "node_modules"));

    // With maxDepth left at its default, "a/b" refuses "x/a/b" by its last two names, while "x/b"
    // passes.
    Rules deep;
    deep.excludeFolders = {CGlob("a/b")};
    EXPECT_FALSE(CPathSelection("/r/", deep).EntersFolder("/r/x/a/", "b"));
    EXPECT_TRUE(CPathSelection("/r/", deep).EntersFolder("/r/x/", "b"));

    // With a single file named, no folder needs entering.
    Rules one;
    one.onlyFile = "a.txt";
    CPathSelection only("/r/", one);
    EXPECT_TRUE(only.KeepsFile("/r/", "a.txt"));
    EXPECT_FALSE(only.KeepsFile("/r/", "b.zip"));
    EXPECT_FALSE(only.EntersFolder("/r/", "a"));
    EXPECT_TRUE(CPathSelection("/r/", Rules()).KeepsAll());
}

TEST(PathSelectionTest, IgnoreFilesAsGitReadsThem) {
    TempDir temp;
    temp.Write(".gitignore", "# build output\n*.o\nbuild/\n/top.txt\ndoc/*.tmp\n!keep.o\n"
                             "trail.txt  \nlogs\n");
    // Within .gitignore "!keep.o" undoes "*.o"; this later-read pattern ignores keep.o again.
    temp.Write(".ignore", "keep.o\n");
    temp.Write("sub/.gitignore", "!*.o\nlocal\n");
    std::string root = temp.str() + "/";
    Rules rules;
    rules.ignoreFiles = true;
    CPathSelection selection(root, rules);
    struct Case {
        const char* folder; // below the root
        const char* name;
        bool isFolder;
        bool kept;
    };
    // No pattern written above names ".git", yet that folder is refused.
    const Case cases[] = {
        {"", "a.o", false, false},
        {"x/y/", "a.o", false, false}, // a name pattern holds at any depth
        {"", "keep.o", false, false},  // .ignore comes after .gitignore
        {"sub/", "a.o", false, true},  // a deeper file takes it back
        {"", "build", true, false},
        {"", "build", false, true}, // a trailing '/' names folders only
        {"", "top.txt", false, false},
        {"x/", "top.txt", false, true}, // a leading '/' anchors to the file's folder
        {"doc/", "a.tmp", false, false},
        {"x/doc/", "a.tmp", false, true},
        {"", "trail.txt", false, false}, // trailing blanks do not count
        {"", "logs", true, false},
        {"sub/", "local", false, false},
        {"", "local", false, true},
        {"", ".git", true, false},
        {"", "src", true, true},
    };
    for (const Case& c : cases) {
        std::string folder = root + c.folder;
        bool kept = c.isFolder ? selection.EntersFolder(folder, c.name)
                               : selection.KeepsFile(folder, c.name);
        EXPECT_EQ(kept, c.kept) << c.folder << c.name;
    }
}

} // namespace
