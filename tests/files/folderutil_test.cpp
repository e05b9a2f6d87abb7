/*
 * Checks the folder helpers: adding and removing a trailing separator, testing for a folder, and
 * changing the current folder and returning to it.
 */
#include "files/FolderUtil.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

TEST(FolderUtilTest, TrailingSeparators) {
    struct Case {
        const char* path;
        const char* added;
        const char* removed;
    };
    const Case cases[] = {
        {"", "", ""},
        {"src", "src/", "src"},
        {"src/", "src/", "src"},
        {"/", "/", "/"},                       // the root keeps its separator
        {"\x95\x5C", "\x95\x5C/", "\x95\x5C"}, // 表 ends in the backslash code, not in a separator
    };
    // Each helper changes its string in place, so each gets a fresh copy of the path.
    for (const Case& c : cases) {
        CDString added(c.path);
        AddBackslash(added);
        EXPECT_STREQ(added, c.added) << c.path;
        CDString removed(c.path);
        RemoveBackslash(removed);
        EXPECT_STREQ(removed, c.removed) << c.path;
    }
}

TEST(FolderUtilTest, FolderExistsOnlyForFolders) {
    TempDir dir;
    dir.Write("file.txt", "");
    EXPECT_TRUE(FolderExists(dir.str().c_str()));
    EXPECT_TRUE(FolderExists((dir.str() + "/").c_str()));
    EXPECT_FALSE(FolderExists((dir.str() + "/file.txt").c_str()));
    EXPECT_FALSE(FolderExists((dir.str() + "/missing").c_str()));
    EXPECT_FALSE(FolderExists(""));
}

TEST(FolderUtilTest, CurrentFolderChangesAndComesBack) {
    TempDir dir;
    CDString before = GetCurrentFolder();
    // An empty name here would leave nothing to return to, so the test stops before it changes the
    // folder.
    ASSERT_FALSE(before.IsEmpty());
    ASSERT_TRUE(SetCurrentFolder((dir.str() + "/").c_str()));
    CDString inside = GetCurrentFolder();
    // The system reports the current folder with symbolic links resolved, so the temporary path is
    // made canonical before the comparison.
    EXPECT_EQ(std::filesystem::path(inside.c_str()), std::filesystem::canonical(dir.path()));
    EXPECT_TRUE(FolderExists((dir.str() + "/").c_str()));
    EXPECT_STREQ(GetCurrentFolder(), inside); // the test leaves the current folder alone
    // The current folder belongs to the whole process; left changed, it would affect relative
    // paths in later tests.
    ASSERT_TRUE(SetCurrentFolder(before));
    EXPECT_FALSE(SetCurrentFolder((dir.str() + "/missing").c_str()));
}
