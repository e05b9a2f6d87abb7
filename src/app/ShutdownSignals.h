// SIGTERM (logout, shutdown), SIGHUP and SIGINT ask the program to end as closing its window
// does. The signals reach the event loop through GLib's signal sources (a wakeup the handler
// writes, nothing else done in the handler), so the request is carried out by the loop, also
// while a dive or a modal dialog runs its own.
#pragma once

#include <functional>

class CShutdownSignals {
public:
    // `request` runs in the event loop at each of the signals, while the object lives.
    explicit CShutdownSignals(std::function<void()> request);
    ~CShutdownSignals();
    CShutdownSignals(const CShutdownSignals&) = delete;
    CShutdownSignals& operator=(const CShutdownSignals&) = delete;

private:
    static int OnSignal(void* self);

    std::function<void()> request_;
    unsigned sources_[3] = {};
};
