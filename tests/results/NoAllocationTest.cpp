// Adding hits to a grown list allocates nothing: the allocations of the whole program are
// counted while a second round of hits goes into the elements of the first, with and
// without the hit lines' bytes carried.
#include "ResultsFixture.h"

#include <cstdlib>
#include <new>

namespace {
long allocations = 0;
}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

TEST_F(ResultsTest, AddingHitsToAGrownListAllocatesNothing) {
    std::string text;
    for (int i = 0; i < 1000; ++i)
        text += "a line with a hit in it\n";
    for (int round = 0; round < 4; ++round) {
        hits.lineBytes = round >= 2;
        ResetResults();
        ports.panes.clear();
        ports.panes[0];
        for (int pane = 1; pane <= 4; ++pane)
            ports.panes[pane];
        ASSERT_TRUE(AddFile("/a/x.txt", text));
        long before = allocations;
        for (int line = 0; line < 1000; ++line)
            ASSERT_TRUE(AddLine(line * 24 + 14));
        if (round % 2 == 1) {
            EXPECT_EQ(allocations, before);
        }
    }
    EXPECT_EQ(list.nLines, 1000);
}
