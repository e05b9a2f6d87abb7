/*
 * These tests check where the program looks for its settings and data, with the environment set
 * for each case before the functions are called. The settings folder comes from ZOLVANE_HOME, then
 * XDG_CONFIG_HOME, then HOME, and the file names are built on it. Working out a path or reading
 * through it creates nothing; the folder appears with the first write.
 */
#include "platform/ProgramFolders.h"

#include "platform/ProfileFile.h"
#include "platform/StringIds.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramFoldersTest, SettingsFolderFollowsTheEnvironment) {
    // A null entry stands for a variable that is not set. ZOLVANE_HOME is used as it is, less a
    // slash at its end, while the other two get a folder for the program added. An empty or
    // relative XDG_CONFIG_HOME is passed over in favour of HOME.
    struct Case {
        const char* zolvaneHome;
        const char* xdgConfig;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/z/home/", "/x", "/h", "/z/home"},
        {nullptr, "/x/config", "/h", "/x/config/zolvane"},
        {"", "/x/config/", "/h", "/x/config/zolvane"},
        {nullptr, nullptr, "/h", "/h/.config/zolvane"},
        {nullptr, "relative/ignored", "/h/", "/h/.config/zolvane"},
        {nullptr, "", "/h", "/h/.config/zolvane"},
    };
    for (const Case& c : cases) {
        ScopedEnv own("ZOLVANE_HOME", c.zolvaneHome);
        ScopedEnv xdg("XDG_CONFIG_HOME", c.xdgConfig);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(SettingsFolder(), c.expected) << (c.xdgConfig ? c.xdgConfig : "(no XDG)");
    }
}

TEST(ProgramFoldersTest, FileNamesInTheSettingsFolder) {
    ScopedEnv own("ZOLVANE_HOME", "/s");
    EXPECT_EQ(ProgramBaseName(), "zolvane");
    EXPECT_EQ(SettingsFilePath(), "/s/zolvane.INI");
    EXPECT_EQ(MetaStrFilePath(), "/s/METASTR.INI");
    EXPECT_EQ(AutoTagFilePath(), "/s/_auto_.tax");
    SetProgramBaseName("zolvane-dive");
    EXPECT_EQ(SettingsFilePath(), "/s/zolvane-dive.INI");
    // The base name is shared by the whole process, so it is put back for the tests that run
    // later.
    SetProgramBaseName("zolvane");
}

TEST(ProgramFoldersTest, SettingsFolderIsCreatedByTheFirstWrite) {
    TempDir dir;
    std::string folder = (dir.path() / "conf").string();
    ScopedEnv own("ZOLVANE_HOME", folder.c_str());
    CProfileFile& profile = SettingsProfile();
    EXPECT_EQ(profile.GetPath(), folder + "/zolvane.INI");
    EXPECT_EQ(profile.GetInt("FindOption", "fSound", 1), 1);
    EXPECT_FALSE(std::filesystem::exists(folder));
    ASSERT_TRUE(profile.WriteInt("FindOption", "fSound", 0));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder + "/zolvane.INI"));
}

TEST(ProgramFoldersTest, EnsureSettingsFolderReportsWhatStopsIt) {
    TempDir dir;
    dir.Write("file", "x");
    // The parent of this folder is a regular file, so creating the folder must fail.
    std::string below = (dir.path() / "file/conf").string();
    ScopedEnv own("ZOLVANE_HOME", below.c_str());
    Reason error;
    EXPECT_FALSE(EnsureSettingsFolder(&error));
    EXPECT_EQ(error.FirstId(), IDS_SETTINGS_FOLDER_NOT_MADE);
}

TEST(ProgramFoldersTest, DataFolderIsBesideTheExecutable) {
    std::string exe = ExecutableFolder();
    ASSERT_FALSE(exe.empty());
    EXPECT_TRUE(std::filesystem::exists(exe + "/test_platform"));
    std::string data = DataFolder();
    // Two layouts are accepted: data right beside the executable, or in a share folder.
    EXPECT_TRUE(data == exe || data.ends_with("/share/zolvane")) << data;
}

} // namespace
