/*
 * Checks that FoundEntryDiskPath gives the disk path of the entry a search has just found and
 * refuses other paths. The searches set what is remembered, so FindFirstFile or FindNextFile has
 * to run before the query. CFile then opens the same program path, to show that both lead to the
 * same file.
 */
#include "platform/FoundEntry.h"

#include "platform/CFile.h"
#include "platform/Cp932.h"
#include "platform/FindFile.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace fs = std::filesystem;

namespace {

// The exact conversion is used because a folded character would name a different file.
std::string ToCp932(const std::string& utf8) {
    std::string cp932;
    EXPECT_TRUE(Utf8ToCp932Exact(utf8, cp932)) << utf8;
    return cp932;
}

} // namespace

// The disk path remembered for the entry just found is the one converting its program path
// gives, and opening that path reads that very file.
TEST(FoundEntryTest, TheEntryJustFoundOpensUnderItsNameOnDisk) {
    const char* names[] = {"plain.txt", "\xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88.txt", // テスト
                           "\xE8\xA1\xA8.txt"}; // 表, whose second CP932 byte is 0x5C
    TempDir dir;
    for (const char* name : names) {
        // Each file holds its own name, so the bytes read at the end prove which file was opened.
        dir.Write(name, name);
        std::string programPath = ToCp932(dir.str() + "/" + name);
        FindRecord record;
        FindHandle handle = FindFirstFile(programPath.c_str(), record, FindLimit::Files);
        ASSERT_TRUE(handle) << name;
        EXPECT_EQ(std::string(record.name), ToCp932(name));

        std::string diskPath;
        std::string converted;
        bool regular = false;
        ASSERT_TRUE(FoundEntryDiskPath(programPath.c_str(), diskPath, regular)) << name;
        ASSERT_TRUE(Cp932ToUtf8(programPath, converted));
        EXPECT_EQ(diskPath, converted);
        EXPECT_EQ(diskPath, (dir.path() / name).string());
        EXPECT_TRUE(regular);

        CFile file;
        char bytes[64] = {};
        ASSERT_TRUE(file.Open(programPath.c_str(), CFile::modeRead)) << name;
        // Both arguments are evaluated before the string is built, so Read has filled the buffer
        // by the time it is copied.
        EXPECT_EQ(std::string(bytes, file.Read(bytes, sizeof bytes)), name);
    }
}

TEST(FoundEntryTest, OtherPathsAndFoundFoldersAreLookedAtAsBefore) {
    TempDir dir;
    dir.Write("a.txt", "a");
    dir.Write("b.txt", "b");
    fs::create_directory(dir.path() / "sub");

    FindRecord record;
    FindHandle files = FindFirstFile((dir.str() + "/a.txt").c_str(), record, FindLimit::Files);
    ASSERT_TRUE(files);
    std::string diskPath;
    bool regular = false;
    // The file b.txt exists but was not the one found, and A.txt differs in case only: the match
    // is exact.
    EXPECT_FALSE(FoundEntryDiskPath((dir.str() + "/b.txt").c_str(), diskPath, regular));
    EXPECT_FALSE(FoundEntryDiskPath((dir.str() + "/A.txt").c_str(), diskPath, regular));

    FindHandle folders = FindFirstFile((dir.str() + "/*.*").c_str(), record, FindLimit::Folders);
    // Other folders may come first, so the search steps on until "sub" is the latest entry. The
    // assertion ends the loop when the entries run out.
    while (folders && std::string(record.name) != "sub")
        ASSERT_TRUE(FindNextFile(folders, record));
    std::string sub = dir.str() + "/sub";
    ASSERT_TRUE(FoundEntryDiskPath(sub.c_str(), diskPath, regular));
    EXPECT_FALSE(regular);
    CFile file;
    CDFileException error;
    // A remembered folder is still refused as a file, with the usual cause.
    EXPECT_FALSE(file.Open(sub.c_str(), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CDFileException::accessDenied);
}
