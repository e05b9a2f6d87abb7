// The GUI tests' waits for what the display, the window manager or another process does in
// its own time. They share one deadline far beyond any of these, so that what never comes
// fails the test, saying what it waited for, instead of hanging until ctest's timeout.
#pragma once

#include <chrono>
#include <functional>

class WaitDeadline {
public:
    WaitDeadline();
    bool Passed() const;
    // Fails and ends the test, naming what it waited for, once the deadline has passed.
    void Check(const char* what) const;

private:
    std::chrono::steady_clock::time_point end_;
};

// Handles events until `done` answers true; false when the deadline came first.
[[nodiscard]] bool DispatchUntilOrDeadline(const std::function<bool()>& done);
// Handles events until `done` answers true; at the deadline the test fails and ends.
void DispatchUntil(const char* what, const std::function<bool()>& done);
