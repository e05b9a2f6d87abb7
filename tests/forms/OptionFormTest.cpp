/*
 * Drives the logic of the options dialog without a window, using a fake view and fake archive
 * libraries. Open takes a working copy of the live record and has the view build and load a page.
 * A tab switch or Confirm first has the view store the shown page, and a page that refuses stops
 * either of them. Confirm then copies the working record into the live one, whereas the work
 * folder goes to the archives as soon as the conversion page loads or stores.
 */
#include "forms/OptionForm.h"

#include "platform/ProfileFile.h"
#include "support/FakePorts.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Reports just zip as loaded, so the two archive boxes must come up in different states, and keeps
// the folders it is handed in call order.
struct FakeArchives : IOptionArchives {
    bool IsLoaded(int kind) const override { return kind == COptions::akZip; }
    void TakeWorkFolder(const char* folder) override { handed.push_back(folder); }
    std::vector<std::string> handed;
};

// The pages as plain values: each store edits the working copy through `store`, which
// answers whether the page let itself be left.
struct FakeOptionView : IOptionView {
    explicit FakeOptionView(OptionForm& form) : form(form) {}
    void ReplacePage(int pageId) override { pages.push_back(pageId); }
    void InvalidateTabs() override {}
    // Zero means load, nonzero means store. The page meant is the last one passed to ReplacePage,
    // which therefore has to come first: back() on an empty vector is undefined.
    int ExchangePage(int save) override {
        if (!save) {
            ++loads;
            if (pages.back() == OptionForm::idConvPage)
                conv = form.LoadConv();
            return 1;
        }
        return store ? store(pages.back()) : 1;
    }

    OptionForm& form;
    std::vector<int> pages;
    int loads = 0;
    ConvPageFields conv;
    std::function<int(int pageId)> store;
};

class OptionFormTest : public ::testing::Test {
protected:
    // dir must stay declared ahead of profile and live, because members are built in declaration
    // order and the settings path comes from dir. Saving 1234 makes the file agree with live
    // before a test starts.
    OptionFormTest() : profile(CProfileFile::Open(SettingsPath())), live(profile) {
        live.iMaxLines = 1234;
        EXPECT_TRUE(live.SaveProfile());
    }
    std::string SettingsPath() const { return (dir.path() / "zolvane.INI").string(); }

    TempDir dir;
    FakePorts ports;
    CProfileFile& profile;
    COptions live;
    FakeArchives archives;
    OptionForm form{live, archives};
    FakeOptionView view{form};
};

TEST_F(OptionFormTest, OpensOnTheFirstPageWithTheLiveValues) {
    form.Open(view);
    EXPECT_EQ(view.pages, std::vector<int>{OptionForm::idDivePage});
    EXPECT_EQ(view.loads, 1);
    EXPECT_EQ(form.CurrentTab(), 0);
    // The list fields can be read while another page is shown, because they come from the form's
    // record and not from the view.
    EXPECT_EQ(form.ListFields().maxLines, "1234");
}

TEST_F(OptionFormTest, ConfirmCopiesTheWorkingCopyIntoTheLiveRecord) {
    form.Open(view);
    view.store = [&](int) {
        ListPageFields fields = form.ListFields();
        fields.maxLines = "60";
        return form.StoreList(fields) ? 1 : 0;
    };
    ASSERT_TRUE(form.Confirm());
    EXPECT_EQ(live.iMaxLines, 60);
}

TEST_F(OptionFormTest, APageThatRefusesKeepsTheUserOnItOnSwitchAndOnConfirm) {
    form.Open(view);
    view.store = [&](int) {
        DivePageFields fields = form.DiveFields();
        fields.readKb = "0";
        return form.StoreDive(fields) ? 1 : 0;
    };
    // 0 is below the minimum of 1 kilobyte, so StoreDive refuses. The switch and the confirm each
    // try the store and each put up a box, hence two boxes but still the one page from Open.
    EXPECT_EQ(form.SelectTab(1), 0);
    EXPECT_FALSE(form.Confirm());
    EXPECT_EQ(form.CurrentPageId(), OptionForm::idDivePage);
    EXPECT_EQ(view.pages.size(), 1u);
    EXPECT_EQ(ports.boxes.size(), 2u);
}

// Cancel is the dialog closing without Confirm.
TEST_F(OptionFormTest, CancelLeavesTheLiveRecordAndTheFileAsTheyWereAndTheNextOpeningShowsThem) {
    std::string fileBefore = ReadBytes(SettingsPath());
    form.Open(view);
    view.store = [&](int pageId) {
        if (pageId == OptionForm::idDivePage) {
            DivePageFields fields = form.DiveFields();
            fields.sound = false;
            fields.fileTypes.push_back("*.md");
            return form.StoreDive(fields) ? 1 : 0;
        }
        ListPageFields fields = form.ListFields();
        fields.maxLines = "99";
        return form.StoreList(fields) ? 1 : 0;
    };
    // It takes two switches to store both pages: leaving tab 0 stores the sound flag and the extra
    // file type, leaving tab 1 stores the limit of 99.
    ASSERT_EQ(form.SelectTab(1), 1);
    ASSERT_EQ(form.SelectTab(0), 1);
    EXPECT_EQ(form.Working().iMaxLines, 99);

    EXPECT_EQ(live.fSound, 1);
    EXPECT_EQ(live.iMaxLines, 1234);
    EXPECT_EQ(live.FindFileEnt.size(), 3u);
    EXPECT_EQ(ReadBytes(SettingsPath()), fileBefore);

    // Without a callback the fake accepts stores again. The second Open must take a new working
    // copy, or 99 and the switched-off sound would still show.
    view.store = nullptr;
    form.Open(view);
    EXPECT_EQ(form.ListFields().maxLines, "1234");
    EXPECT_TRUE(form.DiveFields().sound);
}

TEST_F(OptionFormTest, FileConversionPageHandsTheWorkFolderOverOnLoadAndStoreAndCancelKeepsIt) {
    std::filesystem::create_directory(dir.path() / "work");
    std::string newFolder = (dir.path() / "work").string();
    std::string oldFolder = live.strFTWorkPath.c_str();
    form.Open(view);
    // Page ids run in tab order, so the difference of two ids is the tab index.
    ASSERT_EQ(form.SelectTab(OptionForm::idConvPage - OptionForm::idDivePage), 1);
    EXPECT_EQ(archives.handed, std::vector<std::string>{oldFolder});
    EXPECT_FALSE(view.conv.lhaEnabled);
    EXPECT_TRUE(view.conv.zipEnabled);

    ConvPageFields fields = view.conv;
    fields.workPath = "/no/such/folder";
    // The folder is refused before the archives hear of it, so the count stays at the one call
    // made by the load.
    EXPECT_FALSE(form.StoreConv(fields));
    EXPECT_EQ(archives.handed.size(), 1u);

    fields.workPath = newFolder.c_str();
    EXPECT_TRUE(form.StoreConv(fields));
    EXPECT_EQ(archives.handed, (std::vector<std::string>{oldFolder, newFolder}));
    EXPECT_EQ(live.strFTWorkPath,
              CDString(oldFolder.c_str())); // cancelled: the live record keeps its folder
}

} // namespace
