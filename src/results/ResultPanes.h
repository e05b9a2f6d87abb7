// Status-bar texts of the result list.
#pragma once

#include <cstdint>

// Panes of the counters.
enum CounterPane : int {
    paneStatus = 0,
    panePaths = 1,
    paneFiles = 2,
    paneLines = 3,
    paneScanned = 4
};

// A counter in its pane, right-aligned: 3 digits for paths, 4 files, 5 lines, 6 scanned.
void ShowCounter(int pane, int32_t value);
// "%d paths - %d files - %d lines" in pane 0.
void ShowTotals(int32_t nPaths, int32_t nFiles, int32_t nLines);
// A format with one %d in pane 0.
void ShowStatusCount(const char* format, int value);
