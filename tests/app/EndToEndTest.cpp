// The desktop program's main job from end to end: a dive confirmed in the find dialog whose
// counters grow while it runs and whose tag file lists what the command-line dive lists, a
// second dive stopped with Esc, and the program started again with the saved tag file.
#include "GuiRun.h"
#include "InjectingPump.h"
#include "Screenshot.h"
#include "app/DiveFlag.h"
#include "app/ResultRows.h"
#include "core/text/StringTable.h"
#include "dialogs/FindDialog.h"
#include "dialogs/WxText.h"
#include "document/TagDocument.h"
#include "document/ZolvaneProgram.h"
#include "results/CFindList.h"
#include "search/FindSpec.h"
#include "support/Encoded.h"
#include "support/Sjis.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/uiaction.h>

namespace {

constexpr const char* kRestartTagFile = "ZOLVANE_TEST_RESTART_TAG_FILE";
constexpr const char* kRestartRows = "ZOLVANE_TEST_RESTART_ROWS";

class EndToEnd : public ::testing::Test {
protected:
    EndToEnd() {
        for (int i = 0; i < 30; ++i)
            work.Write("tree/more/" + std::to_string(i) + ".txt",
                       Sjis("前の行\n潜水の記録 " + std::to_string(i) + "\n"));
        cliTagFile = MakeTagFile(work, "潜水");
        run.app().Program().FindSettings().areaHistory[0] = (work.str() + "/tree/").c_str();
    }

    // The find dialog as the dive command opens it, the keyword written into its field and
    // confirmed; the dive starts at the next idle time.
    void ConfirmFindDialog(const char* keyword) {
        CFindDlg dialog(&run.frame(), run.app().FindContext(), {});
        dialog.Show();
        run.Settle();
        dialog.KeywordField().SetValue(wxString::FromUTF8(keyword));
        dialog.FileTypeField().SetValue("*.*");
        ASSERT_TRUE(dialog.Confirm());
        run.app().StartConfirmedDive();
        ASSERT_TRUE(bDiving);
    }
    CFindList& List() { return run.app().Program().Document().List(); }
    int LinesPane() { return std::atoi(run.frame().PaneText(3).utf8_str()); }

