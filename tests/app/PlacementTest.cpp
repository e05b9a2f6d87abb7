// Placement, minimising and always on top, under a window manager.
#include "GuiRun.h"
#include "WindowManager.h"
#include "app/CommandIds.h"
#include "document/ZolvaneProgram.h"
#include "settings/Options.h"

#include <gtest/gtest.h>

namespace {

// The maximised and minimised tests expect to find this placement, 100, 80, 500 by 350, unchanged
// after closing.
constexpr char kSettings[] =
    "[FindOption]\nfDefTagAuto=0\nfIcon=1\n[General]\nleft=100\ntop=80\nwidth=500\nhight=350\n";

class Placement : public testing::Test {
protected:
    Placement() : run_(home_, {}, kSettings) {
        run_.WaitUntil("the window on screen", [this] { return frame().IsShownOnScreen(); });
    }
    CMainFrame& frame() { return run_.frame(); }
    const COptions& options() { return run_.app().Program().Options(); }

    // The order of these members matters: the window manager and the settings folder must exist
    // before run_ starts the program, and as members are destroyed in reverse, they outlast it.
    WindowManager manager_;
    TempDir home_;
    GuiRun run_;
};

} // namespace

TEST_F(Placement, OuterRectangleIsStoredOnClose) {
    frame().SetSize(160, 120, 560, 380);
    // SetSize is only a request to the window manager; reading the rectangle before it is carried
    // out could give the old size.
    run_.WaitUntil("the new size", [this] { return frame().GetSize() == wxSize(560, 380); });
    // Taken before Close, which destroys the frame. The position is compared with what the manager
    // really gave, not with the 160, 120 asked for.
    wxRect shown = frame().GetRect();
    ASSERT_TRUE(run_.Close());
    EXPECT_EQ(options().left, shown.x);
    EXPECT_EQ(options().top, shown.y);
    EXPECT_EQ(options().width, shown.width);
    EXPECT_EQ(options().hight, shown.height);
}

TEST_F(Placement, MaximisedWindowLeavesTheStoredPlacement) {
    frame().Maximize();
    // Closing any sooner could find the window still in its normal state, and the test would not
    // cover the maximised case.
    run_.WaitUntil("the window maximised", [this] { return frame().IsMaximized(); });
    ASSERT_TRUE(run_.Close());
    EXPECT_EQ(options().left, 100);
    EXPECT_EQ(options().top, 80);
    EXPECT_EQ(options().width, 500);
    EXPECT_EQ(options().hight, 350);
}

TEST_F(Placement, MinimisedWindowLeavesTheStoredPlacement) {
    frame().Iconize();
    run_.WaitUntil("the window minimised", [this] { return frame().IsIconized(); });
    ASSERT_TRUE(run_.Close());
    EXPECT_EQ(options().left, 100);
    EXPECT_EQ(options().width, 500);
}

// What the end of a dive asks for when the window was minimised for it.
TEST_F(Placement, MinimisedWindowComesBack) {
    frame().Iconize();
    run_.WaitUntil("the window minimised", [this] { return frame().IsIconized(); });
    run_.app().RestoreFromIcon();
    run_.WaitUntil("the window back", [this] { return !frame().IsIconized(); });
}

TEST_F(Placement, AlwaysOnTopIsInvertedAndApplied) {
    run_.app().RunCommand(Cmd::AlwaysOnTop);
    EXPECT_EQ(options().fAlwaysTop, 1);
    EXPECT_TRUE(frame().HasFlag(wxSTAY_ON_TOP));
    // The same command again must undo the first: the option goes to 1 and back to 0, and the
    // window style follows.
    run_.app().RunCommand(Cmd::AlwaysOnTop);
    EXPECT_EQ(options().fAlwaysTop, 0);
    EXPECT_FALSE(frame().HasFlag(wxSTAY_ON_TOP));
}
