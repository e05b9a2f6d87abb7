/*
 * Reads the environment to decide whether output is coloured and with which parameters.
 * FromEnvironment starts from the defaults and splits GREP_COLORS at colons, passing each key and
 * value to ApplySetting.
 */
#include "cli/OutputColors.h"

#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

// Keys that are not colours of this output (sl, cx, bn, rv, ne) are left alone.
void ApplySetting(OutputColors& colors, const std::string& key, const std::string& value) {
    if (key == "ms" || key == "mt")
        colors.match = value;
    else if (key == "fn")
        colors.path = value;
    else if (key == "ln")
        colors.line = value;
    else if (key == "se")
        colors.separator = value;
}

} // namespace

OutputColors OutputColors::FromEnvironment() {
    OutputColors colors;
    colors.on = true;
    const char* settings = std::getenv("GREP_COLORS");
    std::string text = settings ? settings : "";
    std::size_t start = 0;
    while (start < text.size()) {
        // With "ms=01;32:fn=34" the first colon is at 8, giving "ms=01;32"; the next item starts
        // at 9 and runs to the end. An item without '=' is skipped.
        std::size_t end = text.find(':', start);
        std::string item =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::size_t eq = item.find('=');
        if (eq != std::string::npos)
            ApplySetting(colors, item.substr(0, eq), item.substr(eq + 1));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return colors;
}

bool OutputColors::WantedFor(int fd) {
    const char* term = std::getenv("TERM");
    const char* noColor = std::getenv("NO_COLOR");
    // An unset TERM does not prevent colours, and an empty NO_COLOR counts as unset.
    return ::isatty(fd) == 1 && !(term && std::strcmp(term, "dumb") == 0) && !(noColor && *noColor);
}
