// The first start under a window manager: no settings file, so the window stands where the
// settings' defaults put it, centred on the screen.
#include "GuiRun.h"
#include "WindowManager.h"
#include "document/ZolvaneProgram.h"
#include "settings/Options.h"

#include <gtest/gtest.h>
#include <wx/display.h>

TEST(FirstStart, TheWindowStandsCentredOnTheScreen) {
    WindowManager manager;
    TempDir home;
    GuiRun run(home);
    CMainFrame& frame = run.frame();
    run.WaitUntil("the window on the screen", [&frame] { return frame.IsShownOnScreen(); });
    wxSize screen = wxDisplay().GetGeometry().GetSize();
    const COptions& options = run.app().Program().Options();
    EXPECT_EQ(options.left, (screen.x - 520) / 2);
    EXPECT_EQ(options.top, (screen.y - 400) / 2);
    run.WaitUntil("the window at its place", [&frame, &options] {
        return frame.GetPosition() == wxPoint(options.left, options.top);
    });
    EXPECT_EQ(frame.GetPosition(), wxPoint(options.left, options.top));
}
