/*
 * A thread-local pointer decides whether a step pumps a message or adds to a counter; scopes nest,
 * since each puts back the pointer it replaced.
 */
#include "files/archives/ArchiverProgress.h"

#include "platform/Ports.h"

#include <utility>

namespace {

thread_local int* countedSteps = nullptr;

} // namespace

bool ArchiverProgressStep() {
    if (countedSteps) {
        ++*countedSteps;
        return false;
    }
    return Pump().PumpOne() == PumpEvent::Escape;
}

CCountedProgress::CCountedProgress() : previous_(std::exchange(countedSteps, &steps_)) {}

CCountedProgress::~CCountedProgress() {
    countedSteps = previous_;
}
