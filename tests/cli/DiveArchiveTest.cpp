#include "DiveRunner.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Archives made by the fixture writers, with Shift-JIS member names: a.lzh holds 説明.txt,
// z.zip holds docs/会議.txt (deflated) and inner.lzh, which holds 奥.txt.
class ArchiveCliTest : public CliTest {
protected:
    ArchiveCliTest() {
        File("plain.txt", Sjis("書庫の外の検索\r\n"));
        Archive("lzh.py", Tree() + "/a.lzh",
                {"説明.txt=" + Scratch("m1", Sjis("一行目\r\n書庫の中の検索\r\n"))});
        std::string inner = temp.str() + "/inner.lzh";
        Archive("lzh.py", inner, {"奥.txt=" + Scratch("m2", Sjis("入れ子の検索\r\n"))});
        Archive("zip.py", Tree() + "/z.zip",
                {"docs/会議.txt=" + Scratch("m3", Sjis("会議の検索\r\n")) + "@deflate",
                 "inner.lzh=" + inner});
    }
};

TEST_F(ArchiveCliTest, HitsInsideArchivesAndNestedArchivesNameTheirMemberChain) {
    DiveResult r = Dive({"検索"});
    EXPECT_EQ(r.status, 0) << r.err;
    std::string t = Tree() + "/";
    EXPECT_EQ(SortedLines(r.out), SortedLines(t + "plain.txt:1:書庫の外の検索\n" + t +
                                              "a.lzh;説明.txt:2:書庫の中の検索\n" + t +
                                              "z.zip;docs/会議.txt:1:会議の検索\n" + t +
                                              "z.zip;inner.lzh;奥.txt:1:入れ子の検索\n"));
}

TEST_F(ArchiveCliTest, ExpressionsDecideEachMemberOnItsOwn) {
    DiveResult r = Dive({"-e", "検索 && ! 会議"});
    std::vector<std::string> lines = SortedLines(r.out);
    EXPECT_EQ(lines.size(), 3u) << r.out;
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("会議"), std::string::npos) << line;
}

TEST_F(ArchiveCliTest, WithoutArchivesNoMemberIsSearched) {
    DiveResult r = Dive({"--no-archives", "検索"});
    EXPECT_NE(r.out.find(Tree() + "/plain.txt:1:"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find(';'), std::string::npos) << r.out; // no member chain anywhere
}

TEST_F(ArchiveCliTest, AListingWithoutKeywordShowsTheArchivesAsFilesOrTheirMembers) {
    DiveResult r = Dive({"--no-archives", "-t", "*.lzh;*.zip", ""});
    std::string t = Tree() + "/";
    EXPECT_EQ(SortedLines(r.out), SortedLines(t + "a.lzh\n" + t + "z.zip\n"));
}

TEST_F(ArchiveCliTest, ExtractedCopiesAreGoneAfterTheDive) {
    Dive({"検索"});
    for (const auto& item : fs::recursive_directory_iterator(runner.tempFolder))
        EXPECT_FALSE(item.is_regular_file()) << item.path();
}

// Two members of the same name (or names that differ only in the separator) are two files:
// each shows its own hit lines.
TEST_F(ArchiveCliTest, MembersOfTheSameNameEachShowTheirLines) {
    std::string one = Scratch("one", "hit here\r\n");
    std::string two = Scratch("two", "hit here\r\n");
    const std::vector<std::pair<std::string, std::vector<std::string>>> archives = {
        {"zip.py", {"d/x.txt=" + one, "d/x.txt=" + two}},
        {"lzh.py", {"x.txt=" + one, "x.txt=" + two}},
        {"zip.py", {"d/x.txt=" + one, "d\\x.txt=" + two}},
    };
    for (const auto& [script, members] : archives) {
        TempDir area;
        std::string archive = area.str() + "/same." + (script == "zip.py" ? "zip" : "lzh");
        Archive(script, archive, members);
        DiveResult r = runner.Run({"-a", area.str(), "hit"});
        std::vector<std::string> lines = Lines(r.out);
        ASSERT_EQ(lines.size(), 2u) << script << "\n" << r.out << r.err;
        for (const std::string& line : lines)
            EXPECT_NE(line.find(":1:hit here"), std::string::npos) << line;
    }
}

// A file-size limit (ulimit -f) makes the extraction of a large member fail as a full disk
// would: the member is logged and left out, the dive goes on, nothing is left behind.
TEST_F(ArchiveCliTest, AFileSizeLimitFailsAnExtractionWithoutEndingTheDive) {
    TempDir area;
    std::string big = Scratch("big", std::string(20000, '.') + "hit\r\n");
    Archive("zip.py", area.str() + "/big.zip", {"big.txt=" + big + "@deflate"});
    area.Write("small.txt", "hit\r\n");
    runner.fileSizeLimit = 8000;
    DiveResult r = runner.Run({"-a", area.str(), "--log", "hit"});
    EXPECT_EQ(r.status, 2) << r.err; // what could not be searched makes it an error
    EXPECT_NE(r.out.find(area.str() + "/small.txt:1:hit"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("big.zip;big.txt"), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find("big.txt:1:"), std::string::npos) << r.out;
    for (const auto& item : fs::recursive_directory_iterator(runner.tempFolder))
        EXPECT_FALSE(item.is_regular_file()) << item.path();
}

// Archives inside archives are searched down to 32 levels; a deeper one is logged and left
// out, the rest of the dive goes on. One chain of 33 nested archives holds both cases: its
// second level is a chain of 32.
TEST_F(ArchiveCliTest, ArchivesNestedDeeperThan32LevelsAreLeftOut) {
    const std::string chain = temp.str() + "/scratch/chain";
    fs::create_directories(chain);
    RunFixtureCommand(
        "cd '" + chain +
        "' && python3 -c \""
        "import zipfile\n"
        "inner, data = 'deep.txt', b'deep hit\\r\\n'\n"
        "for level in range(33, 0, -1):\n"
        "    with zipfile.ZipFile('n%d.zip' % level, 'w') as z: z.writestr(inner, data)\n"
        "    inner, data = 'n%d.zip' % level, open('n%d.zip' % level, 'rb').read()\n"
        "\"");
    for (int levels : {32, 33}) {
        TempDir area;
        fs::copy_file(chain + "/n" + std::to_string(34 - levels) + ".zip",
                      area.path() / "outer.zip");
        area.Write("plain.txt", "plain hit\r\n");
        DiveResult r = runner.Run({"-a", area.str(), "--log", "hit"});
        EXPECT_EQ(r.out.find(";deep.txt:1:deep hit") != std::string::npos, levels == 32)
            << levels << "\n"
            << r.out;
        EXPECT_EQ(r.err.find("more than 32 levels deep") != std::string::npos, levels == 33)
            << r.err;
        EXPECT_NE(r.out.find("/plain.txt:1:plain hit"), std::string::npos) << r.out;
    }
}

} // namespace
