/*
 * Checks how CDBmpStrList picks its row height and image strip, lays out a row, and keeps its rows
 * apart from the entries they show. InitImages has to run before LayoutItem can give a drawable
 * layout. The fixture tests use the nine entries of AddStandardSet: folders at 0 and 6, files at
 * 1, 4 and 7, lines at the other indexes.
 */
#include "ResultsFixture.h"

#include <vector>

TEST(BmpStrList, RowHeightFollowsTheFontWithSixteenPixelsAtLeast) {
    struct Case {
        int fontHeight;
        int nHeight;
        int baseUnit;
        int rowHeight;
    };
    // A non-zero nHeight decides, so 30 beats the font's 12. With nHeight 0 the font height
    // counts, and with both 0 the base unit does. A result below 16 is raised: base unit 13 gives
    // 16, while 18 stays.
    for (const Case& c : std::vector<Case>{
             {12, 0, 16, 16}, {20, 0, 16, 20}, {0, 0, 18, 18}, {0, 0, 13, 16}, {12, 30, 16, 30}}) {
        CDBmpStrList list;
        list.InitImages(kResultImages, 1, c.fontHeight, c.nHeight, c.baseUnit);
        EXPECT_EQ(list.nItemHeight, c.rowHeight) << c.fontHeight << " " << c.nHeight;
        EXPECT_EQ(list.nBitmapId, 260);
    }
}

TEST(BmpStrList, ChoosesTheFirstStripHighEnough) {
    const RowImageSize table[] = {{16, 260}, {24, 261}, {32, 262}};
    CDBmpStrList list;
    list.InitImages(table, 3, 20, 0, 16);
    EXPECT_EQ(list.nBitmapId, 261);
    // No strip reaches 40, so the last and highest one is taken.
    list.InitImages(table, 3, 40, 0, 16);
    EXPECT_EQ(list.nBitmapId, 262);
}

TEST_F(ResultsTest, RowGeometry) {
    AddStandardSet();
    list.InitImages(kResultImages, 1, 12, 0, 16);
    struct Case {
        int entry;
        int image;
        int imageX;
        int textX;
    };
    // With 16-pixel rows the margin is 5 and one indent step is 20. A file at x 100 has its image
    // at 100 + 5 + 20 = 125 and its text one step further, at 145. A line has no image, and its
    // text starts at that same 145.
    for (const Case& c : std::vector<Case>{{0, 10, 105, 125}, {1, 6, 125, 145}, {2, 0, 0, 145}}) {
        RowLayout layout = list.LayoutItem({c.entry, 100, 40, false, false, false});
        ASSERT_TRUE(layout.drawn);
        EXPECT_EQ(layout.image, c.image) << c.entry;
        if (c.image) {
            EXPECT_EQ(layout.imageX, c.imageX) << c.entry;
            EXPECT_EQ(layout.imageY, 40);
            EXPECT_EQ(layout.imageSourceX, (c.image - 1) * 16);
            EXPECT_EQ(layout.imageSide, 16);
        }
        EXPECT_EQ(layout.textX, c.textX) << c.entry;
        EXPECT_EQ(layout.textY, 40);
    }
    RowLayout file = list.LayoutItem({1, 100, 40, true, true, false});
    EXPECT_TRUE(file.selected);
    EXPECT_TRUE(file.focusRect);
    EXPECT_EQ(file.tabs[0], 145 + 8 * (26 - 1));
    EXPECT_EQ(file.tabs[1], 145);
}

TEST_F(ResultsTest, RowGeometryWithTwentyPixelRows) {
    AddStandardSet();
    list.InitImages(kResultImages, 1, 20, 0, 16);
    // The 16-pixel image is centred in the higher row: (20 - 16) / 2 = 2. The indent step grows
    // with the row too, from 20 to 25.
    RowLayout folder = list.LayoutItem({0, 0, 0, false, false, false});
    EXPECT_EQ(folder.imageY, 2);
    RowLayout line = list.LayoutItem({2, 0, 0, false, false, false});
    EXPECT_EQ(line.textX, 5 + 2 * 25);
}

TEST_F(ResultsTest, RowsThatCannotBeDrawn) {
    AddStandardSet();
    EXPECT_FALSE(list.LayoutItem({0, 0, 0, false, false, false}).drawn); // before InitImages
    list.InitImages(kResultImages, 1, 12, 0, 16);
    // Valid indexes end at 8, so 9 is the first one past the entries.
    EXPECT_FALSE(list.LayoutItem({9, 0, 0, false, false, false}).drawn);
    EXPECT_FALSE(list.LayoutItem({-1, 0, 0, false, false, false}).drawn);
    RowLayout focus = list.LayoutItem({0, 0, 0, true, true, true});
    EXPECT_TRUE(focus.focusOnly);
    EXPECT_TRUE(focus.text.IsEmpty());
}

TEST_F(ResultsTest, RowOperations) {
    AddStandardSet();
    EXPECT_EQ(list.GetCurSel(), -1);
    EXPECT_EQ(list.GetItemData(-1), -1);
    EXPECT_EQ(list.GetItemData(3), 3);
    list.DeleteRows(1, 3);
    EXPECT_EQ(RowEntries(), (std::vector<int>{0, 4, 5, 6, 7, 8}));
    EXPECT_EQ(list.AddRow(2, false, 1), 1); // without the row rules, where it is asked for
    EXPECT_EQ(RowEntries(), (std::vector<int>{0, 2, 4, 5, 6, 7, 8}));

    std::vector<ListEntry> copies;
    for (int i : {6, 7})
        copies.push_back(Array()[i]);
    std::vector<CDFileExp> files(2);
    std::vector<CDString> texts(2);
    for (int k = 0; k < 2; ++k) { // the copies must not share the array's records
        files[k].path = copies[k].pFile->path;
        copies[k].pFile = &files[k];
        copies[k].pText = &texts[k];
    }
    ASSERT_TRUE(list.SetEntries(copies.data(), 2));
    EXPECT_EQ(Array().GetSize(), 2);
    EXPECT_STREQ(Array()[0].pFile->path, "/b/");
    EXPECT_EQ(RowEntries(), (std::vector<int>{0, 1}));

    // Qualified, so that an override in the list's own class is not run.
    list.CDBmpStrList::AddEntry(copies[1]);
    EXPECT_EQ(RowEntries(), (std::vector<int>{0, 1, 2}));
    list.ResetContent();
    EXPECT_EQ(Array().GetSize(), 0);
    EXPECT_EQ(rows.GetCount(), 0);
}
