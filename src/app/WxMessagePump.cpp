/*
 * Advances the event queue by at most one dispatch per call. PumpOne reports a noted flag first,
 * lets QueueDue decide whether asking the queue is worthwhile, and reads the flags again after a
 * dispatch, because the handler just run may have set one.
 */
#include "app/WxMessagePump.h"

#include "app/CoarseClock.h"

#include <utility>
#include <wx/evtloop.h>

// Each flag is cleared as it is reported. With both set, Escape goes first and the close request
// waits for the next call.
PumpEvent CWxMessagePump::TakeNoted() {
    if (std::exchange(escape_, false))
        return PumpEvent::Escape;
    if (std::exchange(close_, false))
        return PumpEvent::Close;
    return PumpEvent::None;
}

bool CWxMessagePump::QueueDue() {
    if (!askNow_ && ++stepsUnasked_ < kQueueStride)
        return false;
    // Restarts the count even if the interval check below says no, so the clock is read again only
    // 64 steps later.
    stepsUnasked_ = 0;
    std::chrono::nanoseconds now = CoarseNow();
    if (!askNow_ && now - lastAsked_ < kQueueInterval)
        return false;
    askNow_ = false;
    lastAsked_ = now;
    return true;
}

PumpEvent CWxMessagePump::PumpOne() {
    PumpEvent noted = TakeNoted();
    if (noted != PumpEvent::None)
        return noted;
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (!loop || !QueueDue() || !loop->Pending())
        return PumpEvent::None;
    loop->Dispatch();
    askNow_ = true; // the next step asks again
    noted = TakeNoted();
    return noted != PumpEvent::None ? noted : PumpEvent::Other;
}
