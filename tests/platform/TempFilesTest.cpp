/*
 * Checks how the folder for temporary files is chosen and how a file name is built from a folder,
 * a prefix and a number. A nonzero number just forms the name, while zero also creates an empty
 * file under it. Results are CP932 text.
 */
#include "platform/TempFiles.h"

#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(TempFiles, FolderComesFromTmpdirElseTmp) {
    std::string folder;
    {
        ScopedEnv unset("TMPDIR", nullptr);
        ASSERT_TRUE(GetTempFolder(folder));
        EXPECT_EQ(folder, "/tmp/");
    }
    for (const char* unusable : {"", "tmp", "./tmp"}) { // relative: it moves with the program
        ScopedEnv ignored("TMPDIR", unusable);
        ASSERT_TRUE(GetTempFolder(folder));
        EXPECT_EQ(folder, "/tmp/") << unusable;
    }
    // The variable holds UTF-8 and the result is CP932, so E8 A1 A8 becomes 95 5C; a closing slash
    // is added.
    ScopedEnv set("TMPDIR", "/var/tmp/\xE8\xA1\xA8"); // 表 in UTF-8
    ASSERT_TRUE(GetTempFolder(folder));
    EXPECT_EQ(folder, "/var/tmp/\x95\x5C/");
}

TEST(TempFiles, AGivenNumberNamesAFileWithoutMakingIt) {
    TempDir dir;
    std::string name;
    // Three bytes of the prefix count, so the X is dropped.
    ASSERT_TRUE(GetTempFileName(dir.str().c_str(), "ZLVX", 0x1A2B, name));
    EXPECT_EQ(name, dir.str() + "/ZLV1A2B.TMP");
    EXPECT_FALSE(std::filesystem::exists(name));
    // A slash already there is not doubled, and 0x12345 keeps its low 16 bits, 2345.
    ASSERT_TRUE(GetTempFileName((dir.str() + "/").c_str(), "ab", 0x12345, name));
    EXPECT_EQ(name, dir.str() + "/ab2345.TMP");
}

TEST(TempFiles, PrefixKeepsDoubleByteCharactersWhole) {
    std::string name;
    ASSERT_TRUE(GetTempFileName("/t",
                                "\x95\x5C"
                                "AB",
                                1, name));
    EXPECT_EQ(name, "/t/\x95\x5C"
                    "A1.TMP");
    // The third byte would be 95 without its 5C, so the whole character goes.
    ASSERT_TRUE(GetTempFileName("/t", "AB\x95\x5C", 1, name));
    EXPECT_EQ(name, "/t/AB1.TMP");
}

TEST(TempFiles, NumberZeroCreatesAFreshFileEachTime) {
    TempDir dir;
    std::string first;
    std::string second;
    ASSERT_TRUE(GetTempFileName(dir.str().c_str(), "ZLV", 0, first));
    ASSERT_TRUE(GetTempFileName(dir.str().c_str(), "ZLV", 0, second));
    EXPECT_NE(first, second);
    EXPECT_TRUE(std::filesystem::is_regular_file(first));
    EXPECT_TRUE(std::filesystem::is_regular_file(second));
    EXPECT_EQ(std::filesystem::file_size(first), 0u);
    EXPECT_EQ(first.rfind(dir.str() + "/ZLV", 0), 0u);
    EXPECT_EQ(first.substr(first.size() - 4), ".TMP");
}

TEST(TempFiles, NumberZeroFailsInAFolderThatCannotBeWritten) {
    TempDir dir;
    std::string name = "unchanged";
    EXPECT_FALSE(GetTempFileName((dir.str() + "/missing").c_str(), "ZLV", 0, name));
    EXPECT_EQ(name, "unchanged");
}

} // namespace
