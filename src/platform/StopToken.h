// The stop request of one running dive: the front end asks for it (Esc, the stop command,
// Ctrl+C, a failed output) and every loop of the dive, on any thread, looks at it.
#pragma once

#include <atomic>

class CStopToken {
public:
    void Request() { stop_.store(true, std::memory_order_relaxed); }
    bool Requested() const { return stop_.load(std::memory_order_relaxed); }
    // A new dive starts unstopped.
    void Reset() { stop_.store(false, std::memory_order_relaxed); }

private:
    std::atomic<bool> stop_{false};
};
