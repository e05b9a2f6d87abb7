// The program started under a window manager, as a user starts it, writes no toolkit
// warnings, and SIGTERM ends it as closing its window does.
#include "ProgramProcess.h"
#include "WindowManager.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>

TEST(StartupOutput, NoToolkitWarningsAtStartAndSigtermEndsItNormally) {
    WindowManager manager;
    TempDir home;
    std::string errors = home.str() + "/stderr.txt";
    {
        ProgramProcess program(errors, {"ZOLVANE_HOME=" + home.str()});
        ASSERT_TRUE(program.WaitForWindow());
        program.Signal(SIGTERM);
        int status = program.WaitForExit();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    EXPECT_TRUE(std::filesystem::exists(home.path() / "zolvane.INI"));
    std::string text = ReadBytes(errors);
    EXPECT_EQ(text.find("Gtk-CRITICAL"), std::string::npos) << text;
    EXPECT_EQ(text.find("Gtk-WARNING"), std::string::npos) << text;
}
