#include "platform/ProcessStamp.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

std::string BootId() {
    std::ifstream in("/proc/sys/kernel/random/boot_id");
    std::string id;
    std::getline(in, id);
    return id;
}

// The start time of a process in clock ticks after boot (field 22 of /proc/PID/stat); empty
// when the process does not exist.
std::string StartTimeOf(long pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line))
        return std::string();
    // The command name in parentheses may hold spaces; the fields after it do not.
    std::size_t close = line.rfind(')');
    if (close == std::string::npos)
        return std::string();
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    for (int number = 3; number <= 22 && fields >> field; ++number)
        if (number == 22)
            return field;
    return std::string();
}

// The boot id, the pid and the start time, split at the last two '-' (the boot id has its
// own).
bool SplitStamp(const std::string& stamp, std::string& boot, long& pid, std::string& started) {
    std::size_t second = stamp.rfind('-');
    if (second == std::string::npos || second == 0)
        return false;
    std::size_t first = stamp.rfind('-', second - 1);
    if (first == std::string::npos)
        return false;
    boot = stamp.substr(0, first);
    std::string digits = stamp.substr(first + 1, second - first - 1);
    started = stamp.substr(second + 1);
    char* end = nullptr;
    pid = std::strtol(digits.c_str(), &end, 10);
    return !digits.empty() && *end == '\0' && pid > 0 && !started.empty();
}

} // namespace

const std::string& OwnStamp() {
    static const std::string stamp =
        BootId() + "-" + std::to_string(getpid()) + "-" + StartTimeOf(getpid());
    return stamp;
}

bool StampedProcessRuns(const std::string& stamp) {
    std::string boot, started;
    long pid;
    return SplitStamp(stamp, boot, pid, started) && boot == BootId() && StartTimeOf(pid) == started;
}

long PidOfStamp(const std::string& stamp) {
    std::string boot, started;
    long pid;
    return SplitStamp(stamp, boot, pid, started) ? pid : -1;
}
