// Dives over archives: archive-only type lists and the members searched inside them.
#include "DiveFixture.h"

#include <algorithm>

namespace {

TEST_F(DiveTest, ArchiveTypesWithoutKeywordListTheArchivesThemselves) {
    Write("a.lzh", "not really an archive");
    Write("b.zip", "nor this");
    Write("c.txt", "text");
    EXPECT_TRUE(Dive("", "*.lzh;*.zip", true, true));
    std::vector<std::string> entries = Entries();
    EXPECT_EQ(entries, (std::vector<std::string>{"D " + AreaPath(), "F a.lzh", "F b.zip"}));
    EXPECT_FALSE(dive.archiveSearch);
}

} // namespace
