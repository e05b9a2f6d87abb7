// --repeat dives again in the same process, as a user repeating the search would: the
// extracted copies that optFTRemain 1 keeps are still in the work folder for the next dive.
#include "DiveRunner.h"
#include "files/archives/CArchiver.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// a.lzh holds 当たり.txt, in which the keyword stands, and 外れ.txt, in which it does not.
class RepeatCliTest : public CliTest {
protected:
    RepeatCliTest() : work(temp.str() + "/work") {
        fs::create_directories(work);
        std::string archive = Tree() + "/a.lzh";
        fs::create_directories(Tree());
        Archive("lzh.py", archive,
                {"当たり.txt=" + Scratch("hit", Sjis("書庫の検索\r\n")),
                 "外れ.txt=" + Scratch("miss", Sjis("なし\r\n"))});
        hitCopy =
            std::string(ExtractionFolderOf(work.c_str(), archive.c_str()).c_str()) + "/当たり.txt";
    }
    void UseRemainOption(int remain) {
        fs::create_directories(runner.home);
        std::ofstream(runner.home + "/zolvane.INI")
            << "[FindOption]\nfDefTagAuto=0\noptFTRemain=" << remain << "\nstrFTWorkPath=" << work
            << "\n";
    }
    static int Count(const std::string& text, const std::string& part) {
        int n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos;
             at = text.find(part, at + 1))
            ++n;
        return n;
    }

    std::string work;
    std::string hitCopy; // where the member with the hit is extracted
};

TEST_F(RepeatCliTest, EveryDiveIsTimedAndTheLastOnePrintsWhatOneDivePrints) {
    UseRemainOption(1);
    DiveResult once = Dive({"検索"});
    DiveResult thrice = Dive({"--repeat", "3", "--times", "検索"});
    EXPECT_EQ(thrice.status, 0) << thrice.err;
    EXPECT_EQ(thrice.out, once.out);
    EXPECT_EQ(thrice.out, Tree() + "/a.lzh;当たり.txt:1:書庫の検索\n");
    for (const char* dive : {"1", "2", "3"})
        EXPECT_EQ(Count(thrice.err, std::string("zolvane-dive: dive ") + dive + " of 3: "), 1)
            << thrice.err;
    EXPECT_EQ(Count(once.err, "zolvane-dive: dive "), 0) << once.err;
}

// The work folder may be shared: whatever stands there before the run at an extraction
// folder's name (a folder of this user closed to others, one open to others, a link) is not
// this run's. Its files are neither searched nor deleted, also when copies are kept between
// dives; the members go to the run's own folder, which is gone when the program ends.
TEST_F(RepeatCliTest, WhatStandsInTheWorkFolderBeforeTheRunIsNeitherSearchedNorEmptied) {
    enum class Planted { closedFolder, openFolder, link };
    UseRemainOption(1);
    const fs::path planted = fs::path(hitCopy).parent_path();
    const fs::path elsewhere = temp.path() / "elsewhere";
    for (Planted kind : {Planted::closedFolder, Planted::openFolder, Planted::link}) {
        fs::path copy = hitCopy;
        if (kind == Planted::link) {
            copy = elsewhere / copy.filename();
            fs::create_directory_symlink(elsewhere, planted);
        }
        temp.Write(fs::relative(copy, temp.path()).string(), Sjis("置いた写しの検索\r\n"));
        if (kind != Planted::link)
            fs::permissions(planted,
                            kind == Planted::closedFolder
                                ? fs::perms::owner_all
                                : fs::perms::owner_all | fs::perms::group_read |
                                      fs::perms::group_exec | fs::perms::others_read |
                                      fs::perms::others_exec,
                            fs::perm_options::replace);
        DiveResult r = Dive({"--repeat", "2", "検索"});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, Tree() + "/a.lzh;当たり.txt:1:書庫の検索\n");
        EXPECT_EQ(ReadBytes(copy.string()), Sjis("置いた写しの検索\r\n"));
        EXPECT_EQ(std::distance(fs::directory_iterator(work), fs::directory_iterator()), 1);
        fs::remove_all(planted);
    }
}

TEST_F(CliTest, RepeatTakesACountFromOneAndNeedsADive) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--repeat", "0", "x"},
                                                 {"--repeat", "two", "x"},
                                                 {"--repeat", "1001", "x"},
                                                 {"--show", temp.str() + "/a.tax", "--repeat", "2"},
                                                 {"--show", temp.str() + "/a.tax", "--times"}}) {
        DiveResult r = Dive(args);
        EXPECT_EQ(r.status, 2) << args[0] << " " << args[1];
        EXPECT_NE(r.err.find("--"), std::string::npos) << r.err;
    }
}

} // namespace
