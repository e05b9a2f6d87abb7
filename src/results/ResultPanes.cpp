#include "results/ResultPanes.h"

#include "platform/Ports.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>

// The counters change at every hit of a dive: written as "%*d" writes them, without its cost.
void ShowCounter(int pane, int32_t value) {
    char digits[12];
    int length = static_cast<int>(std::to_chars(digits, std::end(digits), value).ptr - digits);
    int width = std::max(pane + 2, length);
    char text[24];
    if (width >= static_cast<int>(sizeof text))
        width = length; // no pane is that wide
    std::memset(text, ' ', static_cast<std::size_t>(width - length));
    std::memcpy(text + width - length, digits, static_cast<std::size_t>(length));
    text[width] = '\0';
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
