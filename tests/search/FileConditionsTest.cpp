/*
 * Checks the file conditions of a search on their own: the mask built from five class flags, the
 * time limits that count only under a date condition, and the flags' round trip through a settings
 * file. The tests start from a default-built object, so the expected numbers also pin the
 * defaults.
 */
#include "search/FileConditions.h"

#include "platform/ProfileFile.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

TEST(FileConditions, ClassMaskHasOneBitPerSetFlag) {
    FileConditions cond;
    EXPECT_EQ(cond.GetClassMask(), 24); // documents and other files
    cond.fSysFile = cond.fHideFile = cond.fProgFile = 1;
    EXPECT_EQ(cond.GetClassMask(), 31);
    cond.fDocFile = cond.fOtherFile = 0;
    cond.fHideFile = 2; // any non-zero value counts
    // Documents (8) and other files (16) are off, which leaves 1 + 2 + 4; fHideFile = 2 still adds
    // just its one bit.
    EXPECT_EQ(cond.GetClassMask(), 7);
}

TEST(FileConditions, TimesReadZeroWithoutDateCondition) {
    FileConditions cond;
    cond.startTime = 1000;
    cond.endTime = 2000;
    EXPECT_EQ(cond.GetStartTime(), 0);
    EXPECT_EQ(cond.GetEndTime(), 0);
    cond.nDateCond = FileConditions::dcRange;
    EXPECT_EQ(cond.GetStartTime(), 1000);
    EXPECT_EQ(cond.GetEndTime(), 2000);
}

TEST(FileConditions, FlagsAreWrittenInTheirOrderAndReadBack) {
    TempDir dir;
    std::filesystem::path file = dir.Write("zolvane.INI", "[FindOption]\nfSound=1\n");
    CProfileFile& profile = CProfileFile::Open(file.string());
    FileConditions cond;
    cond.fSysFile = 1;
    cond.fOtherFile = 0;
    ASSERT_TRUE(cond.SaveFlags(profile));
    EXPECT_EQ(
        ReadBytes(file),
        "[FindOption]\nfSound=1\nfSysFile=1\nfHideFile=0\nfProgFile=0\nfDocFile=1\nfOtherFile=0\n");

    FileConditions loaded;
    loaded.LoadFlags(profile);
    // System files (1) plus documents (8). The default of 16 for other files must give way to the
    // stored 0.
    EXPECT_EQ(loaded.GetClassMask(), 9);
}

} // namespace
