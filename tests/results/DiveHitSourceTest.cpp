/*
 * Runs a real CDive over a file on disk and checks that its hits land in the list it points at.
 * The block must be read before hits are added, and the file hit comes before its line hit.
 */
#include "ResultsFixture.h"
#include "search/CDive.h"

TEST_F(ResultsTest, TheDiveObjectFillsTheCurrentList) {
    auto document = temp.Write("docs/a.txt", "first\nsecond hit\n");
    CDive dive(findSpec);
    dive.PointAt(list);
    dive.reader.AllocateBuffer(4096);
    dive.reader.SetLineOptions(true, true, 128);
    dive.File().SetPath(document.string().c_str());
    ASSERT_TRUE(dive.reader.Open(CFile::modeRead));
    ASSERT_GT(dive.ReadBlock(), 0);
    dive.newFolder = true;
    dive.walker.findData.sizeLow = 17;

    ASSERT_TRUE(dive.AddFileHit(amShow));
    // The second line starts at offset 6 and "second " takes 7 bytes, so the hit is at 13.
    ASSERT_TRUE(dive.AddLineHit(13, dive.Block().buffer + 13, amShow));
    dive.CloseFile();

    ASSERT_EQ(Array().GetSize(), 3);
    EXPECT_EQ(std::string(Array()[0].pFile->path), temp.str() + "/docs/");
    EXPECT_STREQ(Array()[1].pFile->path, "a.txt");
    EXPECT_EQ(Array()[1].pFile->sizeLow, 17u);
    EXPECT_EQ(Array()[2].nLineOrOpen, 2);
    EXPECT_STREQ(*Array()[2].pText, "second hit");
    EXPECT_FALSE(dive.newFolder);
}
