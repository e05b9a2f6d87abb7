// Paints of a running dive are spread out in time: painting after every added row costs
// milliseconds a row, and scrolling without painting shows nothing until the dive ends.
#pragma once

#include <chrono>
#include <time.h>

class CRepaintThrottle {
public:
    static constexpr std::chrono::milliseconds kInterval{50};

    // True at the first call and then once the interval has passed since the last true.
    bool Due() {
        std::chrono::nanoseconds now = CoarseNow();
        if (painted_ && now - last_ < kInterval)
            return false;
        painted_ = true;
        last_ = now;
        return true;
    }

private:
    // Due() is asked at every row and counter a dive adds. The coarse clock (a few
    // milliseconds fine, plenty for the interval) is read from memory, where the precise one
    // may cost a system call on a virtual machine.
    static std::chrono::nanoseconds CoarseNow() {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
        return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    }

    bool painted_ = false;
    std::chrono::nanoseconds last_{};
};
