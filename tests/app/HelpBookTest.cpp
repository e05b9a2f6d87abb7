// F1 opens the help book at its index, and the program still ends normally afterwards.
#include "app/HelpBook.h"

#include "GuiRun.h"
#include "Screenshot.h"
#include "app/CommandIds.h"

#include <gtest/gtest.h>

namespace {

TEST(HelpBookTest, F1ShowsTheIndexAndTheProgramStillEnds) {
    ASSERT_TRUE(CHelpBook::Available()) << CHelpBook::BookPath();
    TempDir home;
    GuiRun run(home);
    EXPECT_TRUE(run.app().CommandInputsNow().helpAvailable);
    run.app().RunCommand(Cmd::HelpIndex);
    run.Settle();
    wxWindow* help = run.app().Help().Window();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->IsShown());
    SaveScreenshot(*help, "help-index");
    run.Exit();
    EXPECT_TRUE(run.app().SettingsWritten());
}

} // namespace
