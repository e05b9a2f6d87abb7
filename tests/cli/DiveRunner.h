// Runs the built zolvane-dive as a user would: in a folder of its own, with a settings
// folder of its own (ZOLVANE_HOME), its output captured.
#pragma once

#include "support/FileBytes.h"
#include "support/Sjis.h"
#include "support/TempDir.h"

#include <cstdio>
#include <optional>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

struct DiveResult {
    int status = -1; // exit status, -1 when it did not exit normally
    int signal = 0;  // the signal that ended it, 0 when it exited
    std::string out; // stdout (UTF-8 unless --raw)
    std::string err; // stderr
};

class DiveRunner {
public:
    // Settings, temporary files and output live below `root`.
    explicit DiveRunner(const TempDir& root);

    DiveResult Run(const std::vector<std::string>& args);
    // Starts the dive without waiting for it.
    pid_t Start(const std::vector<std::string>& args);
    // Starts it with its stdout going into a pipe; `readEnd` is the test's end.
    pid_t StartPiped(const std::vector<std::string>& args, int& readEnd);
    // Starts it with `fd` as its stdout (Wait then answers no output).
    pid_t StartWritingTo(const std::vector<std::string>& args, int fd);
    DiveResult Wait(pid_t pid);
    // Waits until the started dive has made its private settings folder, which it does only
    // after its Ctrl+C handler is in place; false when the process ended first.
    bool WaitUntilRunning(pid_t pid);

    std::string home;       // ZOLVANE_HOME
    std::string tempFolder; // TMPDIR
    std::string cwd;        // the current folder of the dive
    // Run under an unprivileged user (for permission tests as root); the folders of the
    // runner are opened to it and the program runs from a copy in the runner's folder, so
    // that the folders above the checkout need not be open to that user. The test opens up
    // whatever else the dive must reach.
    bool asNobody = false;
    // The locale the dive runs under (LANG; LC_ALL and LC_MESSAGES unset), which chooses
    // the language of its messages.
    std::string locale = "C.UTF-8";
    // Standard input: a pipe holding these bytes (no more than a pipe holds), else /dev/null.
    std::optional<std::string> input;
    // The largest file the dive may write (RLIMIT_FSIZE), in bytes; negative: no limit.
    long fileSizeLimit = -1;
    // Further limits of the dive's process: setrlimit resource and value.
    std::vector<std::pair<int, long>> limits;

private:
    // The program to start: the built one, or for an unprivileged run a copy of it.
    std::string Executable() const;

    std::string outFile_;
    std::string errFile_;
};

// A CP932 string-table text in UTF-8, for comparing with the output.
std::string Message(int id);
// `line` written `n` times.
std::string Repeat(const std::string& line, int n);
// The next line from a stream (without its line feed), and all that follows until its end.
std::string ReadLine(std::FILE* in);
std::string ReadRest(std::FILE* in);
// The lines of a text.
std::vector<std::string> Lines(const std::string& text);
// The lines of a text in byte order, for comparing which lines a dive printed whatever
// their order.
std::vector<std::string> SortedLines(const std::string& text);

#include <gtest/gtest.h>

// A test with a folder of its own: the dive's settings, temporary files and the trees the
// test writes all live below it.
class CliTest : public ::testing::Test {
protected:
    CliTest() : runner(temp) {}

    // Writes a file below the tree folder "t" and answers its full path.
    std::string File(const std::string& relative, const std::string& bytes) {
        return temp.Write("t/" + relative, bytes).string();
    }
    std::string Tree() const { return temp.str() + "/t"; }
    // A dive over the tree.
    DiveResult Dive(std::vector<std::string> args) {
        args.insert(args.begin(), {"-a", Tree()});
        return runner.Run(args);
    }
    // A file outside the tree, for the members of an archive.
    std::string Scratch(const std::string& name, const std::string& bytes) {
        return temp.Write("scratch/" + name, bytes).string();
    }
    // An archive written by scripts/fixtures/<script> with members "NAME=FILE[@method]".
    void Archive(const std::string& script, const std::string& out,
                 const std::vector<std::string>& members) {
        std::string command = "python3 '" + std::string(ZOLVANE_SOURCE_DIR) + "/scripts/fixtures/" +
                              script + "' '" + out + "'";
        for (const std::string& member : members)
            command += " '" + member + "'";
        RunFixtureCommand(command);
    }

    TempDir temp;
    DiveRunner runner;
};
