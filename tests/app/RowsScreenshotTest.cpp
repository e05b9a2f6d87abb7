// The result rows as the screen shows them: a small tag file in each view type with a row
// selected, and a long list after a dive. Each picture is kept for review as well.
#include "RowsAppend.h"
#include "RowsFixture.h"
#include "Screenshot.h"
#include "app/CommandIds.h"

#include <wx/settings.h>

namespace {

// How many pixels of row `row` the screen shows in `colour`, in a picture of the rows.
int PixelsOfColour(const wxImage& picture, CResultRows& rows, int row, const wxColour& colour) {
    wxRect item = rows.GetItemRect(static_cast<size_t>(row));
    item.Offset(rows.ClientToScreen(wxPoint(0, 0)) - rows.GetScreenPosition());
    int count = 0;
    for (int y = item.GetTop(); y <= item.GetBottom(); ++y)
        for (int x = item.GetLeft(); x <= item.GetRight(); ++x)
            count += wxColour(picture.GetRed(x, y), picture.GetGreen(x, y),
                              picture.GetBlue(x, y)) == colour;
    return count;
}

int Area(CResultRows& rows, int row) {
    wxRect item = rows.GetItemRect(static_cast<size_t>(row));
    return item.GetWidth() * item.GetHeight();
}

} // namespace

// The selected row, and only it, stands on the selection colour.
TEST_F(RowsTest, EachViewTypeShowsItsSelectedRowOnTheSelectionColour) {
    Start("検索");
    struct Shot {
        int command;
        const char* name;
        const char* selected; // a text of the row to select
    } shots[] = {{Cmd::ViewTree, "rows-tree-selected", "a.txt"},
                 {Cmd::ViewList, "rows-list-selected", "[3]"},
                 {Cmd::ViewByPath, "rows-paths-selected", "tree/src"},
                 {Cmd::ViewByFile, "rows-files-selected", "main.c"}};
    const wxColour selection = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    for (const Shot& view : shots) {
        SCOPED_TRACE(view.name);
        View(view.command);
        Rows().SetFocus();
        int selected = RowWith(view.selected);
        Rows().SetCurSel(selected);
        // Idle time first updates the toolbar to the selection; the paint shows both.
        Run().Settle();
        Run().WaitForPaint(Rows());
        SaveScreenshot(Run().frame(), view.name);
        wxImage picture = ScreenPicture(Rows());
        ASSERT_TRUE(picture.IsOk());
        for (int row = 0; row < Rows().GetCount(); ++row) {
            bool onSelection =
                2 * PixelsOfColour(picture, Rows(), row, selection) > Area(Rows(), row);
            EXPECT_EQ(onSelection, row == selected) << "row " << row;
        }
    }
}

// The rows follow a long dive to its end: the last row is on screen and written there.
TEST_F(RowsTest, ALongListAfterADiveShowsItsLastRows) {
    Start("検索", "iMaxLines=2000\n");
    List().ResetResults();
    LinesDocument document("/dive/many.txt");
    bool added = false;
    AppendDuringDive(List(), Rows(), document, 0, 1000, added);
    ASSERT_TRUE(added);
    Run().WaitForPaint(Rows());
    SaveScreenshot(Run().frame(), "rows-after-dive");
    int last = Rows().GetCount() - 1;
    ASSERT_GT(Rows().GetVisibleRowsBegin(), 0u);
    ASSERT_TRUE(Rows().IsRowVisible(static_cast<size_t>(last)));
    wxImage picture = ScreenPicture(Rows());
    ASSERT_TRUE(picture.IsOk());
    const wxColour window = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    EXPECT_LT(PixelsOfColour(picture, Rows(), last, window), Area(Rows(), last)) << "no text";
}
