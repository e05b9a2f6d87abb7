// The one-message step of a running dive on wx. wx cannot look at the queue without
// dispatching, so the step dispatches at most one pending event and learns from two flags
// what it was: the main frame notes an Esc key (its char hook swallows Esc during a dive)
// and a close request (its close handler vetoes it during a dive). Events posted with
// CallAfter are not delivered inside this loop.
//
// Asking GTK whether anything waits polls every event source and reads the X connection,
// about ten microseconds, and a dive steps the pump at every hit. So the queue is asked at
// most once in kQueueStride steps and once in kQueueInterval (the clock is read at those
// steps only), and again at the step after one that dispatched (events come in bursts); the
// noted flags are read at every step. A key press then waits a few milliseconds, and a test
// that injects input steps the pump until the input is seen.
#pragma once

#include "platform/Ports.h"

#include <chrono>

class CWxMessagePump : public IMessagePump {
public:
    PumpEvent PumpOne() override;

    void NoteEscape() { escape_ = true; }
    void NoteClose() { close_ = true; }
    // Forgets what was noted, so an Esc meant for an ended dive cannot stop the next one.
    void Reset() { escape_ = close_ = false; }

    static constexpr int kQueueStride = 64;
    static constexpr std::chrono::milliseconds kQueueInterval{2};

private:
    PumpEvent TakeNoted();
    bool QueueDue();

    bool escape_ = false;
    bool close_ = false;
    int stepsUnasked_ = 0;
    std::chrono::nanoseconds lastAsked_{};
    bool askNow_ = true; // the first step asks
};
