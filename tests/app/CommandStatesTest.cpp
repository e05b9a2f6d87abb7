// The enable and check rules of every command, in three situations of the program.
#include "app/CommandStates.h"

#include "app/CommandIds.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Nothing found yet, all options off.
CommandInputs Empty() {
    return {};
}

// Results in tree view sorted by extension, a file row selected, every option on.
CommandInputs Results() {
    CommandInputs in;
    in.entries = 10;
    in.rows = 8;
    in.rowSelected = true;
    in.sortMode = 2;
    in.alwaysTop = in.iconWhileDiving = in.dragServer = true;
    in.dirRows = in.fileRows = true;
    in.toolbarShown = in.statusBarShown = true;
    in.recentFiles = 2;
    return in;
}

// A dive adding rows, grouped by path, a folder row selected.
CommandInputs Diving() {
    CommandInputs in;
    in.diving = true;
    in.entries = 10;
    in.rows = 8;
    in.rowSelected = in.selectedIsFolder = true;
    in.dirRows = true;
    in.recentFiles = 4;
    return in;
}

struct Row {
    int id;
    const char* enabled; // one digit per situation: empty, results, diving
    const char* checked; // the same, or "-" for a command without a check mark
};

// The commands whose dialogs or help viewer come later are disabled throughout.
constexpr Row kTable[] = {
    {Cmd::FileOpen, "110", "-"},
    {Cmd::FileSave, "110", "-"},
    {Cmd::FileSaveAs, "110", "-"},
    {Cmd::RecentFirst, "010", "-"},
    {Cmd::RecentFirst + 1, "010", "-"},
    {Cmd::RecentFirst + 2, "000", "-"},
    {Cmd::RecentLast, "000", "-"},
    {Cmd::AppExit, "110", "-"},
    {Cmd::ExitByPost, "110", "-"},
    {Cmd::StartEditor, "111", "-"},
    {Cmd::AlwaysOnTop, "111", "010"},
    {Cmd::Dive, "110", "-"},
    {Cmd::StopDive, "001", "-"},
    {Cmd::OpenAssociated, "010", "-"},
    {Cmd::OpenInEditor, "010", "-"},
    {Cmd::ClearSelection, "011", "-"},
    {Cmd::ViewTree, "011", "010"},
    {Cmd::ViewList, "011", "100"},
    {Cmd::ViewByPath, "011", "001"},
    {Cmd::ViewByFile, "011", "000"},
    {Cmd::SortByName, "010", "000"},
    {Cmd::SortByExtension, "010", "010"},
    {Cmd::SortBySize, "010", "000"},
    {Cmd::SortByDate, "010", "000"},
    {Cmd::FoldToPaths, "010", "-"},
    {Cmd::FoldToFiles, "010", "-"},
    {Cmd::ToggleToolbar, "111", "010"},
    {Cmd::ToggleStatusBar, "111", "010"},
    {Cmd::SearchLog, "110", "-"},
    {Cmd::IconWhileDiving, "110", "010"},
    {Cmd::DragServer, "111", "010"},
    {Cmd::OptionSettings, "110", "-"},
    {Cmd::RegisterKeywords, "110", "-"},
    {Cmd::HelpIndex, "000", "-"},
    {Cmd::About, "111", "-"},
    {Cmd::PaneLines, "111", "-"},
    {Cmd::PaneScanned, "111", "-"},
    {Cmd::PaneKeyword, "111", "-"},
    {Cmd::PaneFiles, "111", "-"},
    {Cmd::PanePaths, "111", "-"},
};

std::string Digit(bool on) {
    return on ? "1" : "0";
}

} // namespace

TEST(CommandStates, WholeTable) {
    const CommandInputs situations[] = {Empty(), Results(), Diving()};
    for (const Row& row : kTable) {
        std::string enabled, checked;
        for (const CommandInputs& in : situations) {
            CommandState state = StateOfCommand(row.id, in);
            enabled += Digit(state.enabled);
            checked += state.checked ? Digit(*state.checked) : "-";
        }
        EXPECT_EQ(enabled, row.enabled) << "command " << row.id;
        EXPECT_EQ(checked, std::string(row.checked) == "-" ? "---" : row.checked)
            << "command " << row.id;
    }
}

// With a help book there, these follow the dive flag alone.
TEST(CommandStates, LaterCommandsAreDisabledOnlyDuringADive) {
    for (int id :
         {Cmd::Dive, Cmd::OptionSettings, Cmd::SearchLog, Cmd::RegisterKeywords, Cmd::HelpIndex}) {
        CommandInputs in = Results();
        in.helpAvailable = true;
        EXPECT_TRUE(StateOfCommand(id, in).enabled) << id;
        in.diving = true;
        EXPECT_FALSE(StateOfCommand(id, in).enabled) << id;
    }
}

// The open commands keep their rule during a dive.
TEST(CommandStates, OpenCommandsStayEnabledDuringADive) {
    CommandInputs in = Diving();
    in.selectedIsFolder = false;
    EXPECT_TRUE(StateOfCommand(Cmd::OpenAssociated, in).enabled);
    EXPECT_TRUE(StateOfCommand(Cmd::OpenInEditor, in).enabled);
}

TEST(CommandStates, UnknownCommandsAreDisabled) {
    EXPECT_FALSE(StateOfCommand(4242, Results()).enabled);
}
