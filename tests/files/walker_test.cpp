/*
 * Checks the filter and the folder walk of CDirWalker. The filter tests call Setup and then Accept
 * on hand-made records, so patterns, classes, dates and folder rules are tried without a disk. For
 * the walks a tree is built in a TempDir, and Walked sets up one walker that Walk takes down
 * through the folders. That walker has one current search, so its position is taken out after a
 * find and put back before the next FindNext; without this a subfolder's search would replace that
 * of its parent.
 */
#include "core/text/StringTable.h"
#include "files/CDirWalker.h"
#include "platform/ErrorText.h"
#include "support/SearchLogCapture.h"
#include "support/TempDir.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The defaults describe a plain file, so a case names only what it is about. A name longer than
// the field is cut one byte short of the field's size.
FindRecord Entry(const char* name, uint32_t attributes = FileAttr::Archive, int64_t written = 0) {
    FindRecord record;
    std::strncpy(record.name, name, sizeof(record.name) - 1);
    record.attributes = attributes;
    record.lastWriteTime.seconds = written;
    return record;
}

// Walks the tree as a dive does: for each type the files of the folder, then each
// subfolder, saving and restoring the walker's position around every step.
void Walk(CDirWalker& walker, const CTokenList& types, const std::string& folder,
          std::vector<std::string>& visited) {
    // The first empty type ends the list: "*.txt;*.c" gives two file passes, in the order typed.
    for (int i = 0; !types.GetAt(i).IsEmpty(); ++i) {
        // The folder already ends in a slash, so the type is simply appended. The true asks for
        // files, the false further down for folders.
        bool found = walker.FindFirst((folder + types.GetAt(i).c_str()).c_str(), true);
        CDirWalker::Position position = walker.SavePosition();
        while (found) {
            visited.push_back(folder + walker.findData.name);
            // The position is moved back into the walker and is spent by that, so a new one must
            // be saved after FindNext before the loop comes round.
            walker.RestorePosition(std::move(position));
            found = walker.FindNext();
            position = walker.SavePosition();
        }
    }
    // Subfolders are looked for by *.* and not by the file types: a folder named "one" must be
    // entered although it fits no *.txt.
    bool found = walker.FindFirst((folder + "*.*").c_str(), false);
    CDirWalker::Position position = walker.SavePosition();
    while (found) {
        // The path is put together from findData before the call, because the nested walk uses the
        // same walker and overwrites findData with its own finds.
        Walk(walker, types, folder + walker.findData.name + "/", visited);
        // The nested walk has left the walker at the end of another search. Without the saved
        // position FindNext would not go on with this folder's list.
        walker.RestorePosition(std::move(position));
        found = walker.FindNext();
        position = walker.SavePosition();
    }
}

// The types are used twice: Setup builds the filter from them, and the token list decides the
// passes. The result keeps the order of the visits, which several tests compare directly.
std::vector<std::string> Walked(const TempDir& dir, const char* types, int classMask = 0) {
    CDirWalker walker;
    walker.Setup(classMask, types, 0, 0, false);
    std::vector<std::string> visited;
    Walk(walker, CTokenList(types), dir.str() + "/", visited);
    // One more than the root's length goes, for the slash: with a root of 7 characters, 8 are
    // erased and "a.txt" is left.
    for (std::string& path : visited) // relative to the tree
        path.erase(0, dir.str().size() + 1);
    return visited;
}

// A path that was not visited gives -1, which would count as smaller than any real place. Compare
// the whole list of visited paths before relying on the order of two of them.
long IndexOf(const std::vector<std::string>& visited, const std::string& path) {
    auto it = std::find(visited.begin(), visited.end(), path);
    return it == visited.end() ? -1 : it - visited.begin();
}

} // namespace

