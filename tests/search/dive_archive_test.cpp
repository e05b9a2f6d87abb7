// Dives over archives: archive-only type lists, the members searched inside archives, and
// the extracted copies left in the work folder.
#include "ArchiveDiveFixture.h"
#include "files/archives/CArchiveManager.h"
#include "files/archives/CArchiver.h"
#include "support/FileBytes.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <utility>

namespace fs = std::filesystem;

namespace {

TEST_F(DiveArchiveTest, ArchiveTypesWithKeywordSearchEveryMember) {
    MakeArchive("a.lzh", {{"b.txt", "foo"}, {"c.doc", "no"}, {"d.dat", "x foo"}});
    MakeArchive("z.zip", {{"e.txt", "bar\nfoo"}});
    Write("f.txt", "foo");
    EXPECT_TRUE(Dive("foo", "*.lzh;*.zip", true, false));
    // The last argument asks for no archive search, yet a keyword with a type list of nothing but
    // archive types turns it on.
    EXPECT_TRUE(dive.source.archiveSearch);
    EXPECT_EQ(Entries(),
              (std::vector<std::string>{"D " + AreaPath(), "F a.lzh;b.txt", "L 1 foo",
                                        "F a.lzh;d.dat", "L 1 x foo", "F z.zip;e.txt", "L 2 foo"}));
    // The count is of members, not archives: b.txt, c.doc and d.dat from a.lzh and e.txt from
    // z.zip make 4. c.doc counts though it has no hit, and f.txt is missing because neither type
    // names it.
    EXPECT_EQ(list.nScanned, 4);
}

TEST_F(DiveArchiveTest, OtherTypesSearchTheMembersTheyNameInsideTheArchives) {
    MakeArchive("a.lzh", {{"b.txt", "foo"}, {"c.doc", "foo"}});
    Write("d.txt", "foo");
    EXPECT_TRUE(Dive("foo", "*.txt", true, true));
    std::vector<std::string> entries = Entries();
    EXPECT_EQ(entries, (std::vector<std::string>{"D " + AreaPath(), "F d.txt", "L 1 foo",
                                                 "F a.lzh;b.txt", "L 1 foo"}));
    // The walk must find the archives before their members can be matched, so the archive types
    // are appended to the list that was asked for.
    EXPECT_EQ(dive.source.typeList.GetText(), CDString("*.txt;*.lzh;*.zip"));
    // Entry 3 is the member's file entry, after the folder (0), d.txt (1) and its line (2). Its
    // text holds the path of the extracted copy, which is how the entry leads back to a readable
    // file.
    EXPECT_EQ(list.Array()[3].pText->c_str(), CopyOf("a.lzh", "b.txt"));
}

TEST_F(DiveArchiveTest, WithoutArchiveSearchArchivesAreNotEntered) {
    MakeArchive("a.lzh", {{"b.txt", "foo"}});
    EXPECT_TRUE(Dive("foo", "*.txt", true, false));
    // Neither the archive nor its member reaches the search, and no folder for the archive appears
    // in the work area either.
    EXPECT_EQ(list.nScanned, 0);
    EXPECT_FALSE(fs::exists(work.path() / "a.lzh"));
}

struct DateCase {
    const char* name;
    const char* types;
    int scanned; // documents searched
};

class DiveArchiveDateTest : public DiveArchiveTest,
                            public ::testing::WithParamInterface<DateCase> {};

// The archive is old, its member new, and the date condition takes only the last days.
TEST_P(DiveArchiveDateTest, ArchiveOnlyTypesFindArchivesWhateverTheirDate) {
    std::string archive = MakeArchive("a.lzh", {{"b.txt", "foo"}});
    // Only the archive file's own time is moved back, 400 days. This has to follow MakeArchive,
    // since writing the file sets its time anew.
    fs::last_write_time(archive, fs::file_time_type::clock::now() - std::chrono::hours(24 * 400));
    FileConditions& conditions = findSpec.fileCond;
    conditions.nDateCond = FileConditions::dcRange;
    // The range runs from three days ago to one day ahead, so the freshly made member lies inside
    // it and the archive well outside.
    conditions.startTime = static_cast<int32_t>(std::time(nullptr) - 3 * 86400);
    conditions.endTime = static_cast<int32_t>(std::time(nullptr) + 86400);
    EXPECT_TRUE(Dive("foo", GetParam().types, true, true));
    EXPECT_EQ(list.nScanned, GetParam().scanned);
}

// With *.lzh the old archive is still entered and b.txt makes 1 scanned document. With *.txt the
// date condition drops the archive itself, so its new member is never reached and the count is 0.
INSTANTIATE_TEST_SUITE_P(ByTypeList, DiveArchiveDateTest,
                         ::testing::Values(DateCase{"ArchivesOnly", "*.lzh", 1},
                                           DateCase{"Mixed", "*.txt", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DiveArchiveTest, ArchiveTypesWithoutKeywordListTheArchivesThemselves) {
    MakeArchive("a.lzh", {{"b.txt", "foo"}});
    // The content is no archive on purpose: the file is listed by its name alone, so nothing may
    // depend on opening it.
    Write("b.zip", "not really an archive");
    Write("c.txt", "text");
    EXPECT_TRUE(Dive("", "*.lzh;*.zip", true, true));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"D " + AreaPath(), "F a.lzh", "F b.zip"}));
    // Archive search was asked for, but without a keyword a list of archive types means the
    // archives themselves, so it ends up off.
    EXPECT_FALSE(dive.source.archiveSearch);
}

