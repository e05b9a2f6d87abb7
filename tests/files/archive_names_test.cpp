// Member paths: the stored bytes back from libarchive's ISO-8859-1 form, separators, and the
// paths that are never extracted.
#include "files/archives/MemberName.h"

#include <gtest/gtest.h>

namespace {

TEST(ArchiveMemberNames, Latin1FormGivesBackEveryByte) {
    std::string bytes;
    ASSERT_TRUE(Latin1FromUtf8("a\xC2\x95\x5C"
                               "b\xC3\xBF",
                               bytes)); // U+0095 U+005C ... U+00FF
    EXPECT_EQ(bytes, "a\x95\\b\xFF");
    EXPECT_FALSE(Latin1FromUtf8("\xE6\x97\xA5", bytes)); // U+65E5: a name from a UTF-8 entry
    EXPECT_FALSE(Latin1FromUtf8("\xC3", bytes));         // cut sequence
}

TEST(ArchiveMemberNames, SeparatorsAreFoundCharacterByCharacter) {
    struct Case {
        std::string stored;
        std::string path;
    } cases[] = {
        {"dir\\sub\\a.txt", "dir/sub/a.txt"},
        {"\x95/.txt", "\x95\\.txt"},       // libarchive's '/' for the trail byte of 表
        {"\x95\\\\a.txt", "\x95\\/a.txt"}, // 表, then a separator
        {"\x81\x5C/x", "\x81\x5C/x"},      // trail byte 0x5C stays, the separator too
        {"a\x95", "a\x95"},                // a lone lead byte at the end
        {"\xB1\\b", "\xB1/b"},             // a half-width kana is a single byte
    };
    for (const Case& c : cases) {
        std::string path = c.stored;
        NormalizeMemberSeparators(path);
        EXPECT_EQ(path, c.path) << c.stored;
    }
}

TEST(ArchiveMemberNames, PathsLeavingTheExtractionFolderAreRefused) {
    for (const char* path : {"", "/etc/passwd", "..", "../a", "a/../../b", "a/.."})
        EXPECT_NE(MemberPathRefusal(path), 0) << path;
    for (const char* path : {"a.txt", "a/b.txt", "..a/b", "a../b", "./a", "\x81\x2E\x2E/a"})
        EXPECT_EQ(MemberPathRefusal(path), 0) << path;
}

} // namespace