// The catch-all may be typed as *.* or as *, and comes back as *.* behind the specific patterns. A
// list-only setup keeps the patterns in the order given.
TEST(WalkerSetupTest, MovesTheCatchAllToTheEnd) {
    struct Case {
        const char* given;
        bool listOnly;
        const char* result;
    };
    const Case cases[] = {
        {"*.*;*.txt", false, "*.txt;*.*"}, {"*;*.c;*.h", false, "*.c;*.h;*.*"},
        {"*.*;*.?", false, "*.?"}, // *.? selects the name *.* itself: not added back
        {"*.*;*.txt", true, "*.*;*.txt"},  {"*.*", false, "*.*"},
        {"*.txt;*.*", false, "*.txt;*.*"},
    };
    for (const Case& c : cases) {
        CDirWalker walker;
        walker.Setup(24, c.given, 0, 0, c.listOnly);
        EXPECT_STREQ(walker.filter.patterns.GetText(), c.result) << c.given;
        // A list-only setup also drops the class mask, so 24 is stored as 0.
        EXPECT_EQ(walker.filter.classMask, c.listOnly ? 0 : 24);
    }
}

TEST(WalkerSetupTest, NewWalkerAndSetupDefaults) {
    CDirWalker walker;
    EXPECT_STREQ(walker.filter.patterns.GetText(), "*.*");
    EXPECT_EQ(walker.filter.classMask, 0);
    EXPECT_EQ(walker.filter.includeAttr, 423);
    EXPECT_EQ(walker.filter.excludeAttr, 0);

    // Passing null touches only the patterns; the dates of the same call are still stored, as the
    // checks below show.
    walker.Setup(8, nullptr, 10, 20, false); // no patterns given: the list stays
    EXPECT_STREQ(walker.filter.patterns.GetText(), "*.*");
    EXPECT_EQ(walker.filter.dateFrom, 10);
    EXPECT_EQ(walker.filter.dateTo, 20);
}

// The mask is a sum. In these cases 1 lets system files through, 2 hidden ones, 4 programs such as
// prog.exe and run.COM, and 8 names like notes.txt. The file io.sys is both hidden and system: 25
// is 24 + 1 and still fails it for being hidden, 26 fails it for being system, and 27 has both
// bits. A mask of 0 makes no class test.
TEST(WalkerAcceptTest, ClassTests) {
    const uint32_t hidden = FileAttr::Archive | FileAttr::Hidden;
    const uint32_t system = FileAttr::Archive | FileAttr::System;
    const uint32_t hiddenSystem = hidden | FileAttr::System;
    struct Case {
        int mask;
        const char* patterns;
        const char* name;
        uint32_t attributes;
        bool kept;
    };
    const Case cases[] = {
        {24, "*.*", "notes.txt", FileAttr::Archive, true},
        {24, "*.*", "notes.txt", hidden, false},
        {24, "*.*", "notes.txt", system, false},
        {24, "*.*", "prog.exe", FileAttr::Archive, false},
        {24, "*.exe", "prog.exe", FileAttr::Archive, true}, // a specific pattern: no class test
        {24, "*.exe", "prog.exe", hidden, true},
        {25, "*.*", "io.sys", hiddenSystem, false},
        {26, "*.*", "io.sys", hiddenSystem, false},
        {27, "*.*", "io.sys", hiddenSystem, true},
        {1, "*.*", "io.sys", system, true},
        {4, "*.*", "prog.exe", FileAttr::Archive, true},
        {4, "*.*", "run.COM", FileAttr::Archive, true},
        {4, "*.*", "notes.txt", FileAttr::Archive, false},
        {28, "*.*", "prog.exe", FileAttr::Archive, true},
        {8, "*.*", "notes.txt", FileAttr::Archive, true},
        {16, "*.*", "notes.txt", FileAttr::Archive, false}, // no name counts as "other"
        {16, "*.*", "prog.exe", FileAttr::Archive, false},
        {0, "*.*", "notes.txt", hiddenSystem, true},
        {24, "*.*", "notes.txt", FileAttr::Archive | FileAttr::ReadOnly, true},
        {24, "*.*", "notes.txt", FileAttr::Normal, true},
        {24, "*.*", "notes.txt", 0, false},                 // no attribute a file pass looks at
        {24, "*.c", "notes.txt", FileAttr::Archive, false}, // no pattern selects it
    };
    // Each case gets its own walker, so no filter setting is carried over from the case before.
    for (const Case& c : cases) {
        CDirWalker walker;
        walker.Setup(c.mask, c.patterns, 0, 0, false);
        EXPECT_EQ(walker.Accept(Entry(c.name, c.attributes)), c.kept)
            << c.mask << " " << c.patterns << " " << c.name << " " << c.attributes;
    }
}

