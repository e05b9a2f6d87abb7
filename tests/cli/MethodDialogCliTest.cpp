// The search method dialog's confirmed list is what the command-line dive then uses.
#include "DiveRunner.h"
#include "forms/SearchMethodForm.h"
#include "platform/ProfileFile.h"
#include "support/FakeMethodView.h"
#include "support/FakePorts.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

TEST_F(CliTest, DiveUsesTheMethodsTheDialogConfirmed) {
    std::string a = File("a.txt", Sjis("ＡＰＰＬＥ pie\r\nap ple\r\napple\r\n"));
    std::filesystem::create_directories(runner.home);
    CProfileFile& profile = CProfileFile::Open(runner.home + "/zolvane.INI");
    FakePorts ports;
    CSearchMethodList live(profile); // the two defaults
    live.nCurSel = 1;                // "ファジー"
    {
        SearchMethodForm form(live, profile);
        FakeMethodView view;
        form.Open(view);
        view.nameDialog = [](EntryNames& names, int& index) {
            EntryNameRules::Rename(names, "loose", index);
        };
        form.ChangeEntry();
        view.shown.fNoWidth = 0; // ignore case, spaces and line breaks only
        view.nameDialog = [](EntryNames& names, int& index) {
            EntryNameRules::Add(names, "exact", index);
        };
        form.NewEntry(); // fresh: Japanese, nothing ignored
        ASSERT_TRUE(form.Confirm());
    }
    EXPECT_EQ(Dive({"-m", "loose", "apple"}).out, a + ":2:ap ple\n" + a + ":3:apple\n");
    EXPECT_EQ(Dive({"-m", "exact", "ap ple"}).out, a + ":2:ap ple\n");
    DiveResult renamed = Dive({"-m", "ファジー", "apple"});
    EXPECT_EQ(renamed.status, 2);
    EXPECT_NE(renamed.err.find("no search method"), std::string::npos) << renamed.err;
}

} // namespace
