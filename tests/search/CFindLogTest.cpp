/*
 * Checks the text a dive log builds up, with its optional leading space and its line ends, and how
 * it is stored and loaded.
 */
#include "search/CFindLog.h"

#include "core/text/CDStream.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(CFindLog, AppendWithSpaceOnEmptyLogBeginsWithOneSpace) {
    CFindLog log;
    log.Append("abc", true);
    EXPECT_STREQ(log.strLog, " abc");
}

TEST(CFindLog, LinesEndWithCarriageReturnAndLineFeed) {
    CFindLog log;
    log.AppendLine("FindSpec->", false);
    log.AppendLine("end", true);
    EXPECT_STREQ(log.strLog, "FindSpec->\r\n end\r\n");
    log.Clear();
    EXPECT_TRUE(log.strLog.IsEmpty());
}

TEST(CFindLog, SerializeIsOneCountedString) {
    CFindLog log;
    log.AppendLine("x", true);
    std::vector<unsigned char> bytes;
    {
        CDStream ar(bytes, CDStream::store);
        log.Serialize(ar);
    }
    // The first byte is the length: space, x, carriage return and line feed make 4.
    EXPECT_EQ(bytes, (std::vector<unsigned char>{4, ' ', 'x', '\r', '\n'}));

    CFindLog loaded;
    // Loading must replace this text, not add to it.
    loaded.Append("old", false);
    CDStream ar(bytes, CDStream::load);
    loaded.Serialize(ar);
    EXPECT_STREQ(loaded.strLog, " x\r\n");
}

} // namespace