TEST_F(DiveArchiveTest, WithoutKeywordMembersAreListedWithoutExtraction) {
    MakeArchive("a.lzh", {{"b.txt", "foo"}, {"c.doc", "foo"}});
    EXPECT_TRUE(Dive("", "*.txt", true, true));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"D " + AreaPath(), "F a.lzh;b.txt"}));
    // With no keyword there is nothing to read, so the member is listed without a copy being made.
    EXPECT_FALSE(fs::exists(CopyOf("a.lzh", "b.txt")));
}

struct RemainCase {
    const char* name;
    int optFTRemain;
    bool hitCopyStays;
};

class DiveRemainTest : public DiveArchiveTest, public ::testing::WithParamInterface<RemainCase> {};

TEST_P(DiveRemainTest, SearchedCopiesAreDeletedAsTheOptionSays) {
    Options().optFTRemain = GetParam().optFTRemain;
    MakeArchive("a.lzh", {{"hit.txt", "foo"}, {"miss.txt", "bar"}});
    EXPECT_TRUE(Dive("foo", "*.txt", true, true));
    EXPECT_EQ(list.nLines, 1);
    // The option decides only about a copy with a hit: 0 deletes it, 1 keeps it. The copy without
    // a hit is gone in both cases.
    EXPECT_EQ(fs::exists(CopyOf("a.lzh", "hit.txt")), GetParam().hitCopyStays);
    EXPECT_FALSE(fs::exists(CopyOf("a.lzh", "miss.txt")));
}

INSTANTIATE_TEST_SUITE_P(ByRemainOption, DiveRemainTest,
                         ::testing::Values(RemainCase{"LeastWorkSpace", 0, false},
                                           RemainCase{"Speed", 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DiveArchiveTest, ArchiveInsideAnArchiveIsSearchedThroughTheChain) {
    std::string inner = MakeArchive("build/y.zip", {{"z.txt", "foo"}});
    std::string innerBytes = ReadBytes(inner);
    // The bytes are read first and the folder then removed, or the walk would also find y.zip on
    // its own and list z.txt a second time.
    fs::remove_all(area.path() / "build");
    MakeArchive("x.lzh", {{"y.zip", innerBytes}});
    EXPECT_TRUE(Dive("foo", "*.txt", true, true));
    EXPECT_EQ(Entries(),
              (std::vector<std::string>{"D " + AreaPath(), "F x.lzh;y.zip;z.txt", "L 1 foo"}));
}

} // namespace
