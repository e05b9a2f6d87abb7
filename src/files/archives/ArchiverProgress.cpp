/*
 * Passes a stop on twice: as the answer and through the shared bDiving.
 */
#include "files/archives/ArchiverProgress.h"

#include "platform/DiveFlag.h"
#include "platform/Ports.h"

bool ArchiverProgressStep() {
    if (Pump().PumpOne() != PumpEvent::Escape)
        return false;
    bDiving = false;
    return true;
}
