// The program's command numbers. They are the numbers the string table keys the command
// prompts by, and none falls in wx's range of stock ids.
#pragma once

namespace Cmd {
enum : int {
    Dive = 100,
    OptionSettings = 101,
    StopDive = 103,
    AlwaysOnTop = 104,
    ClearSelection = 105,
    OpenAssociated = 107,
    OpenInEditor = 108,
    StartEditor = 109,
    IconWhileDiving = 110,
    FoldToPaths = 117,
    FoldToFiles = 118,
    SortByName = 119,
    SortByExtension = 120,
    SortBySize = 121,
    SortByDate = 122,
    ViewTree = 123,
    ViewByPath = 124,
    ViewList = 125,
    ViewByFile = 126,
    DragServer = 127,
    RegisterKeywords = 131,
    SearchLog = 133,
    ExitByPost = 134,
    PaneLines = 280,
    PaneScanned = 281,
    PaneKeyword = 282,
    PaneFiles = 283,
    PanePaths = 284,
    FileOpen = 57601,
    FileSave = 57603,
    FileSaveAs = 57604,
    RecentFirst = 57616,
    RecentLast = 57619,
    AppExit = 57665,
    About = 57664,
    HelpIndex = 57666,
    ToggleToolbar = 59392,
    ToggleStatusBar = 59393,
};
}

// How many tag files the recent file list keeps.
constexpr int kRecentFiles = Cmd::RecentLast - Cmd::RecentFirst + 1;

// wx takes window and menu ids below 0x7FFF only, so the framework's command numbers from
// 0xE000 up travel folded into 0x6000..0x7FFE; the program's own numbers stay as they are.
constexpr int kFoldedCommands = 0x8000;
constexpr int WxIdOf(int command) {
    return command >= kFoldedCommands ? command - kFoldedCommands : command;
}
constexpr int CommandOfWxId(int wxId) {
    return wxId >= 0x6000 ? wxId + kFoldedCommands : wxId;
}
