// Opening a hit inside an archive whose extracted copy is gone: the program object dives,
// the copy is made again for the editor, and the tag file keeps the new chain of copies.
#include "document/TagDocument.h"
#include "document/ZolvaneProgram.h"
#include "results/CFindList.h"
#include "search/FindSpec.h"
#include "settings/Options.h"
#include "support/FakePorts.h"
#include "support/FileBytes.h"
#include "support/RecordingPrograms.h"
#include "support/TempDir.h"

#include <filesystem>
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

TEST(OpenMemberTest, AMemberWhoseCopyIsGoneIsExtractedAgainAndTheTagFileKeepsTheNewChain) {
    TempDir home, area, work, scratch;
    FakePorts ports;
    RecordingPrograms programs;
    // Extracted copies go to the work folder, so the copy's path can be checked against it; the
    // editor's name is resolved to /bin/editor below.
    home.Write("zolvane.INI", "[FindOption]\nstrFTWorkPath=" + work.str() + "\nEditer=editor\n");
    RunFixtureCommand("python3 '" + std::string(ZOLVANE_SOURCE_DIR) +
                      "/scripts/fixtures/zip.py' '" + (area.path() / "a.zip").string() +
                      "' 'hit.txt=" + scratch.Write("1", "first\nfoo\n").string() + "'");
    programs.executables["editor"] = "/bin/editor";
    const ProgramFiles files{home.str() + "/zolvane.INI", home.str() + "/METASTR.INI"};
    const std::string tagFile = home.str() + "/saved.tax";
    std::string copy; // where the dive's copy of the member stood
    {
        // This program ends with the block, so the second one can learn the new chain only from
        // what was saved.
        CZolvaneProgram program(files);
        FindSpec& findSpec = program.FindSettings();
        findSpec.strKeyword = "foo";
        findSpec.strFileType = "*.txt";
        findSpec.strArea = (area.str() + "/").c_str();
        findSpec.fArc = 1;
        ASSERT_TRUE(findSpec.PrepareSpec());
        program.RequestDive();
        ASSERT_TRUE(program.RunRequestedDive());
        CFindList& list = program.Document().List();
        int line = FindLineEntry(list);
        ASSERT_GT(line, 0);
        ListEntry& member = list.Array()[line - 1];
        ASSERT_STREQ(member.pFile->path, "a.zip;hit.txt");
        copy = member.pText->c_str();
        ASSERT_EQ(copy.rfind(work.str() + "/", 0), 0u) << copy;
        // The chain of a copy made elsewhere (another work folder), which is gone.
        *member.pText = "/gone/a.zip/hit.txt";
        // With the recorded path leading nowhere and the real copy removed, opening has no file to
        // hand over and must scan the archive again.
        fs::remove(copy);
        ASSERT_FALSE(fs::exists(copy));

        list.ListBox().SetCurSel(list.ListBox().GetCount() - 1);
        // Opening acts on the selected row, so the last row has to be the hit itself.
        ASSERT_EQ(list.GetItemData(list.GetCurSel()), line);
        // Drops what the dive recorded, so the busy flags checked below belong to opening alone.
        programs.busy.clear();
        PaneZeroHistory pane;
        list.Open(true);
        ASSERT_FALSE(pane.texts.empty());
        EXPECT_EQ(pane.texts[0], "a.zip;hit.txt Scan....");
        ASSERT_EQ(programs.calls.size(), 1u);
        // The work folder has not changed, so the new copy stands at the same path as the dive's.
        EXPECT_EQ(programs.calls[0].argv, (std::vector<std::string>{"/bin/editor", copy}));
        EXPECT_EQ(ReadBytes(copy), "first\nfoo\n");
        EXPECT_EQ(programs.busy, (std::vector<bool>{true, false}));
        EXPECT_STREQ(*member.pText, copy.c_str());
        // Saved only after opening, when the entry already holds the new path in place of the
        // /gone one.
        ASSERT_TRUE(program.Document().OnSaveDocument(tagFile.c_str()).Succeeded());
    }
    CZolvaneProgram again(files);
    ASSERT_TRUE(again.Document().OnOpenDocument(tagFile.c_str()).Succeeded());
    CFindList& list = again.Document().List();
    int line = FindLineEntry(list);
    ASSERT_GT(line, 0);
    EXPECT_STREQ(*list.Array()[line - 1].pText, copy.c_str());
}

} // namespace
