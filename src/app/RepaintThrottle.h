// Paints of a running dive are spread out in time: painting after every added row costs
// milliseconds a row, and scrolling without painting shows nothing until the dive ends.
#pragma once

#include <chrono>

class CRepaintThrottle {
public:
    static constexpr std::chrono::milliseconds kInterval{50};

    // True at the first call and then once the interval has passed since the last true.
    bool Due() {
        auto now = std::chrono::steady_clock::now();
        if (painted_ && now - last_ < kInterval)
            return false;
        painted_ = true;
        last_ = now;
        return true;
    }

private:
    bool painted_ = false;
    std::chrono::steady_clock::time_point last_{};
};
