#include "forms/DroppedFiles.h"

#include "platform/ProfileFile.h"
#include "search/FindSpec.h"

#include <gtest/gtest.h>

namespace {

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
        FindSpec spec(CProfileFile::Open(""));
        spec.areaHistory[0] = "/earlier/";
        ASSERT_TRUE(TakeDroppedFiles(spec, c.dropped));
        EXPECT_STREQ(spec.strFileType.c_str(), c.types);
        EXPECT_STREQ(spec.areaHistory[0].c_str(), c.area);
        EXPECT_STREQ(spec.areaHistory[1].c_str(), "/earlier/");
    }
}

TEST(DroppedFilesTest, AFolderAlreadyInTheHistoryMovesToTheFrontOnce) {
    FindSpec spec(CProfileFile::Open(""));
    spec.areaHistory[0] = "/a/";
    spec.areaHistory[1] = "/b/";
    spec.areaHistory[2] = "/c/";
    ASSERT_TRUE(TakeDroppedFiles(spec, {"/c/file.txt"}));
    EXPECT_STREQ(spec.areaHistory[0].c_str(), "/c/");
    EXPECT_STREQ(spec.areaHistory[1].c_str(), "/a/");
    EXPECT_STREQ(spec.areaHistory[2].c_str(), "/b/");
    EXPECT_TRUE(spec.areaHistory[3].IsEmpty());
}

TEST(DroppedFilesTest, NothingDroppedChangesNothing) {
    FindSpec spec(CProfileFile::Open(""));
    spec.strFileType = "*.txt";
    EXPECT_FALSE(TakeDroppedFiles(spec, {}));
    EXPECT_STREQ(spec.strFileType.c_str(), "*.txt");
}

} // namespace
