/*
 * Checks the conversion between the log's CRLF line ends and the control's bare LF in both
 * directions, including empty text, non-ASCII bytes and leading blank lines.
 */
#include "forms/LogLines.h"

#include <gtest/gtest.h>

TEST(LogLines, LineBreaksTravelBetweenTheLogAndTheControl) {
    struct Case {
        const char* log;
        const char* control;
    };
    const Case cases[] = {
        {"", ""},
        {"Paths: a\r\n "
         "\x8C\xA9\x82\xC2\x82\xA9\x82\xE8\x82\xDC\x82\xB9\x82\xF1\x82\xC5\x82\xB5\x82\xBD: 0\r\n",
         "Paths: a\n "
         "\x8C\xA9\x82\xC2\x82\xA9\x82\xE8\x82\xDC\x82\xB9\x82\xF1\x82\xC5\x82\xB5\x82\xBD: 0\n"},
        {"\r\n\r\nend", "\n\nend"}};
    for (const Case& c : cases) {
        EXPECT_EQ(LogLinesForControl(c.log), c.control) << c.log;
        EXPECT_EQ(std::string(LogLinesFromControl(c.control).c_str()), c.log) << c.log;
    }
    // An existing CRLF stays as it is and does not become CR CR LF; just the bare LF gains a CR.
    EXPECT_EQ(std::string(LogLinesFromControl("a\r\nb\nc").c_str()), "a\r\nb\r\nc");
}
