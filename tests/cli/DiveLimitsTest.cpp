#include "DiveRunner.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A dive cut short by the limit says so and answers 3, not the 0 of a complete dive; the
// log reports it stopped. Without --max-lines there is no limit (the settings allow 5000).
TEST_F(CliTest, MaxLinesStopsTheDiveAndSaysSo) {
    File("a.txt", Repeat("hit\r\n", 10));
    DiveResult r = Dive({"--max-lines", "3", "--log", "hit"});
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_EQ(Lines(r.out).size(), 3u) << r.out;
    EXPECT_NE(r.err.find("zolvane-dive: stopped after 3 lines (--max-lines)\n"), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find(" " + Message(638) + ": 1 paths - 1 files - 3 lines Found"),
              std::string::npos)
        << r.err;

    EXPECT_EQ(Dive({"--max-lines", "10", "hit"}).status, 0);
    File("b.txt", Repeat("hit\n", 6000));
    r = Dive({"hit"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Lines(r.out).size(), 6010u);
}

// A document whose reading fails is named and left out; the files after it are still
// searched, and the exit status says something could not be searched. Reading the process's
// own memory file at offset 0 fails with EIO.
TEST_F(CliTest, AReadErrorSkipsTheDocumentAndExitsWithTwo) {
    for (const char* name : {"a.txt", "c.txt", "d.txt", "e.txt"})
        File(name, "hit\r\n");
    fs::create_symlink("/proc/self/mem", Tree() + "/b.txt");
    DiveResult r = Dive({"--log", "hit"});
    EXPECT_EQ(r.status, 2) << r.out << r.err;
    EXPECT_EQ(SortedLines(r.out).size(), 4u) << r.out;
    EXPECT_NE(r.err.find("zolvane-dive: " + Tree() + "/b.txt: read error: "), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find(Message(647) + ": 1 paths - 4 files - 4 lines Found"), std::string::npos)
        << r.err; // the dive went on to its end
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

// The other files are searched; the one that could not be read is named and the exit
// status is 2, as with grep.
TEST_F(UnreadableTest, AFileThatCannotBeOpenedIsNamedAndSkipped) {
    DiveResult r = Dive({"--log", "hit"});
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_EQ(r.out, good + ":1:hit\n");
    EXPECT_NE(r.err.find("zolvane-dive: " + bad + ": cannot open: Permission denied\n"),
              std::string::npos)
        << r.err; // with the system's reason, which the log's text lacks
    EXPECT_NE(r.err.find(" " + bad + " " + Message(661) + "\n"), std::string::npos)
        << r.err; // the log
}

TEST_F(UnreadableTest, WithErrorBoxesOnTheBoxIsAnsweredWithIgnore) {
    fs::create_directories(runner.home);
    std::ofstream(runner.home + "/zolvane.INI") << "[FindOption]\nfNoErrDsp=0\n";
    fs::permissions(runner.home, fs::perms::all, fs::perm_options::add);
    fs::permissions(runner.home + "/zolvane.INI", fs::perms::all, fs::perm_options::add);
    runner.locale = "ja_JP.UTF-8";
    DiveResult r = Dive({"--log", "hit"});
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_NE(r.err.find("zolvane-dive: " + Message(644) + bad), std::string::npos) << r.err;
    EXPECT_NE(r.out.find(good + ":1:hit\n"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find(Message(647)), std::string::npos) << r.err; // the dive went on to its end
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
    EXPECT_EQ(r.status, 130) << r.err;
    EXPECT_NE(r.err.find(" " + Message(638) + ": 0 paths - 0 files - 0 lines Found"),
              std::string::npos)
        << r.err;
}

} // namespace
