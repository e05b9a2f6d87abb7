// Whether each command is enabled and checked, from the state of the program. The update
// handlers of the main frame answer from here; the table is the one place the rules live.
#pragma once

#include <optional>

// What the rules look at.
struct CommandInputs {
    bool diving = false; // bDiving
    int entries = 0;     // nSize of the result array
    int rows = 0;        // rows of the result list
    bool rowSelected = false;
    bool selectedIsFolder = false;
    int sortMode = 0;             // nSortMode
    bool alwaysTop = false;       // fAlwaysTop
    bool iconWhileDiving = false; // fIcon
    bool dragServer = false;      // fDragServer
    bool dirRows = false;         // fDir
    bool fileRows = false;        // fFile
    bool toolbarShown = false;
    bool statusBarShown = false;
    int recentFiles = 0; // entries of the recent file list
    // The help index needs a help book to open.
    bool helpAvailable = false;
};

struct CommandState {
    bool enabled = false;
    std::optional<bool> checked; // empty for a command without a check mark
};

// The state of command `id`; a command the table does not know is disabled.
CommandState StateOfCommand(int id, const CommandInputs& in);
