// A dive adding 100,000 rows: the rows and the counters paint while it runs, and the rows keep
// the newest row in view until a row is selected.
#include "RowsAppend.h"
#include "RowsFixture.h"

#include <wx/statusbr.h>

TEST_F(RowsTest, ADiveOfManyRowsPaintsWhileItRunsAndFollowsTheNewestRowUntilOneIsSelected) {
    Start("検索", "iMaxLines=200000\n");
    List().ResetResults();
    LinesDocument document("/dive/many.txt");
    bool added = false;
    wxStatusBar* counters = Run().frame().GetStatusBar();
    int counterPaints = 0;
    auto note = [&counterPaints](wxPaintEvent& event) {
        ++counterPaints;
        event.Skip();
    };
    counters->Bind(wxEVT_PAINT, note);
    int paints = AppendDuringDive(List(), Rows(), document, 0, 100000, added);
    counters->Unbind(wxEVT_PAINT, note);
    ASSERT_TRUE(added);
    ASSERT_EQ(Rows().GetCount(), 2 + 100000);
    EXPECT_GT(paints, 0);
    EXPECT_GT(counterPaints, 0);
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
