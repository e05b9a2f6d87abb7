/*
 * Enters a folder whose CP932 name ends in a backslash byte, reads the same path back and returns
 * to the old folder.
 */
#include "platform/CurrentFolder.h"

#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

TEST(CurrentFolder, SetAndGetUseProgramPaths) {
    std::string before;
    ASSERT_TRUE(GetCurrentFolder(before));
    TempDir dir;
    std::filesystem::path kanji = dir.path() / "\xE8\xA1\xA8"; // 表 in UTF-8
    std::filesystem::create_directory(kanji);
    // Links are resolved beforehand, as the system reports the current folder by its real path.
    std::string programPath = std::filesystem::canonical(dir.path()).string() + "/\x95\x5C";

    ASSERT_TRUE(SetCurrentFolder(programPath.c_str()));
    std::string now;
    EXPECT_TRUE(GetCurrentFolder(now));
    EXPECT_EQ(now, programPath);
    EXPECT_FALSE(SetCurrentFolder((programPath + "/missing").c_str()));
    ASSERT_TRUE(SetCurrentFolder(before.c_str()));
}

} // namespace
