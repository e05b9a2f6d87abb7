// The result counters, in the order tag files store them: the documents a dive examined and
// the entries of each kind shown so far, each shown in its status pane.
#pragma once

#include "results/ResultPanes.h"

#include <cstdint>

struct ResultCounters {
    // The four counters in panes 1 to 4.
    void ShowCounters() const {
        ShowCounter(panePaths, nPaths);
        ShowCounter(paneFiles, nFiles);
        ShowCounter(paneLines, nLines);
        ShowCounter(paneScanned, nScanned);
    }
    // "%d paths - %d files - %d lines" in pane 0.
    void ShowCounts() const { ShowTotals(nPaths, nFiles, nLines); }

    int32_t nScanned = 0;
    int32_t nPaths = 0;
    int32_t nFiles = 0;
    int32_t nLines = 0;
};
