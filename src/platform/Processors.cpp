#include "platform/Processors.h"

#include <algorithm>
#include <sched.h>
#include <thread>

int UsableProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    // A mask wider than cpu_set_t (over 1,024 processors): the machine's count serves.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

int DefaultThreadCount(int usableProcessors) {
    return std::clamp(usableProcessors, 1, kMaxDefaultThreads);
}
