/*
 * Registers the object itself as four ports; boxes and pumped events are then served from the
 * front of their queues, with a fallback once these are empty.
 */
#include "support/FakePorts.h"

FakePorts::FakePorts()
    : scope_(FrontEndPorts{.panes = this, .box = this, .pump = this, .screen = this}) {}

FakePorts::~FakePorts() = default;

int FakePorts::Show(const char* text, int type) {
    boxes.push_back({text, type});
    if (answers.empty())
        return defaultAnswer;
    int answer = answers.front();
    answers.pop_front();
    return answer;
}

PumpEvent FakePorts::PumpOne() {
    ++pumpCalls;
    if (events.empty())
        return PumpEvent::None;
    PumpEvent event = events.front();
    events.pop_front();
    // The event is already off the queue, so onOther may add or clear events.
    if (event == PumpEvent::Other && onOther)
        onOther();
    return event;
}
