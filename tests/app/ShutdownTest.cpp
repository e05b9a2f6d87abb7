// SIGTERM ends the program as closing its window does, also in the middle of a dive through
// archives: the dive stops, the settings and the automatic tag file are written and the
// extraction folders are removed. A start removes the extraction folders of ended programs.
#include "GuiRun.h"
#include "InjectingPump.h"
#include "app/DiveFlag.h"
#include "document/TagDocument.h"
#include "document/ZolvaneProgram.h"
#include "files/archives/StaleExtractions.h"
#include "platform/PathRules.h"
#include "platform/ProcessStamp.h"
#include "results/CFindList.h"
#include "search/FindSpec.h"
#include "support/FileBytes.h"
#include "support/Sjis.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

// A stamp of this boot that names no running process.
std::string EndedStamp() {
    const std::string& own = OwnStamp();
    return own.substr(0, own.rfind('-')) + "-1";
}

TEST(Shutdown, SigtermDuringAnArchiveDiveWritesEverythingAndLeavesNoExtractionFolder) {
    TempDir home, tree, temp;
    ScopedEnv tmpdir("TMPDIR", temp.str());
    fs::path stale = temp.path() / "old.zip_0000abcd";
    temp.Write("old.zip_0000abcd/member.txt", "copy");
    temp.Write(std::string("old.zip_0000abcd/") + kOwnerMarkPrefix + EndedStamp(), "");
    fs::permissions(stale, fs::perms::owner_all);
    constexpr int kArchives = 40, kMembers = 5;
    for (int i = 0; i < kArchives; ++i) {
        std::string names;
        for (int k = 0; k < kMembers; ++k) {
            std::string name = "doc" + std::to_string(i) + "_" + std::to_string(k) + ".txt";
            tree.Write("src/" + name, Sjis("前の行\n潜水の行\n"));
            names += " " + name;
        }
        RunFixtureCommand("cd '" + tree.str() + "/src' && zip -q ../a" + std::to_string(i) +
                          ".zip" + names);
    }
    fs::remove_all(tree.path() / "src");

    GuiRun run(home, {}, "[FindOption]\nfIcon=0\n");
    EXPECT_FALSE(fs::exists(stale)) << "the ended program's folder is still there";

    // The signal comes from the dive's own thread between two documents the list has taken,
    // while a copy is in the work folder: raise() runs the handler before it returns, so the
    // dive sees the stop before it takes its next document, however far its workers are.
    bool sent = false;
    const CFindList& list = run.app().Program().Document().List();
    InjectingPump pump(Pump(), nullptr);
    pump.onStep = [&] {
        if (!sent && list.nFiles > 0 && list.nFiles < kArchives * kMembers &&
            !NamesIn(temp.path()).empty()) {
            sent = true;
            raise(SIGTERM);
        }
    };
    ScopedPorts watching(FrontEndPorts{.pump = &pump});
    FindSpec& findSpec = run.app().Program().FindSettings();
    std::string area;
    ASSERT_TRUE(DiskPathToProgram((tree.str() + "/").c_str(), area));
    findSpec.strKeyword = Sjis("潜水").c_str();
    findSpec.strFileType = "*.*";
    findSpec.strArea = area.c_str();
    findSpec.fArc = 1;
    ASSERT_EQ(findSpec.PrepareSpec(), 1);
    run.app().StartConfirmedDive();
    run.WaitUntil("the window to close", [&] {
        run.Settle();
        return run.app().Frame() == nullptr;
    });
    ASSERT_TRUE(sent) << "no extraction folder appeared during the dive";
    EXPECT_FALSE(bDiving);
    EXPECT_LT(list.nFiles, kArchives * kMembers) << "the dive was not stopped";
    run.Exit();

    EXPECT_TRUE(run.app().SettingsWritten());
    EXPECT_NE(ReadBytes(home.path() / "zolvane.INI").find("[FindDlg]"), std::string::npos);
    EXPECT_TRUE(fs::exists(home.path() / "_auto_.tax"));
    EXPECT_EQ(NamesIn(temp.path()), std::vector<std::string>{});
}

} // namespace
