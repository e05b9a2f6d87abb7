// The program started under a window manager, as a user starts it, writes no toolkit warnings.
#include "ProgramProcess.h"
#include "WindowManager.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

#include <csignal>
#include <gtest/gtest.h>

TEST(StartupOutput, NoToolkitWarningsAtStart) {
    WindowManager manager;
    TempDir home;
    std::string errors = home.str() + "/stderr.txt";
    {
        ProgramProcess program(errors, {"ZOLVANE_HOME=" + home.str()});
        ASSERT_TRUE(program.WaitForWindow());
        program.Signal(SIGTERM);
        program.WaitForExit();
    }
    std::string text = ReadBytes(errors);
    EXPECT_EQ(text.find("Gtk-CRITICAL"), std::string::npos) << text;
    EXPECT_EQ(text.find("Gtk-WARNING"), std::string::npos) << text;
}
