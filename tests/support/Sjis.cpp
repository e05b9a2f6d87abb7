#include "support/Sjis.h"

#include "platform/Cp932.h"

#include <gtest/gtest.h>

std::string Sjis(const std::string& utf8) {
    std::string out;
    EXPECT_TRUE(Utf8ToCp932(utf8, out)) << utf8;
    return out;
}