// With the same mask and pattern, a dive that is not list-only would refuse this record twice
// over, as a program and as a hidden file.
TEST(WalkerAcceptTest, ListOnlyDiveHasNoClassTest) {
    CDirWalker walker;
    walker.Setup(24, "*.*", 0, 0, true);
    EXPECT_TRUE(walker.Accept(Entry("prog.exe", FileAttr::Archive | FileAttr::Hidden)));
}

// The range applies only when both bounds are set, and 0 means not set. From 1000 to 2000 the
// times 1000 and 2000 pass while 999 and 2001 fail; from 1000 with no end, even 5 passes.
TEST(WalkerAcceptTest, DateTestIncludesBothBounds) {
    struct Case {
        int32_t from, to;
        int64_t written;
        bool kept;
    };
    const Case cases[] = {
        {1000, 2000, 1000, true}, {1000, 2000, 2000, true},
        {1000, 2000, 999, false}, {1000, 2000, 2001, false},
        {0, 2000, 5000, true},    {1000, 0, 5, true}, // one bound: no test
    };
    for (const Case& c : cases) {
        CDirWalker walker;
        // With mask 0 and the catch-all, nothing but the date can drop the record.
        walker.Setup(0, "*.*", c.from, c.to, false);
        EXPECT_EQ(walker.Accept(Entry("a.txt", FileAttr::Archive, c.written)), c.kept)
            << c.from << ".." << c.to << " " << c.written;
    }
}

// The test is on the exact names "." and "..", not on a leading period. Keeping either of the two
// would send the walk back into the same folder or up into its parent.
TEST(WalkerAcceptTest, OnlyTheFoldersOwnEntriesAreDropped) {
    CDirWalker walker;
    walker.Setup(0, "*.*", 0, 0, false);
    EXPECT_TRUE(walker.Accept(Entry(".profile", FileAttr::Archive | FileAttr::Hidden)));
    // Changing the attributes the filter includes turns Accept to folders without starting a
    // search.
    walker.filter.includeAttr = FileAttr::Folder;
    for (const char* name : {".", ".."})
        EXPECT_FALSE(walker.Accept(Entry(name, FileAttr::Folder))) << name;
    EXPECT_TRUE(walker.Accept(Entry(".git", FileAttr::Folder | FileAttr::Hidden)));
}

// The filter is set so that each of its tests would refuse the folder: src does not fit *.c, its
// time 5 lies outside 1000 to 2000, and it is hidden and system. It must pass all the same, or the
// files below it would never be reached.
TEST(WalkerAcceptTest, FolderPassKeepsEveryFolderButLinkedOnes) {
    CDirWalker walker;
    walker.Setup(24, "*.c", 1000, 2000, false);
    walker.filter.includeAttr = FileAttr::Folder;
    EXPECT_TRUE(
        walker.Accept(Entry("src", FileAttr::Folder | FileAttr::Hidden | FileAttr::System, 5)));
    // The link flag is the only thing that sets this record apart from a folder that passes.
    FindRecord linked = Entry("up", FileAttr::Folder);
    linked.throughLink = true;
    EXPECT_FALSE(walker.Accept(linked));
    EXPECT_FALSE(walker.Accept(Entry("a.c", FileAttr::Archive)));
}

