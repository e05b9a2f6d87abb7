// The counters in the status panes: each right-aligned in the pane's width, as "%*d" does.
#include "results/ResultPanes.h"

#include "support/FakePorts.h"

#include <climits>
#include <cstdio>
#include <gtest/gtest.h>

TEST(ResultPanes, CountersAreWrittenAsPrintfWritesThem) {
    FakePorts ports;
    for (int pane = 0; pane < 6; ++pane) {
        for (int32_t value : {0, 7, 42, 99999, 1234567, 2147483647, -5, INT32_MIN}) {
            char expected[32];
            std::snprintf(expected, sizeof expected, "%*d", pane + 2, value);
            ShowCounter(pane, value);
            EXPECT_EQ(ports.panes[pane], expected) << pane << ' ' << value;
        }
    }
}