    TempDir home, work;
    GuiRun run{home, {}, "[FindOption]\nfDefTagAuto=0\nfIcon=0\n"};
    std::string cliTagFile;
};

TEST_F(EndToEnd, ADiveSavedStoppedAndReopenedAfterARestart) {
    // The first dive: the lines counter grows while it runs.
    std::vector<int> linesSeen;
    InjectingPump watching(Pump(), nullptr);
    watching.onStep = [&] { linesSeen.push_back(LinesPane()); };
    {
        ScopedPorts watch(FrontEndPorts{.pump = &watching});
        ConfirmFindDialog("潜水");
        run.Settle();
    }
    ASSERT_FALSE(bDiving);
    int lines = List().nLines, files = List().nFiles;
    EXPECT_EQ(lines, 34);
    EXPECT_EQ(LinesPane(), lines);
    ASSERT_FALSE(linesSeen.empty());
    EXPECT_TRUE(std::is_sorted(linesSeen.begin(), linesSeen.end()));
    EXPECT_TRUE(std::any_of(linesSeen.begin(), linesSeen.end(),
                            [&](int seen) { return seen > 0 && seen < lines; }));
    SaveScreenshot(run.frame(), "main-window-after-dive");

    // Its tag file lists what the command-line dive's tag file lists.
    std::string guiTagFile = work.str() + "/gui.tax";
    ASSERT_TRUE(run.app().Program().Document().OnSaveDocument(guiTagFile.c_str()).Succeeded());
    std::string cliHome = work.str() + "/cli";
    EXPECT_EQ(CommandLineRows(guiTagFile, cliHome), CommandLineRows(cliTagFile, cliHome));
    std::vector<std::string> rows = ShownRows(run.app());
    ASSERT_GT(rows.size(), 34u);

    // A second dive stops at an Esc key press.
    wxUIActionSimulator input;
    InjectingPump escape(
        Pump(),
        [&] {
            input.MouseMove(run.frame().GetScreenRect().GetPosition() + wxPoint(200, 200));
            input.Char(WXK_ESCAPE);
        },
        5);
    {
        ScopedPorts stop(FrontEndPorts{.pump = &escape});
        ConfirmFindDialog("潜水");
        run.Settle();
    }
    ASSERT_FALSE(bDiving);
    EXPECT_EQ(escape.answers.back(), PumpEvent::Escape);
    EXPECT_LT(List().nFiles, files);
    EXPECT_TRUE(run.frame().PaneText(0).StartsWith(FromCp932(LoadStringText(IDS_DIVE_STOPPED))))
        << run.frame().PaneText(0).utf8_string();

    // The program started again with the saved tag file shows the first dive's rows.
    std::string shown = work.str() + "/restarted-rows.txt";
    std::string command = std::string(kRestartTagFile) + "='" + guiTagFile + "' " + kRestartRows +
                          "='" + shown + "' '" +
                          std::filesystem::read_symlink("/proc/self/exe").string() +
                          "' --gtest_filter=EndToEndRestart.RestartedProgram > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream restarted(shown);
    std::vector<std::string> restartedRows;
    for (std::string row; std::getline(restarted, row);)
        restartedRows.push_back(row);
    EXPECT_EQ(restartedRows, rows);
}

// One text in the five encodings a tree may mix: the window lists the same lines of every
// document, with its own line numbers, and so does the command line's tag file.
TEST_F(EndToEnd, DocumentsInEveryEncodingShowTheSameLines) {
    const std::string text = "一行目\r\n二行目の潜水\r\n三行目\r\n潜水 四行目\r\n";
    const std::pair<const char*, std::string> documents[] = {
        {"sjis.txt", Sjis(text)},
        {"utf8.txt", Encode(text, "UTF-8")},
        {"euc.txt", Encode(text, "EUC-JP")},
        {"jis.txt", Encode(text, "ISO-2022-JP")},
        {"utf16.txt", "\xFF\xFE" + Encode(text, "UTF-16LE")}};
    for (const auto& [name, bytes] : documents)
        work.Write(std::string("mixed/") + name, bytes);
    run.app().Program().FindSettings().areaHistory[0] = (work.str() + "/mixed/").c_str();
    ConfirmFindDialog("潜水");
    run.Settle();
    EXPECT_EQ(List().nFiles, 5);
    EXPECT_EQ(List().nLines, 10);
    std::vector<std::string> rows = ShownRows(run.app());
    for (std::string line : {"[2] 二行目の潜水", "[4] 潜水 四行目"})
        EXPECT_EQ(std::count(rows.begin(), rows.end(), line), 5) << line;

    std::string guiTagFile = work.str() + "/mixed-gui.tax";
    std::string cliTagFile = work.str() + "/mixed-cli.tax";
    ASSERT_TRUE(run.app().Program().Document().OnSaveDocument(guiTagFile.c_str()).Succeeded());
    std::string cliHome = work.str() + "/cli";
    RunFixtureCommand("ZOLVANE_HOME='" + cliHome + "' '" ZOLVANE_DIVE_EXE "' -a '" + work.str() +
                      "/mixed' --save '" + cliTagFile + "' 潜水 > /dev/null");
    EXPECT_EQ(CommandLineRows(guiTagFile, cliHome), CommandLineRows(cliTagFile, cliHome));
}

// The second start of the first test above, in a process of its own as every start of the program
// is: started on the tag file, it writes the rows its window shows.
TEST(EndToEndRestart, RestartedProgram) {
    const char* tagFile = std::getenv(kRestartTagFile);
    const char* rowsFile = std::getenv(kRestartRows);
    if (!tagFile || !rowsFile)
        GTEST_SKIP() << "runs as the restart in EndToEnd.ADiveSavedStoppedAndReopenedAfterARestart";
    TempDir home;
    GuiRun run(home, {tagFile}, "[FindOption]\nfDefTagAuto=0\n");
    run.Settle();
    std::ofstream out(rowsFile);
    for (const std::string& row : ShownRows(run.app()))
        out << row << '\n';
}

} // namespace
