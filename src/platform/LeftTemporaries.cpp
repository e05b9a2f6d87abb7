#include "platform/LeftTemporaries.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr time_t kOldAge = 60 * 60;

// The writer's pid in `rest` (what follows the stem), 0 for a name without one, -1 when the
// name is no temporary of the stem at all.
long WriterOf(const char* rest) {
    const char* digits = rest;
    while (*digits >= '0' && *digits <= '9')
        ++digits;
    if (digits != rest && *digits == '-' && digits - rest <= 10)
        return std::strtol(rest, nullptr, 10);
    return *rest != '\0' && std::strchr(rest, '-') == nullptr ? 0 : -1;
}

bool WriterIsGone(long pid) {
    return pid > 0 && pid != getpid() && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

} // namespace

std::string OwnTemporaryPrefix(const char* stem) {
    return stem + std::to_string(getpid()) + "-";
}

void RemoveLeftTemporaries(int folderFd, const char* stem) {
    int listed = dup(folderFd);
    DIR* dir = listed >= 0 ? fdopendir(listed) : nullptr;
    if (!dir) {
        if (listed >= 0)
            close(listed);
        return; // nothing can be cleaned; the save itself goes on and reports its own trouble
    }
    std::vector<std::string> left;
    std::size_t stemLength = std::strlen(stem);
    time_t now = std::time(nullptr);
    while (const dirent* entry = readdir(dir)) {
        if (std::strncmp(entry->d_name, stem, stemLength) != 0)
            continue;
        long pid = WriterOf(entry->d_name + stemLength);
        struct stat st;
        if (pid < 0 || fstatat(folderFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(st.st_mode) || st.st_uid != geteuid())
            continue;
        if (pid == 0 ? now - st.st_mtime > kOldAge : WriterIsGone(pid))
            left.emplace_back(entry->d_name);
    }
    closedir(dir);
    for (const std::string& name : left)
        unlinkat(folderFd, name.c_str(), 0);
}
