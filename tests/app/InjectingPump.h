// A message pump for tests of a running dive: passes every step on to the window's pump and
// keeps its answers. At step `atStep` it first does what `act` says, in the middle of the
// dive; for real input (which the X server delivers in its own time) it then steps until the
// input is seen. `onStep` runs at every step, to watch the dive as it goes.
#pragma once

#include "EventWait.h"
#include "platform/Ports.h"

#include <functional>
#include <utility>
#include <vector>

class InjectingPump : public IMessagePump {
public:
    enum Wait { untilInputSeen, noWait };
    InjectingPump(IMessagePump& inner, std::function<void()> act, int atStep = 1,
                  Wait wait = untilInputSeen)
        : inner_(inner), act_(std::move(act)), atStep_(atStep), wait_(wait) {}
    PumpEvent PumpOne() override {
        if (onStep)
            onStep();
        PumpEvent answer = inner_.PumpOne();
        if (act_ && ++steps_ >= atStep_) {
            std::exchange(act_, nullptr)();
            WaitDeadline deadline;
            while (wait_ == untilInputSeen && (answer = inner_.PumpOne()) == PumpEvent::None)
                deadline.Check("the input");
        }
        return answers.emplace_back(answer);
    }
    std::vector<PumpEvent> answers;
    std::function<void()> onStep;

private:
    IMessagePump& inner_;
    std::function<void()> act_;
    int atStep_;
    Wait wait_;
    int steps_ = 0;
};
