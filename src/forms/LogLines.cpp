/*
 * Converts line breaks in both directions, leaving a CR without an LF after it as it is.
 */
#include "forms/LogLines.h"

#include <cstring>

std::string LogLinesForControl(const char* log) {
    std::string text;
    for (const char* p = log; *p; ++p)
        if (!(p[0] == '\r' && p[1] == '\n'))
            text += *p;
    return text;
}

CDString LogLinesFromControl(const std::string& text) {
    std::string log;
    log.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Looking at the previous character keeps an existing CR LF from becoming CR CR LF.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            log += '\r';
        log += text[i];
    }
    return CDString(log.c_str());
}
