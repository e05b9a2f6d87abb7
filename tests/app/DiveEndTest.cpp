// The desktop program's end of a dive: the flag, the window's icon and the current folder.
#include "app/DiveEnd.h"

#include "app/DiveFlag.h"
#include "files/FolderUtil.h"
#include "platform/Ports.h"
#include "settings/Options.h"
#include "support/RecordingWindow.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The process's current folder and the options are given back after the test.
class DiveEndTest : public ::testing::Test {
protected:
    // Both are copied before the test body runs, so a test may change the live options and the
    // current folder freely.
    DiveEndTest() : folder_(std::filesystem::current_path()), savedOptions_(Options()) {}
    ~DiveEndTest() override {
        // The destructor body runs before the members are destroyed, so the process has left the
        // temporary area by the time area goes.
        std::filesystem::current_path(folder_);
        Options() = savedOptions_;
        bDiving = false;
    }

    TempDir area;
    RecordingWindow window;

private:
    std::filesystem::path folder_;
    COptions savedOptions_;
};

TEST_F(DiveEndTest, TheEndGoesBackToTheDocumentsFolder) {
    area.Write("docs/results.tax", "");
    window.documentPath = area.str() + "/docs/results.tax";
    FinishDive();
    EXPECT_EQ(std::string(GetCurrentFolder().c_str()), area.str() + "/docs");
}

TEST_F(DiveEndTest, AnUntitledDocumentGoesToTheProgramFolder) {
    // Points the program folder at the temporary area for this test; no document path is set on
    // the window.
    ScopedEnv home("ZOLVANE_HOME", area.str());
    FinishDive();
    EXPECT_EQ(std::string(GetCurrentFolder().c_str()), area.str());
}

TEST_F(DiveEndTest, TheWindowComesBackFromItsIconOnlyWithIconWhileSearching) {
    for (int fIcon : {0, 1}) {
        Options().fIcon = fIcon;
        // Both rounds share one window, so calls left from the first would be counted in the
        // second.
        window.calls.clear();
        bDiving = true;
        FinishDive();
        EXPECT_FALSE(bDiving);
        // The option's value doubles as the expected count: no restore with 0, exactly one with 1.
        EXPECT_EQ(std::count(window.calls.begin(), window.calls.end(), "restore"), fIcon);
    }
}

} // namespace
