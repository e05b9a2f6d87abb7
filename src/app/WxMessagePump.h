// The one-message step of a running dive on wx. wx cannot look at the queue without
// dispatching, so the step dispatches at most one pending event and learns from two flags
// what it was: the main frame notes an Esc key (its char hook swallows Esc during a dive)
// and a close request (its close handler vetoes it during a dive). Events posted with
// CallAfter are not delivered inside this loop.
#pragma once

#include "platform/Ports.h"

class CWxMessagePump : public IMessagePump {
public:
    PumpEvent PumpOne() override;

    void NoteEscape() { escape_ = true; }
    void NoteClose() { close_ = true; }
    // Forgets what was noted, so an Esc meant for an ended dive cannot stop the next one.
    void Reset() { escape_ = close_ = false; }

private:
    PumpEvent TakeNoted();

    bool escape_ = false;
    bool close_ = false;
};
