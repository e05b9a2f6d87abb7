// The colours of grep-format output, as SGR parameters: grep's defaults, changed by the
// keys ms/mt, fn, ln and se of GREP_COLORS (e.g. "ms=01;32:fn=34").
#pragma once

#include <string>

struct OutputColors {
    bool on = false;
    std::string match = "01;31";
    std::string path = "35";
    std::string line = "32";
    std::string separator = "36";

    // Colours switched on, with GREP_COLORS applied.
    static OutputColors FromEnvironment();
    // --color=auto: on for a terminal unless TERM is dumb or NO_COLOR is set.
    static bool WantedFor(int fd);
};
