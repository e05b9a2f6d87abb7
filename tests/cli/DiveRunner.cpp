/*
 * Starts the built program in a child process and hands back its exit status, ending signal and
 * captured output. Each start prepares the argument and environment strings, then forks; the child
 * sets up descriptors, folder, user and limits before it executes the program, while the parent
 * keeps just the process id for Wait. Output goes to files below the runner's root, so a dive that
 * prints a lot cannot block before Wait reads it. These files are shared by all starts of one
 * runner, so two dives running at once would overwrite each other's output. The free functions at
 * the end cut output into lines and fetch message texts to compare with.
 */
#include "DiveRunner.h"

#include "core/text/StringTable.h"
#include "platform/Cp932.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// POSIX leaves the declaration of this variable to the program.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// The parent's environment with the dive's own folders and a fixed time zone, so that row
// texts with dates do not depend on the machine.
std::vector<std::string> DiveEnvironment(const DiveRunner& runner) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry) {
        std::string text = *entry;
        bool own = false;
        // The "=" belongs to each name, so that "TZ=" does not also drop a variable such as TZDIR.
        // LC_ALL and LC_MESSAGES are dropped without a replacement because they would override
        // LANG.
        for (const char* name :
             {"ZOLVANE_HOME=", "TMPDIR=", "TZ=", "LANG=", "LC_ALL=", "LC_MESSAGES="})
            own = own || text.rfind(name, 0) == 0;
        if (!own)
            env.push_back(text);
    }
    env.push_back("LANG=" + runner.locale);
    env.push_back("ZOLVANE_HOME=" + runner.home);
    env.push_back("TMPDIR=" + runner.tempFolder);
    env.push_back("TZ=UTC");
    return env;
}

// Everything the unprivileged user has to reach must be open to it.
void OpenUpForNobody(const std::string& folder) {
    std::error_code ec;
    fs::permissions(folder, fs::perms::all, fs::perm_options::add, ec);
}

// The read end of a pipe that holds `bytes` and whose writer is gone; -1 without input.
int InputPipe(const std::optional<std::string>& bytes) {
    int ends[2];
    if (!bytes || ::pipe2(ends, O_CLOEXEC) != 0)
        return -1;
    // Nobody reads the pipe yet, so a text larger than its capacity would block here forever. An
    // empty text is valid and gives the dive an immediate end of input.
    bool written =
        ::write(ends[1], bytes->data(), bytes->size()) == static_cast<ssize_t>(bytes->size());
    ::close(ends[1]);
    if (!written) {
        ::close(ends[0]);
        return -1;
    }
    return ends[0];
}

} // namespace

DiveRunner::DiveRunner(const TempDir& root)
    : home(root.str() + "/home"), tempFolder(root.str() + "/tmp"), cwd(root.str()),
      outFile_(root.str() + "/dive.out"), errFile_(root.str() + "/dive.err") {
    // The home folder is only named here; a test that wants a settings file creates it first.
    fs::create_directories(tempFolder);
}

pid_t DiveRunner::Start(const std::vector<std::string>& args) {
    return StartWritingTo(args, -1);
}

pid_t DiveRunner::StartPiped(const std::vector<std::string>& args, int& readEnd) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return -1;
    // The parent's write end is closed right after the start: while it stayed open, a reader of
    // the other end would never see the end of the stream.
    pid_t pid = StartWritingTo(args, ends[1]);
    ::close(ends[1]);
    readEnd = ends[0];
    return pid;
}

