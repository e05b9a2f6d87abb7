// The monotonic clock at a few milliseconds' resolution, read from memory: the precise clock
// may cost a system call on a virtual machine, and the dive's pump and repaint throttle ask
// the time at every hit.
#pragma once

#include <chrono>
#include <time.h>

inline std::chrono::nanoseconds CoarseNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}
