/*
 * Checks how CDFile takes paths apart, rebuilds them and finds free names. Paths given to CDFile
 * are CP932 bytes, while names put on the disk are written in UTF-8, so the disk tests also cover
 * the conversion between the two. The recurring 表 has a backslash as its second byte, which shows
 * whether a step works by characters or by bytes. The path tests touch no file; most disk tests
 * make their own TempDir, put files there and compare what CDFile answers.
 */
#include "files/CDFile.h"
#include "platform/CurrentFolder.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

struct PathCase {
    const char* path;
    // Keeps its closing slash, so directory and fileName joined give the path back.
    const char* directory;
    const char* fileName;
    // The text after the last dot of the whole path, not of the name: "/dir.x/readme" gives
    // "x/readme".
    const char* extension;
    bool isFileName;
};

// 表 is 0x95 0x5C, 能 is 0x94 0x5C: trail bytes that are backslashes.
const PathCase kPathCases[] = {
    {"/dir/sub/file.txt", "/dir/sub/", "file.txt", "txt", true},
    {"/dir/\x95\x5C/file.txt", "/dir/\x95\x5C/", "file.txt", "txt", true},
    {"/dir/ab/file.txt", "/dir/ab/", "file.txt", "txt", true},
    {"/d/\x94\x5C\x95\x5C", "/d/", "\x94\x5C\x95\x5C", "", true},
    {"/dir.x/readme", "/dir.x/", "readme", "x/readme", true},
    {"readme", "", "readme", "", true},
    {"/src/a.c", "/src/", "a.c", "c", true},
    {"a/b.tar.gz", "a/", "b.tar.gz", "gz", true},
    {"/dir/", "/dir/", "", "", false},
    {"", "", "", "", false},
    // No drives: a colon and a backslash are characters of a name.
    {"c:/dir/x", "c:/dir/", "x", "", true},
    {"c:", "", "c:", "", true},
    {"c:\\dir\\x.h", "", "c:\\dir\\x.h", "h", true},
};

TEST(CDFilePaths, ArithmeticTable) {
    for (const PathCase& c : kPathCases) {
        SCOPED_TRACE(c.path);
        CDFile file(c.path);
        EXPECT_STREQ(file.GetDirectory(), c.directory);
        EXPECT_STREQ(file.GetFileName(), c.fileName);
        EXPECT_STREQ(file.GetExtension(), c.extension);
        EXPECT_EQ(file.IsFileName(), c.isFileName);
    }
}

TEST(CDFilePaths, SetDirectoryAndSetFileName) {
    struct Case {
        const char* path;
        const char* folder;
        // A slash is added only where a non-empty folder lacks one. An empty folder gives the bare
        // "b.txt", not "/b.txt", and "/old/" keeps its empty name, giving "/new/".
        const char* expected;
    } directoryCases[] = {
        {"a/b.txt", "/work", "/work/b.txt"},
        {"a/b.txt", "/work/", "/work/b.txt"},
        {"a/b.txt", "", "b.txt"},
        {"b.txt", "/\x95\x5C", "/\x95\x5C/b.txt"},
        {"/old/", "/new", "/new/"},
    };
    for (const Case& c : directoryCases) {
        CDFile file(c.path);
        file.SetDirectory(c.folder);
        EXPECT_STREQ(file.path, c.expected) << c.path << " + " << c.folder;
    }

    CDFile file;
    file.SetFileName("x.txt");
    EXPECT_STREQ(file.path, "x.txt");
    file.SetPath("/dir/\x95\x5C/old.txt");
    file.SetFileName("new.txt");
    EXPECT_STREQ(file.path, "/dir/\x95\x5C/new.txt");
    CDFile other;
    other.SetPath(file);
    EXPECT_STREQ(other.path, "/dir/\x95\x5C/new.txt");
}

TEST(CDFilePaths, ValidNameCharacters) {
    for (unsigned int code : {0x22u, 0x2Eu, 0x2Fu, 0x5Cu, 0x3Au, 0x20u}) // " . / \ : and the space
        EXPECT_FALSE(CDFile::IsValidNameChar(code)) << code;
    // The code is the whole character: 0x955C passes although its low byte 0x5C is refused alone,
    // so a caller must join both bytes first.
    for (unsigned int code : {0x61u, 0x5Fu, 0x2Au, 0x3Fu, 0x3Cu, 0xB1u, 0x955Cu,
                              0x8140u}) // a _ * ? < ｱ 表 and the ideographic space
        EXPECT_TRUE(CDFile::IsValidNameChar(code)) << code;
}

