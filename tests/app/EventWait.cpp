#include "EventWait.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <wx/evtloop.h>

namespace {

constexpr std::chrono::seconds kDeadline(60);
// How long one step waits for an event before `done` is asked again: what a test waits for
// need not come as an event of this process (a child's exit).
constexpr unsigned long kStepMs = 50;

[[noreturn]] void GiveUp(const char* what) {
    ADD_FAILURE() << "gave up waiting for " << what << " after " << kDeadline.count() << " s";
    std::fflush(nullptr);
    std::abort(); // the test cannot go on from here, and a later wait would only add its own
}

} // namespace

WaitDeadline::WaitDeadline() : end_(std::chrono::steady_clock::now() + kDeadline) {}

bool WaitDeadline::Passed() const {
    return std::chrono::steady_clock::now() > end_;
}

void WaitDeadline::Check(const char* what) const {
    if (Passed())
        GiveUp(what);
}

bool DispatchUntilOrDeadline(const std::function<bool()>& done) {
    WaitDeadline deadline;
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    while (!done()) {
        if (deadline.Passed())
            return false;
        loop->DispatchTimeout(kStepMs);
    }
    return true;
}

void DispatchUntil(const char* what, const std::function<bool()>& done) {
    if (!DispatchUntilOrDeadline(done))
        GiveUp(what);
}
