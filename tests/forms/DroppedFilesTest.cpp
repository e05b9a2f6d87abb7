/*
 * Checks how TakeDroppedFiles turns dropped paths into search settings: the file names go into
 * strFileType and a folder goes to the front of areaHistory. The tests fill a FindSpec, drop a
 * list of paths on it and read the same fields back.
 */
#include "forms/DroppedFiles.h"

#include "platform/ProfileFile.h"
#include "search/FindSpec.h"

#include <gtest/gtest.h>

namespace {

// Names are joined with semicolons in drop order, keeping their case. When the folders differ, the
// last path decides: /one/x.txt then /two/Sub/y.txt gives /two/Sub/.
TEST(DroppedFilesTest, NamesBecomeTheTypesAndTheLastFolderTheArea) {
    struct Case {
        std::vector<CDString> dropped;
        const char* types;
        const char* area;
    } cases[] = {
        {{"/data/docs/a.txt", "/data/docs/Notes.DOC", "/data/docs/c.h"},
         "a.txt;Notes.DOC;c.h",
         "/data/docs/"},
        {{"/one/x.txt", "/two/Sub/y.txt"}, "x.txt;y.txt", "/two/Sub/"},
        {{"/only.txt"}, "only.txt", "/"},
    };
    for (const Case& c : cases) {
        FindSpec findSpec(CProfileFile::Open(""));
        findSpec.areaHistory[0] = "/earlier/";
        ASSERT_TRUE(TakeDroppedFiles(findSpec, c.dropped));
        EXPECT_STREQ(findSpec.strFileType.c_str(), c.types);
        EXPECT_STREQ(findSpec.areaHistory[0].c_str(), c.area);
        EXPECT_STREQ(findSpec.areaHistory[1].c_str(), "/earlier/");
    }
}

TEST(DroppedFilesTest, AFolderAlreadyInTheHistoryMovesToTheFrontOnce) {
    FindSpec findSpec(CProfileFile::Open(""));
    findSpec.areaHistory[0] = "/a/";
    findSpec.areaHistory[1] = "/b/";
    findSpec.areaHistory[2] = "/c/";
    ASSERT_TRUE(TakeDroppedFiles(findSpec, {"/c/file.txt"}));
    EXPECT_STREQ(findSpec.areaHistory[0].c_str(), "/c/");
    EXPECT_STREQ(findSpec.areaHistory[1].c_str(), "/a/");
    EXPECT_STREQ(findSpec.areaHistory[2].c_str(), "/b/");
    // Slot 3 stays empty because /c/ moved from slot 2; a plain insertion would have pushed the
    // old copy here.
    EXPECT_TRUE(findSpec.areaHistory[3].IsEmpty());
}

TEST(DroppedFilesTest, NothingDroppedChangesNothing) {
    FindSpec findSpec(CProfileFile::Open(""));
    findSpec.strFileType = "*.txt";
    EXPECT_FALSE(TakeDroppedFiles(findSpec, {}));
    EXPECT_STREQ(findSpec.strFileType.c_str(), "*.txt");
}

} // namespace