// `outFd` >= 0: the dive's stdout, else the output file.
pid_t DiveRunner::StartWritingTo(const std::vector<std::string>& args, int outFd) {
    if (asNobody) {
        OpenUpForNobody(cwd);
        OpenUpForNobody(tempFolder);
    }
    std::vector<std::string> env = DiveEnvironment(*this);
    std::vector<char*> argv;
    std::string exe = Executable();
    argv.push_back(exe.data());
    // execve wants writable char pointers, so the arguments are copied. argv and envp point into
    // exe, copies and env, which must not change or go away before the fork.
    std::vector<std::string> copies = args;
    for (std::string& arg : copies)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    std::error_code ec;
    fs::remove(outFile_, ec); // a dive writing elsewhere leaves none
    int inputEnd = InputPipe(input);
    pid_t pid = ::fork();
    if (pid == 0) {
        int out = outFd >= 0 ? outFd : ::open(outFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        int err = ::open(errFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        // Input that was asked for but could not be piped leaves -1 here, so the child ends with
        // 127 instead of quietly searching an empty /dev/null.
        int in = input ? inputEnd : ::open("/dev/null", O_RDONLY);
        // The child leaves by _exit so that it does not run the test program's exit handlers or
        // flush its buffered output a second time.
        if (out < 0 || err < 0 || in < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0 ||
            ::dup2(in, 0) < 0)
            ::_exit(127);
        if (::chdir(cwd.c_str()) != 0)
            ::_exit(127);
        // The group goes first, since after setuid the process may no longer change it. The output
        // files are already open by now, so the unprivileged user needs no right to create them.
        if (asNobody && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(127);
        for (const auto& [resource, value] : limits) {
            // Set in the child, the limit leaves the test process alone; with soft and hard value
            // equal, an unprivileged dive cannot raise it again.
            struct rlimit limit = {static_cast<rlim_t>(value), static_cast<rlim_t>(value)};
            if (::setrlimit(resource, &limit) != 0)
                ::_exit(127);
        }
        if (fileSizeLimit >= 0) {
            struct rlimit limit = {static_cast<rlim_t>(fileSizeLimit),
                                   static_cast<rlim_t>(fileSizeLimit)};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                ::_exit(127);
        }
        ::execve(exe.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    if (inputEnd >= 0)
        ::close(inputEnd);
    return pid;
}

std::string DiveRunner::Executable() const {
    if (!asNobody)
        return ZOLVANE_DIVE_EXE;
    std::string copy = cwd + "/zolvane-dive";
    fs::copy_file(ZOLVANE_DIVE_EXE, copy, fs::copy_options::overwrite_existing);
    fs::permissions(copy, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    return copy;
}

DiveResult DiveRunner::Wait(pid_t pid) {
    DiveResult result;
    int status = 0;
    // A signal to the test process may interrupt the wait, which is then simply repeated.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child that failed in its setup or in execve shows up as status 127, not as -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    std::error_code ec;
    // The start removed any older output file, so a dive whose stdout went elsewhere gives an
    // empty text and not the output of the dive before it.
    result.out = fs::exists(outFile_, ec) ? ReadBytes(outFile_) : std::string();
    result.err = ReadBytes(errFile_);
    return result;
}

DiveResult DiveRunner::Run(const std::vector<std::string>& args) {
    return Wait(Start(args));
}

bool DiveRunner::WaitUntilRunning(pid_t pid) {
    for (int round = 0; round < 60000; ++round) {
        std::error_code ec;
        // Any entry with this prefix counts, so a folder left in tempFolder by an earlier dive
        // would answer true at once.
        for (const auto& item : fs::directory_iterator(tempFolder, ec))
            if (item.path().filename().string().rfind("zolvane-dive-", 0) == 0)
                return true;
        // With WNOHANG, waitid also returns 0 when the child has not ended, leaving si_pid at 0,
        // hence the comparison. WNOWAIT keeps the status for Wait to collect.
        siginfo_t info = {};
        if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            info.si_pid == pid)
            return false; // ended already; Wait collects it
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // After 60000 rounds of at least a millisecond each, a dive that still runs without its folder
    // answers false too.
    return false;
}

std::string Message(int id) {
    std::string out;
    Cp932ToUtf8(std::string(LoadStringText(id)), out);
    return out;
}

std::string Repeat(const std::string& line, int n) {
    std::string text;
    for (int i = 0; i < n; ++i)
        text += line;
    return text;
}

std::string ReadLine(std::FILE* in) {
    std::string line;
    // c is an int so that a byte of 0xFF is not taken for EOF. An empty line and the end of the
    // stream both answer an empty string.
    for (int c; (c = std::fgetc(in)) != EOF && c != '\n';)
        line += static_cast<char>(c);
    return line;
}

std::string ReadRest(std::FILE* in) {
    std::string rest;
    for (int c; (c = std::fgetc(in)) != EOF;)
        rest += static_cast<char>(c);
    return rest;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A final line feed adds no empty line: "a\nb\n" gives two lines. A carriage return stays part
    // of its line.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> SortedLines(const std::string& text) {
    std::vector<std::string> lines = Lines(text);
    std::sort(lines.begin(), lines.end());
    return lines;
}
