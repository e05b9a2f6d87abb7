// A dive adding 100,000 rows: the rows paint while it runs and keep the newest row in view
// until a row is selected.
#include "RowsAppend.h"
#include "RowsFixture.h"

TEST_F(RowsTest, ADiveOfManyRowsPaintsWhileItRunsAndFollowsTheNewestRowUntilOneIsSelected) {
    Start("検索", "iMaxLines=200000\n");
    List().ResetResults();
    LinesDocument document("/dive/many.txt", 101000);
    bool added = false;
    int paints = AppendDuringDive(List(), Rows(), document, 0, 100000, added);
    ASSERT_TRUE(added);
    ASSERT_EQ(Rows().GetCount(), 2 + 100000);
    EXPECT_GT(paints, 0);
    EXPECT_TRUE(Rows().IsRowVisible(Rows().GetCount() - 1));

    int selected = Rows().GetTopIndex() + 2;
    Rows().SetCurSel(selected);
    int top = Rows().GetTopIndex();
    AppendDuringDive(List(), Rows(), document, 100000, 1000, added);
    ASSERT_TRUE(added);
    EXPECT_EQ(Rows().GetCount(), 2 + 101000);
    EXPECT_EQ(Rows().GetTopIndex(), top);
    EXPECT_EQ(Rows().GetCurSel(), selected);
}
