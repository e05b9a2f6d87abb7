// The stop request of one running dive: the front end asks for it (Esc, the stop command,
// Ctrl+C, a failed output) and every loop of the dive, on any thread, looks at it.
#pragma once

#include <atomic>

class CStopToken {
public:
    CStopToken() = default;
    // A token of the dive's helpers: requested on its own, and whenever `parent` is, so that
    // a helper thread reading between blocks sees the dive's stop at once.
    explicit CStopToken(const CStopToken* parent) : parent_(parent) {}
    CStopToken(const CStopToken&) = delete;
    CStopToken& operator=(const CStopToken&) = delete;

    // Safe in a signal handler: the flag is a lock-free atomic.
    void Request() { stop_.store(true, std::memory_order_relaxed); }
    bool Requested() const {
        return stop_.load(std::memory_order_relaxed) || (parent_ && parent_->Requested());
    }
    // A new dive starts unstopped.
    void Reset() { stop_.store(false, std::memory_order_relaxed); }

private:
    std::atomic<bool> stop_{false};
    const CStopToken* parent_ = nullptr;
};
