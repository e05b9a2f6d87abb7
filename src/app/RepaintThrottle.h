// Paints of a running dive are spread out in time: painting after every added row costs
// milliseconds a row, and scrolling without painting shows nothing until the dive ends.
#pragma once

#include "app/CoarseClock.h"

#include <chrono>

class CRepaintThrottle {
public:
    static constexpr std::chrono::milliseconds kInterval{100};

    // Outside a dive every change paints at once; in a dive the first change paints at once
    // (the first hit shows without delay) and then one change per interval.
    bool Due(bool diving) {
        if (!diving) {
            painted_ = false;
            return true;
        }
        std::chrono::nanoseconds now = CoarseNow();
        if (painted_ && now - last_ < kInterval)
            return false;
        painted_ = true;
        last_ = now;
        return true;
    }

private:
    // Due() is asked at every row and counter a dive adds; the coarse clock is fine enough
    // for the interval.
    bool painted_ = false;
    std::chrono::nanoseconds last_{};
};
