/*
 * Checks how a desktop entry is read from its file and how its Exec line becomes an argument
 * vector. The file name used is full of characters special to a shell, and it must arrive
 * unchanged inside a single argument.
 */
#include "platform/DesktopEntry.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Argv = std::vector<std::string>;

// A file name that a shell would take apart in every way it can.
const char kNastyFile[] = "/tmp/a b \"c\" 'd';e $(touch x) `y`\nz %f";

TEST(DesktopEntryTest, ExecLinesBecomeArgumentVectors) {
    // The one entry serves all cases and only exec changes. The icon, name and file fields supply
    // %i, %c and %k; %i alone yields two arguments.
    DesktopEntry entry;
    entry.file = "/apps/viewer.desktop";
    entry.name = "Viewer";
    entry.icon = "viewer-icon";
    struct Case {
        const char* exec;
        Argv expected; // "{F}" stands for the file
    } cases[] = {
        {"gedit %U", {"gedit", "{F}"}},
        {"viewer", {"viewer", "{F}"}}, // no file code: the file goes last
        {"\"/opt/my app/run\" --open=%f", {"/opt/my app/run", "--open={F}"}},
        {"app %i %c %k", {"app", "--icon", "viewer-icon", "Viewer", "/apps/viewer.desktop", "{F}"}},
        {"app --x=%%d %d %F", {"app", "--x=%d", "{F}"}},
        {"app \"say \\\"hi\\\" \\$HOME\" ''", {"app", "say \"hi\" $HOME", "''", "{F}"}},
        {"app   spaced  out %u", {"app", "spaced", "out", "{F}"}},
    };
    for (const Case& c : cases) {
        entry.exec = c.exec;
        Argv expected = c.expected;
        // A code inside a word is replaced in place, so --open={F} expects the prefix and the
        // whole name in one argument.
        for (std::string& argument : expected)
            if (size_t at = argument.find("{F}"); at != std::string::npos)
                argument.replace(at, 3, kNastyFile);
        Argv argv;
        ASSERT_TRUE(ExpandExecLine(entry, kNastyFile, argv)) << c.exec;
        EXPECT_EQ(argv, expected) << c.exec;
    }
    // Without a program name, or with a quote left open, there is no command to build.
    for (const char* broken : {"", "   ", "app \"open"}) {
        entry.exec = broken;
        Argv argv;
        EXPECT_FALSE(ExpandExecLine(entry, kNastyFile, argv)) << broken;
    }
}

TEST(DesktopEntryTest, EntriesAreReadFromTheirGroup) {
    TempDir dir;
    // The Exec of another group and the translated Name[ja] must not win, blanks around the equals
    // sign are dropped, and \s stands for a space.
    std::string path =
        dir.Write("a.desktop", "# comment\n[Other]\nExec=wrong\n"
                               "[Desktop Entry]\nName = Viewer\nName[ja]=x\n"
                               "Exec=viewer\\s--flag %f\nTerminal=true\nHidden=false\n"
                               "Path=/work\n")
            .string();
    DesktopEntry entry;
    ASSERT_TRUE(LoadDesktopEntry(path, entry));
    EXPECT_EQ(entry.name, "Viewer");
    EXPECT_EQ(entry.exec, "viewer --flag %f");
    EXPECT_EQ(entry.workingFolder, "/work");
    EXPECT_TRUE(entry.terminal);
    EXPECT_FALSE(entry.hidden);
    // An entry without an Exec line does not load.
    EXPECT_FALSE(
        LoadDesktopEntry(dir.Write("b.desktop", "[Desktop Entry]\nName=x\n").string(), entry));
}

} // namespace