// The tree has two branches of different depth and one file, two/skip.h, that neither type
// selects.
TEST(WalkerTest, FilesOfAFolderComeBeforeItsSubfolders) {
    TempDir dir;
    for (const char* file : {"a.txt", "b.c", "one/c.txt", "one/deep/d.c", "one/deep/e.txt",
                             "two/f.txt", "two/inner/g.txt", "two/skip.h"})
        dir.Write(file, "");

    std::vector<std::string> visited = Walked(dir, "*.txt;*.c");
    // A sorted copy checks which files were found; the visited list itself stays untouched for the
    // checks on order.
    std::vector<std::string> sorted = visited;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"a.txt", "b.c", "one/c.txt", "one/deep/d.c",
                                                "one/deep/e.txt", "two/f.txt", "two/inner/g.txt"}));
    // Per folder: every *.txt before every *.c, and all its files before any deeper file.
    EXPECT_LT(IndexOf(visited, "a.txt"), IndexOf(visited, "b.c"));
    EXPECT_LT(IndexOf(visited, "one/deep/e.txt"), IndexOf(visited, "one/deep/d.c"));
    // Both files of the root come before anything from a subfolder, hence the exact places 0 and
    // 1.
    EXPECT_EQ(IndexOf(visited, "a.txt"), 0);
    EXPECT_EQ(IndexOf(visited, "b.c"), 1);
    EXPECT_LT(IndexOf(visited, "one/c.txt"), IndexOf(visited, "one/deep/e.txt"));
    EXPECT_LT(IndexOf(visited, "two/f.txt"), IndexOf(visited, "two/inner/g.txt"));
}

// The order goes by byte value, so "B.txt" stands before "a.txt". The files are written in a mixed
// order, so a walk that followed the order of creation would fail.
TEST(WalkerTest, EveryFolderIsWalkedInNameOrder) {
    TempDir dir;
    for (const char* file : {"c.txt", "b/z.txt", "a.txt", "b/y.txt", "B.txt", "a/x.txt"})
        dir.Write(file, "");
    EXPECT_EQ(Walked(dir, "*.txt"), (std::vector<std::string>{"B.txt", "a.txt", "c.txt", "a/x.txt",
                                                              "b/y.txt", "b/z.txt"}));
}

// Each type is a separate pass over the folder, and nothing removes duplicates: x.c is found once
// by *.c and once by *.*.
TEST(WalkerTest, AFileTwoTypesSelectIsVisitedForEach) {
    TempDir dir;
    dir.Write("x.c", "");
    EXPECT_EQ(Walked(dir, "*.c;*.*"), (std::vector<std::string>{"x.c", "x.c"}));
}

