/*
 * Starts programs with posix_spawn and collects their end in one of two ways. StartDetached hands
 * the pid to a shared Reaper, whose detached thread for that child waits for it and then lowers
 * the count that WaitForStartedChildren blocks on. RunForOutput instead reads the child's standard
 * output through a pipe until end of file, then waits for the child itself. Both go through Spawn,
 * which does not search PATH, so a bare name has to be resolved with FindInPath first.
 */
#include "platform/ChildProcess.h"

#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

// The search path execvp uses when PATH is not set.
const char kDefaultPath[] = "/bin:/usr/bin";

// The regular file test is needed because X_OK also succeeds on a folder that may be entered.
bool IsExecutableFile(const std::string& path) {
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

// The children StartDetached started that have not been reaped yet. It is never destroyed,
// because a reaping thread may still run while the program exits.
class Reaper {
public:
    void Watch(pid_t pid) {
        {
            std::lock_guard lock(mutex_);
            // Counted before the thread exists, so a WaitAll called right after Watch cannot see
            // zero while the child still runs.
            ++running_;
        }
        std::thread([this, pid] { Reap(pid); }).detach();
    }

    void WaitAll() {
        std::unique_lock lock(mutex_);
        ended_.wait(lock, [this] { return running_ == 0; });
    }

private:
    void Reap(pid_t pid) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        std::lock_guard lock(mutex_);
        --running_;
        ended_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable ended_;
    int running_ = 0;
};

Reaper& Children() {
    static Reaper* reaper = new Reaper;
    return *reaper;
}

// Starts argv in `folder` (unchanged when empty), its standard output on `outputFd` when that
// is not negative. Answers 0 or the error number.
int Spawn(const std::vector<std::string>& argv, const std::string& folder, int outputFd,
          pid_t& pid) {
    if (argv.empty())
        return EINVAL;
    std::vector<char*> pointers;
    for (const std::string& argument : argv)
        pointers.push_back(const_cast<char*>(argument.c_str()));
    pointers.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    int error = posix_spawn_file_actions_init(&actions);
    if (error != 0)
        return error;
    if (!folder.empty())
        error = posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    // The duplicate on standard output does not inherit close-on-exec, so it survives the exec
    // while the pipe's own descriptors close.
    if (error == 0 && outputFd >= 0)
        error = posix_spawn_file_actions_adddup2(&actions, outputFd, STDOUT_FILENO);
    if (error == 0)
        error = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

bool ExitedWithZero(pid_t pid) {
    int status = 0;
    pid_t answer;
    while ((answer = ::waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
    }
    return answer == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

std::string FindInPath(const std::string& name) {
    if (name.empty())
        return {};
    if (name.find('/') != std::string::npos)
        return IsExecutableFile(name) ? name : std::string();
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : kDefaultPath;
    size_t start = 0;
    // The bound includes the size so that an empty last entry counts: for "/bin:" start reaches 5,
    // and the empty folder gives "./" plus the name.
    while (start <= folders.size()) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        std::string folder = folders.substr(start, end - start);
        std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + name;
        if (IsExecutableFile(candidate))
            return candidate;
        start = end + 1;
    }
    return {};
}

bool StartDetached(const std::vector<std::string>& argv, const std::string& folder) {
    pid_t pid = 0;
    if (Spawn(argv, folder, -1, pid) != 0)
        return false;
    Children().Watch(pid);
    return true;
}

void WaitForStartedChildren() {
    Children().WaitAll();
}

bool RunForOutput(const std::vector<std::string>& argv, std::string& output) {
    output.clear();
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return false;
    pid_t pid = 0;
    int failure = Spawn(argv, {}, ends[1], pid);
    ::close(ends[1]);
    if (failure != 0) {
        ::close(ends[0]);
        return false;
    }
    char buffer[4096];
    ssize_t got;
    // A read answers 0 only once no write end is open, so the parent's own copy had to be closed
    // first.
    while ((got = ::read(ends[0], buffer, sizeof buffer)) != 0) {
        if (got > 0)
            output.append(buffer, static_cast<size_t>(got));
        else if (errno != EINTR)
            break;
    }
    ::close(ends[0]);
    // The wait comes after the pipe is drained, since a child blocked on a full pipe would never
    // exit.
    return ExitedWithZero(pid);
}
