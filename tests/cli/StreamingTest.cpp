// zolvane-dive prints each hit line while the dive runs, and a reader that goes away ends
// the dive cleanly.
#include "DiveRunner.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// b.txt prints far more than the pipe and the program's buffer hold, so the dive is still in
// b.txt, waiting for the test to read, when the first line (from a.txt) has arrived: a folder
// made now, which the dive looks into only after b.txt, is still searched.
TEST_F(CliTest, TheFirstLineArrivesWhileTheDiveStillRuns) {
    File("a.txt", "first hit\r\n");
    File("b.txt", Repeat("more hit " + std::string(100, '.') + "\r\n", 20000));
    int readEnd = -1;
    pid_t pid = runner.StartPiped({"-a", Tree(), "hit"}, readEnd);
    ASSERT_GT(pid, 0);
    std::FILE* in = ::fdopen(readEnd, "r");
    EXPECT_EQ(ReadLine(in), Tree() + "/a.txt:1:first hit");
    File("zz/late.txt", "late hit\r\n");
    std::string rest = ReadRest(in);
    std::fclose(in);
    DiveResult r = runner.Wait(pid);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(rest.find(Tree() + "/zz/late.txt:1:late hit\n"), std::string::npos);
}

// As `| head -1` does: the reader takes one line and goes. The dive ends by SIGPIPE as grep
// does, without a message, and the extracted members and private settings are gone.
TEST_F(CliTest, AReaderThatGoesAwayEndsTheDiveCleanly) {
    std::string member = temp.Write("scratch/m.txt", Repeat("hit in a member\r\n", 50000)).string();
    fs::create_directories(Tree());
    RunFixtureCommand("python3 '" + std::string(ZOLVANE_SOURCE_DIR) +
                      "/scripts/fixtures/zip.py' '" + Tree() + "/z.zip' 'm.txt=" + member + "'");
    int readEnd = -1;
    pid_t pid = runner.StartPiped({"-a", Tree(), "hit"}, readEnd);
    std::FILE* in = ::fdopen(readEnd, "r");
    EXPECT_EQ(ReadLine(in), Tree() + "/z.zip;m.txt:1:hit in a member");
    std::fclose(in);
    DiveResult r = runner.Wait(pid);
    EXPECT_EQ(r.signal, SIGPIPE);
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(fs::is_empty(runner.tempFolder));
}

// Ctrl+C ends the dive with 130 after what was found is printed and the extracted members
// are removed. The dive cannot end before the signal: it waits for the test to read.
TEST_F(CliTest, CtrlCPrintsWhatWasFoundAndAnswers130) {
    File("a.txt", "first hit\r\n");
    File("b.txt", Repeat("more hit " + std::string(100, '.') + "\r\n", 20000));
    int readEnd = -1;
    pid_t pid = runner.StartPiped({"-a", Tree(), "hit"}, readEnd);
    std::FILE* in = ::fdopen(readEnd, "r");
    EXPECT_EQ(ReadLine(in), Tree() + "/a.txt:1:first hit");
    ::kill(pid, SIGINT);
    int lines = 1;
    for (int c; (c = std::fgetc(in)) != EOF;)
        lines += c == '\n';
    std::fclose(in);
    DiveResult r = runner.Wait(pid);
    EXPECT_EQ(r.status, 130) << r.err;
    EXPECT_LT(lines, 20001);
    EXPECT_TRUE(fs::is_empty(runner.tempFolder));
}

} // namespace
