// Recording fakes of the user-interface ports, installed for the lifetime of the object.
#pragma once

#include "platform/Ports.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

struct ShownBox {
    std::string text; // CP932
    int type;
};

class FakePorts : public IStatusPanes, public IMessageBox, public IMessagePump, public IScreen {
public:
    FakePorts();
    ~FakePorts() override;
    FakePorts(const FakePorts&) = delete;
    FakePorts& operator=(const FakePorts&) = delete;

    // Status panes: the last text of each pane.
    std::map<int, std::string> panes;
    void SetPaneText(const char* text, int pane) override { panes[pane] = text; }

    // Message boxes: every box shown, answered from `answers` (then `defaultAnswer`).
    std::vector<ShownBox> boxes;
    std::deque<int> answers;
    int defaultAnswer = BoxAnswer::Ok;
    int beeps = 0;
    int Show(const char* text, int type) override;
    void Beep() override { ++beeps; }

    // Message pump: events handed out one per call; `onOther` runs for each Other event
    // as the dispatched message would (for example a stop command asking the dive to stop).
    std::deque<PumpEvent> events;
    int pumpCalls = 0;
    std::function<void()> onOther;
    PumpEvent PumpOne() override;

    int ScreenWidth() override { return 1024; }
    int ScreenHeight() override { return 768; }

private:
    ScopedPorts scope_;
};