// A name beginning with a period is hidden: the class test decides about it as about any
// hidden file, and a folder passes whatever its attributes.
TEST(WalkerTest, DotNamesAreHiddenAndTheClassTestDecides) {
    TempDir dir;
    dir.Write(".git/config.txt", "");
    dir.Write(".hidden.txt", "");
    dir.Write("kept.txt", "");
    struct Case {
        int mask;
        const char* types;
        std::vector<std::string> visited;
    };
    // With 24 and *.* the hidden file is dropped, but .git is still entered and its config.txt,
    // which has no leading period, is kept. Mask 26 adds the 2 for hidden files. The file in .git
    // comes last because it lies deeper.
    const Case cases[] = {
        {0, "*.txt", {".hidden.txt", "kept.txt", ".git/config.txt"}},
        {24, "*.txt", {".hidden.txt", "kept.txt", ".git/config.txt"}}, // a pattern naming them
        {24, "*.*", {"kept.txt", ".git/config.txt"}},
        {26, "*.*", {".hidden.txt", "kept.txt", ".git/config.txt"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Walked(dir, c.types, c.mask), c.visited) << c.mask << " " << c.types;
}

TEST(WalkerTest, LinkLoopIsNotFollowedAndLinkedFilesAre) {
    TempDir dir;
    dir.Write("sub/a.txt", "");
    dir.Write("target/b.txt", "");
    // This link leads back to the root, so following it would give sub/loop/sub/loop and so on
    // without end.
    fs::create_directory_symlink(dir.path(), dir.path() / "sub" / "loop");
    // If alias were entered, b.txt would turn up a second time as alias/b.txt.
    fs::create_directory_symlink(dir.path() / "target", dir.path() / "alias");
    fs::create_symlink(dir.path() / "sub" / "a.txt", dir.path() / "link.txt");

    std::vector<std::string> visited = Walked(dir, "*.txt");
    std::sort(visited.begin(), visited.end());
    // The linked file is visited under its own name, in addition to the file it points to.
    EXPECT_EQ(visited, (std::vector<std::string>{"link.txt", "sub/a.txt", "target/b.txt"}));
}

TEST(WalkerTest, FifoInTheTreeIsNeverListed) {
    TempDir dir;
    dir.Write("sub/a.txt", "");
    // The name would fit both *.txt and *.*, so only the kind of the entry can keep it out. The
    // second FIFO has a name like a folder's, to try the folder pass too.
    ASSERT_EQ(mkfifo((dir.path() / "sub" / "pipe.txt").c_str(), 0644), 0);
    ASSERT_EQ(mkfifo((dir.path() / "pipes").c_str(), 0644), 0);
    EXPECT_EQ(Walked(dir, "*.*"), (std::vector<std::string>{"sub/a.txt"}));
}

// The bytes FE and FF occur nowhere in valid UTF-8. The file inside.txt has a good name but stays
// unvisited, since its folder cannot be entered.
TEST(WalkerTest, NamesThatAreNotUtf8AreLoggedAndNotVisited) {
    TempDir dir;
    dir.Write("ok.txt", "");
    dir.Write("bad\xFE.txt", "");
    dir.Write("dir\xFF/inside.txt", "");

    SearchLogCapture log;
    EXPECT_EQ(Walked(dir, "*.txt"), (std::vector<std::string>{"ok.txt"}));
    ASSERT_EQ(log.lines.size(), 2u); // the file in its file pass, the folder in the folder pass
    std::sort(log.lines.begin(), log.lines.end());
    // The log is CP932 text: a byte that is no UTF-8 is written as an escape.
    std::string why = std::string(" (") + LoadStringText(IDS_NAME_NOT_UTF8) + ")";
    EXPECT_EQ(log.lines[0], dir.str() + "/bad\\xFE.txt" + why);
    EXPECT_EQ(log.lines[1], dir.str() + "/dir\\xFF" + why);
}

// A folder that cannot be opened is named in the search log once, however many file types
// look into it.
TEST(WalkerTest, UnreadableFolderIsSkippedAndLoggedOnce) {
    TempDir dir;
    dir.Write("open/a.txt", "");
    dir.Write("closed/b.txt", "");
    fs::path closed = dir.path() / "closed";
    // Some users, such as root, can open a folder whatever its permissions, and then there is no
    // failure to test.
    if (!LockFolder(closed))
        GTEST_SKIP() << "folder permissions are not enforced for this user";
    SearchLogCapture log;
    EXPECT_EQ(Walked(dir, "*.txt;*.doc"), (std::vector<std::string>{"open/a.txt"}));
    // The walk looks into the closed folder three times, for *.txt, for *.doc and for subfolders,
    // and must still write a single line.
    EXPECT_EQ(log.lines, (std::vector<std::string>{closed.string() + " (" +
                                                   LoadStringText(IDS_FOLDER_NOT_SEARCHED) +
                                                   SystemErrorText(EACCES) + ")"}));
}

// The kanji is E8 A1 A8 on the disk and 95 5C in the CP932 paths of the walker. The second byte,
// 5C, is also the code of the backslash; taken for a separator it would split the folder name. The
// nested folder of the same name tries this at two levels.
TEST(WalkerTest, KanjiWithBackslashTrailByteInAFolderName) {
    TempDir dir;
    dir.Write("\xE8\xA1\xA8/a.txt", ""); // 表
    dir.Write("\xE8\xA1\xA8/\xE8\xA1\xA8/b.txt", "");
    std::vector<std::string> visited = Walked(dir, "*.txt");
    EXPECT_EQ(visited, (std::vector<std::string>{"\x95\x5C/a.txt", "\x95\x5C/\x95\x5C/b.txt"}));
}

// A second FindNext after the end must again answer false, and a search in a folder that does not
// exist fails in the same quiet way.
TEST(WalkerTest, FindNextAtTheEndClosesTheSearch) {
    TempDir dir;
    dir.Write("a.txt", "");
    CDirWalker walker;
    ASSERT_TRUE(walker.FindFirst((dir.str() + "/*.txt").c_str(), true));
    EXPECT_STREQ(walker.findData.name, "a.txt");
    EXPECT_FALSE(walker.FindNext());
    EXPECT_FALSE(walker.FindNext());
    EXPECT_FALSE(walker.FindFirst((dir.str() + "/nowhere/*.txt").c_str(), true));
}
