/*
 * Tests the list box that works without a window: rows carry one int each, and the constructor
 * argument is the number of rows on a page. Inserting and deleting move the selection with its
 * row, and bad positions or a full box are answered with RowAnswer codes.
 */
#include "results/HeadlessListBox.h"

#include <gtest/gtest.h>
#include <vector>

TEST(HeadlessListBox, InsertsDeletesAndKeepsTheSelectionOnItsRow) {
    HeadlessListBox box(2);
    for (int data : {10, 11, 12})
        box.InsertRow(-1, data);
    box.SetCurSel(2);
    const int inserted[] = {20, 21};
    EXPECT_EQ(box.InsertRows(1, inserted, 2), 2);
    EXPECT_EQ(box.Rows(), (std::vector<int>{10, 20, 21, 11, 12}));
    EXPECT_EQ(box.GetCurSel(), 4);
    // Rows 20, 21 and 11 go, leaving 10 and 12. The call returns the 2 rows left, and the
    // selection follows 12 from 4 to 1.
    EXPECT_EQ(box.DeleteRows(1, 3), 2);
    EXPECT_EQ(box.GetCurSel(), 1);
    EXPECT_EQ(box.DeleteRows(5, 1), RowAnswer::BadPosition);
    EXPECT_EQ(box.GetRowData(1), 12);
    EXPECT_EQ(box.GetRowData(2), RowAnswer::BadPosition);
}

TEST(HeadlessListBox, TheTopRowStopsAtTheLastPage) {
    HeadlessListBox box(3);
    for (int data = 0; data < 5; ++data)
        box.InsertRow(-1, data);
    box.SetTopIndex(4);
    // Five rows with three to a page leave 5 - 3 = 2 as the highest top row.
    EXPECT_EQ(box.GetTopIndex(), 2);
    box.SetTopIndex(-3);
    EXPECT_EQ(box.GetTopIndex(), 0);
}

TEST(HeadlessListBox, OnlyChangesOnThePageWaitForRepainting) {
    HeadlessListBox box(2);
    box.InsertRow(-1, 0);
    EXPECT_TRUE(box.IsRepaintPending());
    box.ValidateAll();
    box.InsertRow(-1, 1);
    box.ValidateAll();
    box.InsertRow(-1, 2); // below the page
    EXPECT_FALSE(box.IsRepaintPending());
    box.SetRedraw(false);
    box.InsertRow(0, 3);
    EXPECT_FALSE(box.IsRepaintPending());
}

TEST(HeadlessListBox, RefusesRowsPastItsLimit) {
    HeadlessListBox box;
    box.SetRowLimit(2);
    EXPECT_EQ(box.InsertRow(-1, 0), 0);
    const int more[] = {1, 2, 3};
    // One place is left, so one of the three rows goes in and the count of inserted rows is
    // returned.
    EXPECT_EQ(box.InsertRows(-1, more, 3), 1);
    EXPECT_EQ(box.InsertRow(-1, 4), RowAnswer::NoRoom);
}
