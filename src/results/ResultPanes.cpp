#include "results/ResultPanes.h"

#include "platform/Ports.h"

#include <cstdio>

void ShowCounter(int pane, int32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%*d", pane + 2, value);
    Panes().SetPaneText(text, pane);
}

void ShowTotals(int32_t nPaths, int32_t nFiles, int32_t nLines) {
    char text[80];
    std::snprintf(text, sizeof text, "%d paths - %d files - %d lines", nPaths, nFiles, nLines);
    Panes().SetPaneText(text, paneStatus);
}

void ShowStatusCount(const char* format, int value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    Panes().SetPaneText(text, paneStatus);
}
