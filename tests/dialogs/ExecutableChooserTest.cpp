/*
 * Checks that IsExecutableFile accepts a file with execute permission and refuses one without it,
 * a directory and a missing path.
 */
#include "dialogs/ExecutableChooser.h"

#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

TEST(ExecutableChooser, OffersRegularFilesTheUserMayRun) {
    TempDir dir;
    namespace fs = std::filesystem;
    fs::path program = dir.Write("bin/editor", "#!/bin/sh\n");
    fs::path text = dir.Write("bin/notes.txt", "text\n");
    fs::permissions(program, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(text, fs::perms::owner_read | fs::perms::owner_write);
    struct Case {
        fs::path path;
        bool offered;
    };
    // A directory normally has execute bits too, as search permission, so bin tests the file type.
    const Case cases[] = {
        {program, true}, {text, false}, {dir.path() / "bin", false}, {dir.path() / "none", false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsExecutableFile(c.path.c_str()), c.offered) << c.path;
}
