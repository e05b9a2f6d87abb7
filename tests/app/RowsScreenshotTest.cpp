// The result rows of a small tag file in each view type with a row selected, and a long list
// after a dive, saved as pictures for review.
#include "RowsAppend.h"
#include "RowsFixture.h"
#include "Screenshot.h"
#include "app/CommandIds.h"

#include <filesystem>

TEST_F(RowsTest, EachViewTypeWithASelectedRow) {
    Start("検索");
    struct Shot {
        int command;
        const char* name;
        const char* selected; // a text of the row to select
    } shots[] = {{Cmd::ViewTree, "rows-tree-selected", "a.txt"},
                 {Cmd::ViewList, "rows-list-selected", "[3]"},
                 {Cmd::ViewByPath, "rows-paths-selected", "tree/src"},
                 {Cmd::ViewByFile, "rows-files-selected", "main.c"}};
    for (const Shot& view : shots) {
        View(view.command);
        Rows().SetFocus();
        Rows().SetCurSel(RowWith(view.selected));
        // Idle time first updates the toolbar to the selection; the paint shows both.
        Run().Settle();
        Run().WaitForPaint(Rows());
        EXPECT_TRUE(std::filesystem::exists(SaveScreenshot(Run().frame(), view.name)));
    }
}

TEST_F(RowsTest, ALongListAfterADiveShowsItsLastRows) {
    Start("検索", "iMaxLines=2000\n");
    List().ResetResults();
    LinesDocument document("/dive/many.txt", 1000);
    bool added = false;
    AppendDuringDive(List(), Rows(), document, 0, 1000, added);
    ASSERT_TRUE(added);
    Run().WaitForPaint(Rows());
    EXPECT_TRUE(std::filesystem::exists(SaveScreenshot(Run().frame(), "rows-after-dive")));
}
