#include "DiveRunner.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string Repeat(const std::string& line, int n) {
    std::string text;
    for (int i = 0; i < n; ++i)
        text += line;
    return text;
}

TEST_F(CliTest, MaxLinesStopsTheDiveWithMessage654InTheLog) {
    File("a.txt", Repeat("hit\r\n", 10));
    DiveResult r = Dive({"--max-lines", "3", "--log", "hit"});
    EXPECT_EQ(r.status, 0) << r.err;
    std::vector<std::string> lines = Lines(r.out);
    ASSERT_GE(lines.size(), 5u) << r.out;
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find(":hit") != std::string::npos; }), 3);
    EXPECT_NE(r.out.find(" " + Message(654) + "\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(" " + Message(638) + ": 1 paths - 1 files - 3 lines Found"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find(Message(638)), std::string::npos);
}

// A read error stops the dive: what was found before it is printed, and the exit status
// says the dive failed. Reading the process's own memory file at offset 0 fails with EIO.
TEST_F(CliTest, ADiveStoppedByAReadErrorExitsWithTwo) {
    File("a.txt", "hit\r\n");
    fs::create_symlink("/proc/self/mem", Tree() + "/b.txt");
    DiveResult r = Dive({"--log", "hit"});
    EXPECT_EQ(r.status, 2) << r.out << r.err;
    EXPECT_NE(r.out.find(Tree() + "/a.txt:1:hit"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("/b.txt (read error: "), std::string::npos) << r.out;
}

// Root reads every file, so the dive runs as an unprivileged user when the tests run as root.
class UnreadableTest : public CliTest {
protected:
    UnreadableTest() {
        good = File("good.txt", "hit\r\n");
        bad = File("bad.txt", "hit\r\n");
        fs::permissions(bad, fs::perms::none);
        fs::permissions(Tree(), fs::perms::all, fs::perm_options::add);
        runner.asNobody = ::geteuid() == 0;
    }
    std::string good, bad;
};

TEST_F(UnreadableTest, AFileThatCannotBeOpenedIsLoggedAndSkipped) {
    DiveResult r = Dive({"--log", "hit"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(good + ":1:hit\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find(bad + ":"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(" " + bad + " " + Message(661) + "\n"), std::string::npos) << r.out;
}

TEST_F(UnreadableTest, WithErrorBoxesOnTheBoxIsAnsweredWithIgnore) {
    fs::create_directories(runner.home);
    std::ofstream(runner.home + "/zolvane.INI") << "[FindOption]\nfNoErrDsp=0\n";
    fs::permissions(runner.home, fs::perms::all, fs::perm_options::add);
    fs::permissions(runner.home + "/zolvane.INI", fs::perms::all, fs::perm_options::add);
    DiveResult r = Dive({"--log", "hit"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find(Message(644) + bad), std::string::npos) << r.err;
    EXPECT_NE(r.out.find(good + ":1:hit\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(Message(647)), std::string::npos) << r.out; // the dive went on to its end
}

// A dive over many files and one huge (sparse) one cannot end before the signal arrives.
TEST_F(CliTest, CtrlCStopsTheDiveAsEscDoes) {
    for (int i = 0; i < 200; ++i)
        File("many/f" + std::to_string(i) + ".txt", "hit\r\n");
    std::string huge = File("big/huge.txt", "");
    fs::resize_file(huge, 64ull << 30);
    pid_t pid = runner.Start({"-a", Tree(), "--log", "never-present-text"});
    if (!runner.WaitUntilRunning(pid)) {
        ::kill(pid, SIGKILL); // never leave the dive behind over its 64 GB file
        DiveResult ended = runner.Wait(pid);
        FAIL() << "the dive ended before it could be interrupted: " << ended.err;
    }
    ::kill(pid, SIGINT);
    DiveResult r = runner.Wait(pid);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find(Message(638) + ": 0 paths - 0 files - 0 lines Found"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find(" " + Message(638)), std::string::npos) << r.out;
}

} // namespace
