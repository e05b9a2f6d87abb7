#include "search/CheckCancel.h"

#include "platform/DiveFlag.h"
#include "platform/Ports.h"

bool CheckCancel() {
    if (!bDiving)
        return true;
    switch (Pump().PumpOne()) {
    case PumpEvent::Escape:
        bDiving = false;
        return true;
    case PumpEvent::Close: // a window closing in the middle of a dive would pull the list away
        return false;
    case PumpEvent::None:
    case PumpEvent::Other:
        break;
    }
    // A dispatched message may have been the stop command.
    return !bDiving;
}
