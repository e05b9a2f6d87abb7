// The result rows as a list-box port on the window: the selection moves with its row, the
// window's own "a repaint is waiting" flag, and what a click does besides selecting.
#include "EventWait.h"
#include "RowsAppend.h"
#include "RowsFixture.h"
#include "app/CommandIds.h"
#include "settings/Options.h"

#include <numeric>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

namespace {

class RowsWindow : public RowsTest {
protected:
    RowsWindow() { Start("検索"); }

    // Real mouse input on the row, handled without idle time in between: `press` gets the
    // point over the row and acts there; the events are handled until the button is up.
    template <class Press> void OnRow(int row, Press press) {
        wxRect rect = Rows().GetItemRect(static_cast<size_t>(row));
        wxPoint at = Rows().ClientToScreen(rect.GetPosition() + wxPoint(100, rect.height / 2));
        input_.MouseMove(at);
        bool released = false;
        auto note = [&released](wxMouseEvent& event) {
            released = true;
            event.Skip();
        };
        Rows().Bind(wxEVT_LEFT_UP, note);
        press(at);
        DispatchUntil("the button up", [&released] { return released; });
        Rows().Unbind(wxEVT_LEFT_UP, note);
    }
    void ClickRow(int row) {
        OnRow(row, [this](wxPoint) { input_.MouseClick(); });
    }
    // The button pressed on the row, the pointer moved well past the drag threshold, released.
    void PressAndMove(int row) {
        OnRow(row, [this](wxPoint at) {
            input_.MouseDown();
            input_.MouseMove(at + wxPoint(40, 0));
            input_.MouseUp();
        });
    }

    bool ToolEnabled(int command) {
        return Run().frame().GetToolBar()->GetToolEnabled(WxIdOf(command));
    }

    wxUIActionSimulator input_;
};

} // namespace

TEST_F(RowsWindow, TheSelectionMovesWithItsRowAndTheViewStays) {
    std::vector<int> more(40);
    std::iota(more.begin(), more.end(), 0);
    Rows().InsertRows(Rows().GetCount(), more.data(), 40);
    Rows().SetCurSel(5);
    int top = Rows().GetTopIndex();

    Rows().InsertRows(2, more.data(), 3);
    EXPECT_EQ(Rows().GetCurSel(), 8);
    Rows().InsertRows(9, more.data(), 40);
    EXPECT_EQ(Rows().GetCurSel(), 8);
    Rows().DeleteRows(0, 2);
    EXPECT_EQ(Rows().GetCurSel(), 6);
    EXPECT_EQ(Rows().GetTopIndex(), top);
    Rows().DeleteRows(5, 2);
    EXPECT_EQ(Rows().GetCurSel(), -1);
}

// The flag is set when a visible part of the rows changes, and cleared by a paint or by
// marking everything painted; a row beyond the page sets nothing.
TEST_F(RowsWindow, ARepaintWaitsForVisibleChangesUntilTheRowsPaintOrAreValidated) {
    Run().WaitForPaint(Rows());
    ASSERT_FALSE(Rows().IsRepaintPending());
    Rows().InsertRow(-1, 0);
    EXPECT_TRUE(Rows().IsRepaintPending());
    Run().WaitForPaint(Rows());
    EXPECT_FALSE(Rows().IsRepaintPending());

    Rows().InsertRow(-1, 0);
    ASSERT_TRUE(Rows().IsRepaintPending());
    Rows().ValidateAll();
    EXPECT_FALSE(Rows().IsRepaintPending());

    std::vector<int> page(100, 0);
    Rows().InsertRows(-1, page.data(), 100);
    Run().WaitForPaint(Rows());
    Rows().InsertRow(-1, 0);
    EXPECT_FALSE(Rows().IsRepaintPending());
    Rows().SetRedraw(false);
    Rows().SetTopIndex(Rows().GetCount() - 1);
    Rows().SetRedraw(true);
    EXPECT_FALSE(Rows().IsRepaintPending());
}

// The toolbar follows the selection at once, before any idle time.
TEST_F(RowsWindow, AClickSelectsAndTheCommandStatesFollowAtOnce) {
    ASSERT_FALSE(ToolEnabled(Cmd::ClearSelection));
    int row = RowWith("[2]");
    ClickRow(row);
    EXPECT_EQ(Rows().GetCurSel(), row);
    EXPECT_TRUE(ToolEnabled(Cmd::ClearSelection));
}

TEST_F(RowsWindow, PressingAndMovingDragsTheSelectedRowOnlyWithTheDragServerOn) {
    std::vector<int> dragged;
    Rows().SetDragOut([&] { dragged.push_back(Rows().GetCurSel()); });
    Options().fDragServer = 0;
    PressAndMove(1);
    Options().fDragServer = 1;
    ClickRow(3); // a click without moving hands out nothing
    PressAndMove(2);
    EXPECT_EQ(dragged, std::vector<int>{2});
}

// The rows fill the main window's client area as it changes size.
TEST_F(RowsWindow, TheRowsFillTheWindow) {
    for (wxSize size : {wxSize(500, 300), wxSize(800, 600)}) {
        Run().frame().SetSize(size);
        Run().Settle();
        EXPECT_EQ(Rows().GetRect(), wxRect(wxPoint(0, 0), Run().frame().GetClientSize()));
    }
}

// During a dive the rows show the top row the dive asks for only when they repaint; a row the
// user selects before that stays where it was shown.
TEST_F(RowsWindow, ARowSelectedDuringADiveStaysWhereItWasShown) {
    int shownTop = Rows().GetTopIndex();
    {
        SimulatedDive dive;
        std::vector<int> more(100, 0);
        Rows().InsertRows(-1, more.data(), 100);
        Rows().SetTopIndex(Rows().GetCount() - 1);
        ClickRow(2);
    }
    Rows().RepaintSoon();
    EXPECT_EQ(Rows().GetCurSel(), 2);
    EXPECT_EQ(Rows().GetTopIndex(), shownTop);
}
