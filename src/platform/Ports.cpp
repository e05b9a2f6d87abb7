#include "platform/Ports.h"

#include <utility>

namespace {

class SilentPanes : public IStatusPanes {
public:
    void SetPaneText(const char*, int) override {}
};

class FirstButtonBox : public IMessageBox {
public:
    int Show(const char*, int type) override {
        switch (type & BoxType::ButtonsMask) {
        case BoxType::AbortRetryIgnore:
            return BoxAnswer::Abort;
        case BoxType::YesNoCancel:
        case BoxType::YesNo:
            return BoxAnswer::Yes;
        case BoxType::RetryCancel:
            return BoxAnswer::Retry;
        default:
            return BoxAnswer::Ok;
        }
    }
    void Beep() override {}
};

class EmptyQueue : public IMessagePump {
public:
    PumpEvent PumpOne() override { return PumpEvent::None; }
};

class FixedPitch : public ITextMeasure {
public:
    int TextWidth(const char*, int length) override { return 8 * length; }
};

class FixedScreen : public IScreen {
public:
    int ScreenWidth() override { return 1024; }
    int ScreenHeight() override { return 768; }
};

SilentPanes defaultPanes;
FirstButtonBox defaultBox;
EmptyQueue defaultPump;
FixedPitch defaultMeasure;
FixedScreen defaultScreen;
UiServices installed;

template <class T> T& OrDefault(T* service, T& fallback) { return service ? *service : fallback; }

} // namespace

UiServices InstallUiServices(const UiServices& services) { return std::exchange(installed, services); }

IStatusPanes& Panes() { return OrDefault(installed.panes, static_cast<IStatusPanes&>(defaultPanes)); }
IMessageBox& MessageBoxPort() { return OrDefault(installed.box, static_cast<IMessageBox&>(defaultBox)); }
IMessagePump& Pump() { return OrDefault(installed.pump, static_cast<IMessagePump&>(defaultPump)); }
ITextMeasure& TextMeasure() { return OrDefault(installed.measure, static_cast<ITextMeasure&>(defaultMeasure)); }
IScreen& Screen() { return OrDefault(installed.screen, static_cast<IScreen&>(defaultScreen)); }
