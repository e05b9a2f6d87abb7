#include "search/CheckCancel.h"

#include "platform/Ports.h"
#include "platform/StopToken.h"

bool CheckCancel(CStopToken& stop) {
    if (stop.Requested())
        return true;
    switch (Pump().PumpOne()) {
    case PumpEvent::Escape:
        stop.Request();
        return true;
    case PumpEvent::Close: // a window closing in the middle of a dive would pull the list away
        return false;
    case PumpEvent::None:
    case PumpEvent::Other:
        break;
    }
    // A dispatched message may have been the stop command.
    return stop.Requested();
}
