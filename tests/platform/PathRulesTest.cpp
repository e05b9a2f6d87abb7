/*
 * Checks the scanning of program paths and their conversion to and from UTF-8 disk paths. Only a
 * slash separates, and a double-byte character is stepped over as a whole.
 */
#include "platform/PathRules.h"

#include <gtest/gtest.h>

namespace {

// 表 is 0x95 0x5C: its trail byte is a backslash, which must not disturb anything.
const char kKanjiFolder[] = "/dir/\x95\x5C/file.txt";

TEST(PathRules, SeparatorsTable) {
    struct Case {
        const char* path;
        int last;
        int count;
        bool endsWithSeparator;
    } cases[] = {
        {"", -1, 0, false},
        {"file.txt", -1, 0, false},
        {"/", 0, 1, true},
        {"/dir/sub/file.txt", 8, 3, false},
        {"dir/sub/", 7, 2, true},
        {kKanjiFolder, 7, 3, false},
        {"\x95\x5C", -1, 0, false},
        {"c:\\dir\\x", -1, 0, false}, // backslashes and colons are name characters here
    };
    // Positions count bytes, not characters: in kKanjiFolder the kanji fills bytes 5 and 6, so the
    // last slash is at 7. No separator gives -1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(PathLastSeparator(c.path), c.last);
        EXPECT_EQ(PathCountSeparators(c.path), c.count);
        EXPECT_EQ(PathEndsWithSeparator(c.path), c.endsWithSeparator);
        EXPECT_EQ(PathEndsWithFolderMark(c.path), c.endsWithSeparator);
        EXPECT_EQ(PathDriveLength(c.path), 0);
    }
}

TEST(PathRules, ANameEndingInALeadByteIsScannedWithoutOverrun) {
    // The scan must stop at the terminator and not take it for the missing trail byte.
    EXPECT_EQ(PathLastSeparator("a/\x95"), 1);
}

TEST(PathRules, CaseIsKept) {
    char name[] = "ReadMe.TXT";
    ApplyPathCase(name);
    EXPECT_STREQ(name, "ReadMe.TXT");
}

TEST(PathRules, ConvertsBetweenProgramAndDiskForms) {
    std::string disk;
    ASSERT_TRUE(ProgramPathToDisk(kKanjiFolder, disk));
    EXPECT_EQ(disk, "/dir/\xE8\xA1\xA8/file.txt");
    std::string program;
    ASSERT_TRUE(DiskPathToProgram(disk.c_str(), program));
    EXPECT_EQ(program, kKanjiFolder);
    // The byte 0xFF never occurs in UTF-8, so such a name has no program form.
    EXPECT_FALSE(DiskPathToProgram("/bad/\xFF", program));
}

} // namespace
