// The idle-time step that runs a requested dive, and the end every dive shares.
#include "DiveFixture.h"
#include "files/FolderUtil.h"
#include "platform/DiveFlag.h"
#include "search/DiveIdle.h"
#include "support/ScopedEnv.h"

#include <algorithm>
#include <filesystem>

namespace {

// The process's current folder, given back after the test.
class DiveIdleTest : public DiveTest {
protected:
    DiveIdleTest() : folder_(std::filesystem::current_path()) {}
    // Runs before the TempDir members of DiveTest are destroyed, so the process no longer stands
    // in one of them by then.
    ~DiveIdleTest() override { std::filesystem::current_path(folder_); }

private:
    std::filesystem::path folder_;
};

// Prepare alone sets up a dive but does not request it, so the idle step answers false and writes
// no log line. At most one update of the result list is accepted.
TEST_F(DiveIdleTest, NothingRunsUnlessADiveWasRequested) {
    ASSERT_TRUE(dive.Prepare(AreaPath().c_str(), "*.txt", true, false));
    EXPECT_FALSE(RunRequestedDive(dive, holder, nullptr));
    EXPECT_TRUE(list.log.strLog.IsEmpty());
    EXPECT_TRUE(window.calls.empty() || window.calls == std::vector<std::string>{"update"});
}

TEST_F(DiveIdleTest, TheEndGoesBackToTheDocumentsFolder) {
    Write("docs/results.tax", "");
    window.documentPath = AreaPath() + "docs/results.tax";
    EXPECT_TRUE(Dive("abc", "*.txt"));
    // The folder is the document's path without its file name and without a closing slash.
    EXPECT_EQ(std::string(GetCurrentFolder().c_str()), AreaPath() + "docs");
}

// documentPath stays empty, which stands for an untitled document; the program folder is then
// taken from ZOLVANE_HOME.
TEST_F(DiveIdleTest, AnUntitledDocumentGoesToTheProgramFolder) {
    ScopedEnv home("ZOLVANE_HOME", settings.str());
    EXPECT_TRUE(Dive("abc", "*.txt"));
    EXPECT_EQ(std::string(GetCurrentFolder().c_str()), settings.str());
}

TEST_F(DiveIdleTest, TheWindowComesBackFromItsIconOnlyWithIconWhileSearching) {
    for (int fIcon : {0, 1}) {
        Options().fIcon = fIcon;
        window.calls.clear();
        bDiving = true;
        FinishDive();
        EXPECT_FALSE(bDiving);
        // The option value doubles as the expected count: no restore with 0, exactly one with 1.
        EXPECT_EQ(std::count(window.calls.begin(), window.calls.end(), "restore"), fIcon);
    }
}

} // namespace
