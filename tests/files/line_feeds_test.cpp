// Line feeds are counted the same in every length and at every alignment, whichever vector
// width the processor gives the count.
#include "files/LineFeeds.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

TEST(LineFeeds, CountsEveryLineFeedInEveryLengthAndAlignment) {
    std::mt19937 random(7);
    std::vector<unsigned char> bytes(40000);
    for (int density : {0, 1, 30, 255}) {
        for (unsigned char& byte : bytes)
            byte = static_cast<int>(random() % 256) < density
                       ? '\n'
                       : static_cast<unsigned char>(random() % 256 | 1);
        for (int start = 0; start < 40; ++start) {
            for (int count : {0, 1, 31, 32, 127, 128, 129, 1000, 8064, 8065, 39000}) {
                const unsigned char* at = bytes.data() + start;
                EXPECT_EQ(CountLineFeedBytes(at, count), std::count(at, at + count, '\n'))
                    << "density " << density << " start " << start << " count " << count;
            }
        }
    }
}

} // namespace
