// The program-start port of a POSIX desktop, on real child processes and on a desktop set up
// by the test in folders of its own (XDG_DATA_HOME, XDG_DATA_DIRS, XDG_CONFIG_HOME,
// XDG_CONFIG_DIRS).
#include "platform/PosixProgramStart.h"

#include "platform/ChildProcess.h"
#include "platform/CurrentFolder.h"
#include "platform/MimeApps.h"
#include "support/FileBytes.h"
#include "support/ScopedEnv.h"
#include "support/Sjis.h"
#include "support/TempDir.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Argv = std::vector<std::string>;

// A program that writes the arguments it receives to `record`, each ended by a zero byte.
std::string MakeRecorder(const TempDir& dir, const std::string& name, const fs::path& record) {
    fs::path script =
        dir.Write(name, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > '" +
                            record.string() + "'\n");
    fs::permissions(script, fs::perms::owner_all);
    return script.string();
}

Argv RecordedArguments(const fs::path& record) {
    std::string bytes = ReadBytes(record);
    Argv arguments;
    for (size_t start = 0, end; (end = bytes.find('\0', start)) != std::string::npos;
         start = end + 1)
        arguments.push_back(bytes.substr(start, end - start));
    return arguments;
}

// Every child the port started has ended and has been reaped: none is left to wait for.
void ExpectNoChildLeft() {
    WaitForStartedChildren();
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST(PosixProgramStartTest, APathReachesTheProgramAsOneArgumentAndNoShellReadsIt) {
    TempDir dir;
    fs::path record = dir.path() / "argv";
    std::string program = MakeRecorder(dir, "bin/recorder", record);
    fs::create_directories(dir.path() / "docs");
    // Spaces, quotes, a semicolon, a command substitution, a line break and Japanese.
    std::string folder = (dir.path() / "docs").string();
    std::string file =
        folder + "/my \"notes\" 'x';touch pwned;$(touch pwned2)\n" + Sjis("資料") + ".txt";

    PosixProgramStart programs;
    ASSERT_TRUE(programs.Start({program, "/J120", file}, folder.c_str()));
    ExpectNoChildLeft();
    EXPECT_EQ(RecordedArguments(record),
              (Argv{"/J120", folder + "/my \"notes\" 'x';touch pwned;$(touch pwned2)\n資料.txt"}));
    EXPECT_FALSE(fs::exists(dir.path() / "docs" / "pwned"));
    EXPECT_FALSE(fs::exists(dir.path() / "docs" / "pwned2"));

    EXPECT_FALSE(programs.Start({(dir.path() / "bin/none").string(), file}, folder.c_str()));
    EXPECT_FALSE(programs.Start({program, file}, (dir.path() / "no folder").c_str()));
}

TEST(PosixProgramStartTest, ExecutablesAreFoundByPath) {
    TempDir dir;
    std::string program = MakeRecorder(dir, "bin/zv-tool", dir.path() / "argv");
    dir.Write("bin/zv-data", "not executable");
    ScopedEnv path("PATH", (dir.path() / "empty").string() + ":" + (dir.path() / "bin").string());
    PosixProgramStart programs;
    EXPECT_EQ(programs.FindExecutable("zv-tool"), program);
    EXPECT_EQ(programs.FindExecutable(program.c_str()), program);
    EXPECT_EQ(programs.FindExecutable("zv-data"), "");
    EXPECT_EQ(programs.FindExecutable("zv-none"), "");
}

// A desktop of the test's own: applications and lists in its folders, nothing of the machine's.
class DesktopTest : public ::testing::Test {
protected:
    DesktopTest()
        : dataHome_("XDG_DATA_HOME", (dir.path() / "data-home").string()),
          dataDirs_("XDG_DATA_DIRS", (dir.path() / "data").string()),
          configHome_("XDG_CONFIG_HOME", (dir.path() / "config-home").string()),
          configDirs_("XDG_CONFIG_DIRS", (dir.path() / "config").string()),
          desktop_("XDG_CURRENT_DESKTOP", "Test") {
        // For the tools that read the shared MIME database to tell the type by the name.
        dir.Write("data/mime/globs", "text/plain:*.txt\n");
        dir.Write("data/mime/globs2", "50:text/plain:*.txt\n");
    }

    void Application(const std::string& id, const std::string& keys) {
        dir.Write("data/applications/" + id, "[Desktop Entry]\nType=Application\n" + keys);
    }

    TempDir dir;
    fs::path record = dir.path() / "argv";
    std::string viewer = MakeRecorder(dir, "bin/viewer", record);
    std::string editor = MakeRecorder(dir, "bin/editor", dir.path() / "editor-argv");

private:
    ScopedEnv dataHome_, dataDirs_, configHome_, configDirs_, desktop_;
};

// A relative folder in the XDG variables is no folder: the applications of whatever folder
// the program stands in are never taken.
TEST_F(DesktopTest, RelativeFoldersInTheXdgVariablesAreIgnored) {
    std::string planted = MakeRecorder(dir, "bin/planted", dir.path() / "planted-argv");
    dir.Write("cwd/rel/applications/planted.desktop",
              "[Desktop Entry]\nType=Application\nExec=" + planted + " %f\nMimeType=text/plain;\n");
    dir.Write("cwd/rel/applications/mimeinfo.cache", "[MIME Cache]\ntext/plain=planted.desktop;\n");
    dir.Write("cwd/rel/mimeapps.list", "[Default Applications]\ntext/plain=planted.desktop\n");
    ScopedEnv dataHome("XDG_DATA_HOME", "rel");
    ScopedEnv dataDirs("XDG_DATA_DIRS", "rel:" + (dir.path() / "data").string());
    ScopedEnv configHome("XDG_CONFIG_HOME", "rel");
    ScopedEnv configDirs("XDG_CONFIG_DIRS", "rel");
    std::string before;
    ASSERT_TRUE(GetCurrentFolder(before));
    ASSERT_TRUE(SetCurrentFolder((dir.path() / "cwd").c_str()));
    PosixProgramStart programs;
    std::string found = programs.TextFileProgram();
    ASSERT_TRUE(SetCurrentFolder(before.c_str()));
    EXPECT_EQ(found, "");
}

TEST_F(DesktopTest, TheDefaultApplicationOfATypeOpensTheFile) {
    Application("gone.desktop", "Exec=" + (dir.path() / "bin/gone").string() + " %f\n");
    Application("hidden.desktop", "Exec=" + viewer + " %f\nHidden=true\n");
    Application("console.desktop", "Exec=" + viewer + " %f\nTerminal=true\n");
    Application("viewer.desktop", "Exec=" + viewer + " --view %f\n");
    Application("editor.desktop", "Exec=" + editor + " %U\nMimeType=text/plain;\n");
    dir.Write("data/applications/mimeinfo.cache", "[MIME Cache]\ntext/plain=editor.desktop;\n");
    dir.Write(
        "config/test-mimeapps.list",
        "[Default "
        "Applications]\ntext/plain=gone.desktop;hidden.desktop;console.desktop;viewer.desktop;\n");
    std::string file = dir.Write("docs/a b.txt", "plain text\n").string();

    PosixProgramStart programs;
    EXPECT_EQ(programs.AssociatedProgram(file.c_str()), viewer);
    EXPECT_EQ(programs.TextFileProgram(), viewer);
    EXPECT_EQ(programs.FindExecutable("notepad.exe"), viewer);
    EXPECT_EQ(programs.AssociatedProgram("readme.txt"), ""); // no such file: no type to tell
    ASSERT_TRUE(programs.OpenAssociated(file.c_str(), (dir.path() / "docs").c_str()));
    ExpectNoChildLeft();
    EXPECT_EQ(RecordedArguments(record), (Argv{"--view", file}));

    // The user's own list comes first; a removed association is left out of the others.
    dir.Write("config-home/mimeapps.list", "[Default Applications]\ntext/plain=editor.desktop\n");
    EXPECT_EQ(programs.TextFileProgram(), editor);
    dir.Write("config-home/mimeapps.list", "[Removed Associations]\ntext/plain=editor.desktop;\n");
    fs::remove(dir.path() / "config/test-mimeapps.list");
    EXPECT_EQ(programs.TextFileProgram(), "");
}

} // namespace
