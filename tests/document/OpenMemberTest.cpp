// Opening a hit inside an archive whose extracted copy is gone: the program object dives,
// the copy is made again for the editor, and the tag file keeps the new chain of copies.
#include "document/TagDocument.h"
#include "document/ZolvaneProgram.h"
#include "forms/DiveBoxes.h"
#include "results/CFindList.h"
#include "search/FindSpec.h"
#include "settings/Options.h"
#include "support/FakePorts.h"
#include "support/FileBytes.h"
#include "support/RecordingPrograms.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Every text of status pane 0, in order.
class PaneZeroHistory : public IStatusPanes {
public:
    // Takes over the status panes until the object is destroyed, so it is created just before the
    // action to be watched.
    PaneZeroHistory() : scope_(FrontEndPorts{.panes = this}) {}
    void SetPaneText(const char* text, int pane) override {
        if (pane == 0 && text)
            texts.push_back(text);
    }
    std::vector<std::string> texts;

private:
    ScopedPorts scope_;
};

// Gives the index of the first hit line, or -1 when there is none. The entry right before that
// line is the file it was found in, which the test uses as line - 1.
int FindLineEntry(CFindList& list) {
    for (int i = 0; i < list.Array().GetSize(); ++i)
        if (list.Array().IsLine(i))
            return i;
    return -1;
}

class OpenMemberTest : public ::testing::Test {
protected:
    OpenMemberTest() {
        home.Write("zolvane.INI",
                   "[FindOption]\nstrFTWorkPath=" + work.str() + "\nEditer=editor\n");
        RunFixtureCommand("python3 '" + std::string(ZOLVANE_SOURCE_DIR) +
                          "/scripts/fixtures/zip.py' '" + (area.path() / "a.zip").string() +
                          "' 'hit.txt=" + scratch.Write("1", "first\nfoo\n").string() + "'");
        programs.executables["editor"] = "/bin/editor";
    }

    // Dives for "foo" in the archive; answers the index of the hit line's entry, whose file
    // entry (the one above it) is the member with its copy.
    int DiveForTheMember(CZolvaneProgram& program) {
        FindSpec& findSpec = program.FindSettings();
        findSpec.strKeyword = "foo";
        findSpec.strFileType = "*.txt";
        findSpec.strArea = (area.str() + "/").c_str();
        findSpec.fArc = 1;
        EXPECT_TRUE(findSpec.PrepareSpec());
        program.RequestDive();
        CDiveBoxes boxes;
        EXPECT_TRUE(program.RunRequestedDive(boxes).Completed());
        CFindList& list = program.Document().List();
        int line = FindLineEntry(list);
        EXPECT_GT(line, 0);
        if (line > 0) {
            EXPECT_STREQ(list.Array()[line - 1].pFile->path, "a.zip;hit.txt");
        }
        return line;
    }
    static void OpenLastRow(CFindList& list) {
        list.ListBox().SetCurSel(list.ListBox().GetCount() - 1);
        list.Open(true);
    }

    TempDir home, area, work, scratch;
    FakePorts ports;
    RecordingPrograms programs;
    const ProgramFiles files{home.str() + "/zolvane.INI", home.str() + "/METASTR.INI"};
};

TEST_F(OpenMemberTest, AMemberWhoseCopyIsGoneIsExtractedAgainAndTheTagFileKeepsTheNewChain) {
    const std::string tagFile = home.str() + "/saved.tax";
    std::string copy; // where the dive's copy of the member stood
    {
        CZolvaneProgram program(files);
        int line = DiveForTheMember(program);
        ASSERT_GT(line, 0);
        CFindList& list = program.Document().List();
        ListEntry& member = list.Array()[line - 1];
        copy = member.pText->c_str();
        ASSERT_EQ(copy.rfind(work.str() + "/", 0), 0u) << copy;
        // The chain of a copy made elsewhere (another work folder), which is gone.
        *member.pText = "/gone/a.zip/hit.txt";
        fs::remove(copy);
        ASSERT_FALSE(fs::exists(copy));

        programs.busy.clear();
        PaneZeroHistory pane;
        OpenLastRow(list);
        ASSERT_FALSE(pane.texts.empty());
        EXPECT_EQ(pane.texts[0], "a.zip;hit.txt Scan....");
        ASSERT_EQ(programs.calls.size(), 1u);
        EXPECT_EQ(programs.calls[0].argv, (std::vector<std::string>{"/bin/editor", copy}));
        EXPECT_EQ(ReadBytes(copy), "first\nfoo\n");
        EXPECT_EQ(programs.busy, (std::vector<bool>{true, false}));
        EXPECT_STREQ(*member.pText, copy.c_str());
        ASSERT_TRUE(program.Document().OnSaveDocument(tagFile.c_str()).Succeeded());
    }
    CZolvaneProgram again(files);
    ASSERT_TRUE(again.Document().OnOpenDocument(tagFile.c_str()).Succeeded());
    CFindList& list = again.Document().List();
    int line = FindLineEntry(list);
    ASSERT_GT(line, 0);
    EXPECT_STREQ(*list.Array()[line - 1].pText, copy.c_str());
}

// The copy's folder went away and someone made one of its name, open to others, holding a
// file of theirs at the copy's path: that file is never opened; the member is extracted
// again into a folder of this user's own.
TEST_F(OpenMemberTest, ACopyInAFolderOpenToOthersIsNotUsedButExtractedAgain) {
    CZolvaneProgram program(files);
    int line = DiveForTheMember(program);
    ASSERT_GT(line, 0);
    CFindList& list = program.Document().List();
    const std::string copy = list.Array()[line - 1].pText->c_str();
    const fs::path folder = fs::path(copy).parent_path();
    fs::remove_all(folder);
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_all);
    std::ofstream(copy) << "planted\n";

    OpenLastRow(list);
    ASSERT_EQ(programs.calls.size(), 1u);
    ASSERT_EQ(programs.calls[0].argv.size(), 2u);
    const std::string opened = programs.calls[0].argv[1];
    EXPECT_NE(opened, copy);
    EXPECT_EQ(ReadBytes(opened), "first\nfoo\n");
    EXPECT_EQ(fs::status(fs::path(opened).parent_path()).permissions() &
                  (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);
    EXPECT_STREQ(*list.Array()[line - 1].pText, opened.c_str());
}

} // namespace
