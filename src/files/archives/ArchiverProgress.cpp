#include "files/archives/ArchiverProgress.h"

#include "platform/Ports.h"

bool ArchiverProgressStep() {
    return Pump().PumpOne() == PumpEvent::Escape;
}
