/*
 * Checks the file record built on CDFile: its attributes, time and size as text, the kind derived
 * from them, and its stored form. The tests set the fields directly or through the setters and
 * then compare the exact text or bytes, since column widths and byte order are part of the result.
 * Time and size are held in 32-bit fields, so values beyond that range have cases of their own.
 */
#include "files/CDFileExp.h"
#include "platform/FindFile.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Four fixed columns, R, H, S and A, with a space for each one that is not set. Folder, Normal and
// Temporary have no column and leave the text unchanged.
TEST(CDFileExp, AttributeText) {
    struct Case {
        uint32_t attributes;
        const char* text;
    } cases[] = {
        {0, "    "},
        {FileAttr::Archive, "   A"},
        {FileAttr::ReadOnly | FileAttr::Archive, "R  A"},
        {FileAttr::ReadOnly | FileAttr::Hidden | FileAttr::System | FileAttr::Archive |
             FileAttr::Folder,
         "RHSA"},
        {FileAttr::Hidden | FileAttr::Normal | FileAttr::Temporary, " H  "},
    };
    CDFileExp file;
    for (const Case& c : cases) {
        file.attributes = c.attributes;
        EXPECT_STREQ(file.GetAttributeText(), c.text) << c.attributes;
    }
}

TEST(CDFileExp, TimeTextIsLocalTime) {
    CDFileExp file;
    file.SetLastWrite(FileTime{1709251198}); // 2024-02-29 23:59:58 UTC
    EXPECT_EQ(file.lastWrite, 1709251198);
    {
        // In this notation the sign counts westwards, so "JST-9" is nine hours ahead of UTC and
        // the date moves on to 1 March. The zone is applied when the text is made: the same stored
        // value reads differently below.
        ScopedTimeZone tokyo("JST-9");
        EXPECT_STREQ(file.GetTimeText(), "24/03/01  08:59:58");
    }
    ScopedTimeZone utc("UTC0");
    EXPECT_STREQ(file.GetTimeText(), "24/02/29  23:59:58");
    file.SetLastWrite(FileTime{int64_t{1} << 33}); // beyond 2038: the latest time that fits
    EXPECT_STREQ(file.GetTimeText(), "38/01/19  03:14:07");
}

TEST(CDFileExp, SizeTextMarksSizesAbove32Bits) {
    CDFileExp file;
    file.SetSize(1000);
    EXPECT_STREQ(file.GetSizeText(), "1000");
    file.SetSize(4294967295u);
    EXPECT_STREQ(file.GetSizeText(), "4294967295");
    // 5000000000 is 1 * 4294967296 + 705032704. The text shows the low half alone, and the
    // asterisk tells that the high half is not zero.
    file.SetSize(5000000000u);
    EXPECT_EQ(file.sizeHigh, 1u);
    EXPECT_EQ(file.sizeLow, 705032704u);
    EXPECT_STREQ(file.GetSizeText(), "*705032704");
}

TEST(CDFileExp, SizeOfASparseFileAbove4GiB) {
    TempDir dir;
    std::string path = dir.Write("big", "").string();
    // Sets the length without writing data, so the test gets a real size above 32 bits at almost
    // no cost in disk space.
    ASSERT_EQ(truncate(path.c_str(), 5000000000), 0);
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(path.c_str(), status));
    CDFileExp file(path.c_str());
    file.SetSize(status.size);
    EXPECT_STREQ(file.GetSizeText(), "*705032704");
}

// The rows fix the order of the tests: an empty path comes before any attribute, a folder before
// System, and System before the program name.
TEST(CDFileExp, Kinds) {
    struct Case {
        const char* path;
        uint32_t attributes;
        FileKind kind;
    } cases[] = {
        {"", FileAttr::System, kindNone},
        {"/dir/", FileAttr::Folder, kindFolder},
        {"/dir/", FileAttr::System, kindFolder},
        {"/dir/a.exe", FileAttr::System, kindSystem},
        {"/dir/a.exe", FileAttr::Archive, kindProgram},
        {"/d.exe/readme", FileAttr::Archive, kindDocument}, // only the name is tested
        {"/dir/a.txt", FileAttr::Archive, kindDocument},
        {"/dir/Makefile", 0, kindDocument},
    };
    for (const Case& c : cases) {
        CDFileExp file(c.path);
        file.attributes = c.attributes;
        EXPECT_EQ(file.GetKind(), c.kind) << c.path;
    }
}

TEST(CDFileExp, SerializedRecord) {
    CDFileExp file("ab");
    file.attributes = 0x21;
    file.lastWrite = -2;
    file.sizeHigh = 1;
    file.sizeLow = 0x01020304;
    std::vector<unsigned char> bytes;
    {
        CDStream ar(bytes, CDStream::store);
        file.Serialize(ar);
    }
    // The path's length in one byte and its text, then four fields of four bytes each, lowest byte
    // first: attributes, time, high size, low size. The time -2 becomes FE FF FF FF. Changing this
    // order would make stored records unreadable.
    const std::vector<unsigned char> expected = {
        2, 'a', 'b', 0x21, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 4, 3, 2, 1,
    };
    EXPECT_EQ(bytes, expected);

    CDFileExp loaded;
    CDStream ar(bytes, CDStream::load);
    loaded.Serialize(ar);
    EXPECT_STREQ(loaded.path, "ab");
    EXPECT_EQ(loaded.attributes, 0x21u);
    EXPECT_EQ(loaded.lastWrite, -2);
    EXPECT_EQ(loaded.sizeHigh, 1u);
    EXPECT_EQ(loaded.sizeLow, 0x01020304u);
}

// 0xFF in place of the length byte announces a two-byte length, low byte first: 300 is 0x012C, so
// 0x2C and then 0x01 follow.
TEST(CDFileExp, ALongPathTakesTheLongLengthForm) {
    CDFile file(std::string(300, 'p').c_str());
    std::vector<unsigned char> bytes;
    CDStream ar(bytes, CDStream::store);
    file.Serialize(ar);
    ASSERT_EQ(bytes.size(), 3u + 300u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 300 & 0xFF);
    EXPECT_EQ(bytes[2], 300 >> 8);
}

TEST(CDFileExp, ATruncatedRecordFailsToLoad) {
    // The path is complete, but only two of the four attribute bytes are there.
    std::vector<unsigned char> bytes = {2, 'a', 'b', 0x21, 0};
    CDFileExp loaded;
    CDStream ar(bytes, CDStream::load);
    EXPECT_THROW(loaded.Serialize(ar), CDStreamException);
}

} // namespace