// Three letters after the last dot decide, in either case: "b.exel" passes, "a.ex" is too short,
// and "a.exe.txt" is judged by its "txt".
TEST(CDFilePaths, ProgramNames) {
    struct Case {
        const char* name;
        bool program;
    } cases[] = {
        {"a.exe", true},         {"A.COM", true}, {"x.Cmd", true}, {"b.exel", true},
        {"a.txt", false},        {"exe", false},  {"a.ex", false}, {"a.exe.txt", false},
        {"a.\x82\x64XE", false}, // full-width E is no program extension
        {"\x95\x5C.exe", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsProgramName(c.name), c.program) << c.name;
}

TEST(CDFileDisk, ExistsForFilesFoldersAndNothingElse) {
    TempDir dir;
    dir.Write("\xE8\xA1\xA8/a.txt", "x"); // 表 in UTF-8 on the disk
    EXPECT_TRUE(CDFile((dir.str() + "/\x95\x5C/a.txt").c_str()).Exists());
    EXPECT_TRUE(CDFile((dir.str() + "/\x95\x5C").c_str()).Exists());
    EXPECT_FALSE(CDFile((dir.str() + "/\x95\x5C/b.txt").c_str()).Exists());
    EXPECT_FALSE(CDFile("").Exists());
}

TEST(CDFileDisk, OpenPathReportsByResultAndRecord) {
    TempDir dir;
    CDFile file((dir.str() + "/missing").c_str());
    CDFileException error;
    EXPECT_FALSE(file.OpenPath(CFile::modeRead | CFile::shareDenyNone, &error));
    EXPECT_EQ(error.m_cause, CDFileException::fileNotFound);
    // The exception record is optional; without it the result alone tells of the failure.
    EXPECT_FALSE(file.OpenPath(CFile::modeRead));
    dir.Write("here", "abc");
    // The same object is pointed at another file after two failed opens, so a failure must leave
    // it usable.
    file.SetFileName("here");
    ASSERT_TRUE(file.OpenPath(CFile::modeRead));
    EXPECT_EQ(file.GetLength(), 3u);
}

TEST(CDFileDisk, MakeTempNameCreatesAFileInTheTemporaryFolder) {
    TempDir dir;
    CDFile file("/some/folder/name.txt");
    CDFile missing("unchanged");
    bool made = false;
    bool madeInMissing = false;
    {
        // The results go into flags so that no assertion runs while TMPDIR is changed.
        ScopedEnv tmpdir("TMPDIR", dir.str());
        made = file.MakeTempName("ZLV", 0);
    }
    {
        ScopedEnv tmpdir("TMPDIR", dir.str() + "/missing");
        madeInMissing = missing.MakeTempName("ZLV", 0);
    }

    ASSERT_TRUE(made);
    EXPECT_STREQ(file.GetDirectory(), (dir.str() + "/").c_str());
    EXPECT_EQ(file.GetFileName().CompareLeft("ZLV"), 0);
    EXPECT_STREQ(file.GetExtension(), "TMP");
    EXPECT_TRUE(file.Exists());
    EXPECT_FALSE(madeInMissing);
    // A failed call must leave the old path in place.
    EXPECT_STREQ(missing.path, "unchanged");
}

TEST(CDFileUniqueName, CandidatesCountUp) {
    TempDir dir;
    CDFile file;
    ASSERT_TRUE(file.MakeUniqueName("a b:c", "tax", dir.str().c_str()));
    // The space and the colon each become an underscore, and the first candidate carries no
    // number.
    EXPECT_EQ(std::string(file.path), dir.str() + "/a_b_c.tax");
    // Occupies the name just answered, so the next call has to move on: first to 0, then to 1.
    dir.Write("a_b_c.tax", "");
    ASSERT_TRUE(file.MakeUniqueName("a b:c", "tax", dir.str().c_str()));
    EXPECT_EQ(std::string(file.path), dir.str() + "/a_b_c0.tax");
    dir.Write("a_b_c0.tax", "");
    ASSERT_TRUE(file.MakeUniqueName("a b:c", "tax", dir.str().c_str()));
    EXPECT_EQ(std::string(file.path), dir.str() + "/a_b_c1.tax");
}

TEST(CDFileUniqueName, WithoutAFolderTheCurrentOneDecides) {
    TempDir dir;
    std::string before;
    ASSERT_TRUE(GetCurrentFolder(before));
    ASSERT_TRUE(SetCurrentFolder(dir.str().c_str()));
    dir.Write("\xE8\xA1\xA8\"x.tax", ""); // 表"x.tax
    CDFile file;
    // The quote becomes an underscore, so the file on the disk with a real quote does not collide
    // and no number is added.
    bool made = file.MakeUniqueName("\x95\x5C\"x", "tax");
    std::string path = file.path.c_str();
    // The current folder belongs to the whole process, so it is set back before the results are
    // checked.
    ASSERT_TRUE(SetCurrentFolder(before.c_str()));
    EXPECT_TRUE(made);
    EXPECT_EQ(path, "\x95\x5C_x.tax");
}

TEST(CDFileUniqueName, LongTextIsCutOutsideDoubleByteCharacters) {
    CDFile file;
    std::string text(252, 'a');
    // The text has 256 bytes and is cut to 252, which drops "tail". The folder does not exist, yet
    // the call succeeds: here it only forms a name.
    ASSERT_TRUE(file.MakeUniqueName((text + "tail").c_str(), "x", "/no/such/folder"));
    EXPECT_EQ(std::string(file.path), "/no/such/folder/" + text + ".x");

    // Byte 251 is the lead byte of 表: the cut keeps 251 bytes.
    std::string split = std::string(251, 'a') + "\x95\x5C"
                                                "b";
    ASSERT_TRUE(file.MakeUniqueName(split.c_str(), "x", "/no/such/folder"));
    EXPECT_EQ(std::string(file.path), "/no/such/folder/" + std::string(251, 'a') + ".x");
}

TEST(CDFileUniqueName, NumbersShortenAFullBaseByWholeCharacters) {
    TempDir dir;
    // 250 letters and 表 make a base of 252 bytes (254 on the disk); no room for a number.
    std::string base = std::string(250, 'a') + "\x95\x5C";
    dir.Write(std::string(250, 'a') + "\xE8\xA1\xA8.", "");
    CDFile file;
    ASSERT_TRUE(file.MakeUniqueName(base.c_str(), "", dir.str().c_str()));
    // Adding "0" to 252 bytes would pass the limit. Taking off one byte would leave half of 表, so
    // both go: 250 letters and the digit make 251. The dot stays even with an empty extension.
    EXPECT_EQ(std::string(file.path), dir.str() + "/" + std::string(250, 'a') + "0.");
}

} // namespace
