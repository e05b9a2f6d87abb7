// Two dives at once over the same archives, with the same work folder: each prints what it
// prints alone and exits as it does alone, and neither removes what the other extracted.
#include "DiveRunner.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

class TwoDivesTest : public CliTest, public ::testing::WithParamInterface<int> {
protected:
    TwoDivesTest() : second(secondRoot), work(temp.str() + "/work") {
        fs::create_directories(work);
        fs::create_directories(Tree());
        // big.txt prints far more than a pipe holds: the first dive cannot end while the test
        // does not read, and it is inside the archive when its first line arrives.
        Archive(
            "zip.py", Tree() + "/a.zip",
            {"big.txt=" + Scratch("big", Repeat("hit " + std::string(100, '.') + "\r\n", 20000)),
             "small.txt=" + Scratch("small", "one hit\r\n")});
        Archive("lzh.py", Tree() + "/b.lzh", {"c.txt=" + Scratch("c", "last hit\r\n")});
        for (DiveRunner* dive : {&runner, &second}) {
            fs::create_directories(dive->home);
            std::ofstream(dive->home + "/zolvane.INI")
                << "[FindOption]\nfDefTagAuto=0\noptFTRemain=" << GetParam()
                << "\nstrFTWorkPath=" << work << "\n";
        }
    }
    // Every folder below the work folder.
    std::vector<fs::path> Folders() const {
        std::vector<fs::path> folders;
        for (const auto& entry : fs::recursive_directory_iterator(work))
            if (entry.is_directory())
                folders.push_back(entry.path());
        return folders;
    }

    TempDir secondRoot;
    DiveRunner second;
    std::string work;
};

// The first dive is held (SIGSTOP) in the middle of an archive while the second runs from
// start to end over the same tree.
TEST_P(TwoDivesTest, EachPrintsWhatItPrintsAlone) {
    const std::vector<std::string> args = {"-a", Tree(), "hit"};
    DiveResult alone = runner.Run(args);
    ASSERT_EQ(alone.status, 0) << alone.err;
    ASSERT_EQ(Lines(alone.out).size(), 20002u);

    int readEnd = -1;
    pid_t first = runner.StartPiped(args, readEnd);
    ASSERT_GT(first, 0);
    std::FILE* in = ::fdopen(readEnd, "r");
    std::string firstOut = ReadLine(in) + "\n";
    ASSERT_EQ(::kill(first, SIGSTOP), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(first, &status, WUNTRACED), first);
    ASSERT_TRUE(WIFSTOPPED(status));
    std::vector<fs::path> held = Folders();
    EXPECT_FALSE(held.empty()); // the first dive's extraction folder

    DiveResult other = second.Run(args);
    EXPECT_EQ(other.status, alone.status) << other.err;
    EXPECT_EQ(other.out, alone.out);
    EXPECT_EQ(other.err, alone.err);
    for (const fs::path& folder : held)
        EXPECT_TRUE(fs::is_directory(folder)) << folder;

    ASSERT_EQ(::kill(first, SIGCONT), 0);
    firstOut += ReadRest(in);
    std::fclose(in);
    DiveResult firstEnd = runner.Wait(first);
    EXPECT_EQ(firstEnd.status, alone.status) << firstEnd.err;
    EXPECT_EQ(firstOut, alone.out);
    EXPECT_EQ(firstEnd.err, alone.err);
    EXPECT_TRUE(fs::is_empty(work));
}

INSTANTIATE_TEST_SUITE_P(ByRemainOption, TwoDivesTest, ::testing::Values(0, 1),
                         [](const auto& info) {
                             return std::string(info.param ? "Speed" : "LeastWorkSpace");
                         });

} // namespace
