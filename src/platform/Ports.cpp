/*
 * Keeps the set of front end services and hands them out through accessors such as Panes() and
 * Screen(). An accessor takes the pointer from `installed` and, when it is null, answers the
 * matching object in `defaults`, so callers need no null check. InstallFrontEnd exchanges the
 * whole set, while ScopedPorts lays chosen services over it and later puts the old set back. The
 * search log has one more layer: a ScopedThreadLog on the calling thread is asked before the
 * installed set.
 */
#include "platform/Ports.h"

#include <string>
#include <utility>

namespace {

class SilentPanes : public IStatusPanes {
public:
    void SetPaneText(const char*, int) override {}
};

class FirstButtonBox : public IMessageBox {
public:
    // The icon bits are masked off first: YesNo with IconQuestion is 0x24, and 0x24 & 0x0F leaves
    // 0x04, so the answer is Yes. Ok and OkCancel both take the default branch.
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

class NoKeysDown : public IKeyState {
public:
    bool IsDown(Key) override { return false; }
};

class NoWindow : public IDiveWindow {
public:
    void RestoreFromIcon() override {}
    void ActivateMainWindow() override {}
    void UpdateResultList() override {}
    std::string DocumentPath() override { return {}; }
};

class DroppedLines : public ISearchLogSink {
public:
    void LogLine(const char*) override {}
    void LogProblem(const char*, const Reason&) override {}
};

class NoPrograms : public IProgramStart {
public:
    std::string AssociatedProgram(const char*) override { return {}; }
    std::string FindExecutable(const char*) override { return {}; }
    std::string TextFileProgram() override { return {}; }
    bool OpenAssociated(const char*, const char*) override { return false; }
    bool Start(const std::vector<std::string>&, const char*) override { return false; }
};

class NoCursor : public IBusyCursor {
public:
    void SetBusy(bool) override {}
};

struct Defaults {
    SilentPanes panes;
    FirstButtonBox box;
    EmptyQueue pump;
    FixedPitch measure;
    FixedScreen screen;
    NoKeysDown keys;
    NoWindow window;
    DroppedLines log;
    NoPrograms programs;
    NoCursor busy;
};

Defaults defaults;
// Holds plain pointers, so a service must outlive its time in this set. All threads share the set,
// unlike the log override further down.
FrontEndPorts installed;

template <class T> T& OrDefault(T* service, T& fallback) {
    return service ? *service : fallback;
}

// A null replacement leaves the member as it is, so a scope cannot bring a headless default back
// over an installed service.
template <class T> void Override(T*& member, T* replacement) {
    if (replacement)
        member = replacement;
}

} // namespace

// Null members count here: they take out a service installed earlier, and its default serves
// again. Installing the answered set undoes the call.
FrontEndPorts InstallFrontEnd(const FrontEndPorts& ports) {
    return std::exchange(installed, ports);
}

const FrontEndPorts& InstalledFrontEnd() {
    return installed;
}

ScopedPorts::ScopedPorts(const FrontEndPorts& overrides) : previous_(installed) {
    Override(installed.panes, overrides.panes);
    Override(installed.box, overrides.box);
    Override(installed.pump, overrides.pump);
    Override(installed.measure, overrides.measure);
    Override(installed.screen, overrides.screen);
    Override(installed.keys, overrides.keys);
    Override(installed.window, overrides.window);
    Override(installed.log, overrides.log);
    Override(installed.programs, overrides.programs);
    Override(installed.busy, overrides.busy);
}

// Restores the whole set, not just the overridden members. Nested scopes must therefore end in
// reverse order, and an InstallFrontEnd made inside the scope is undone as well.
ScopedPorts::~ScopedPorts() {
    installed = previous_;
}

IStatusPanes& Panes() {
    return OrDefault<IStatusPanes>(installed.panes, defaults.panes);
}
IMessageBox& MessageBoxPort() {
    return OrDefault<IMessageBox>(installed.box, defaults.box);
}
IMessagePump& Pump() {
    return OrDefault<IMessagePump>(installed.pump, defaults.pump);
}
ITextMeasure& TextMeasure() {
    return OrDefault<ITextMeasure>(installed.measure, defaults.measure);
}
IScreen& Screen() {
    return OrDefault<IScreen>(installed.screen, defaults.screen);
}
IKeyState& KeyState() {
    return OrDefault<IKeyState>(installed.keys, defaults.keys);
}
IDiveWindow& DiveWindow() {
    return OrDefault<IDiveWindow>(installed.window, defaults.window);
}
IProgramStart& ProgramStart() {
    return OrDefault<IProgramStart>(installed.programs, defaults.programs);
}
IBusyCursor& BusyCursor() {
    return OrDefault<IBusyCursor>(installed.busy, defaults.busy);
}

namespace {

// The sink of ScopedThreadLog on this thread; threadLogSet false when there is none.
thread_local bool threadLogSet = false;
thread_local ISearchLogSink* threadLog = nullptr;

// The flag is kept apart from the pointer because null has a meaning of its own: with the flag set
// it drops the lines, with the flag clear the installed log is used.
ISearchLogSink* ThreadLogSink() {
    if (!threadLogSet)
        return &OrDefault<ISearchLogSink>(installed.log, defaults.log);
    return threadLog;
}

} // namespace

void LogToSearchLog(const char* text) {
    if (ISearchLogSink* sink = ThreadLogSink())
        sink->LogLine(text);
}

void LogProblemToSearchLog(const char* path, const Reason& reason) {
    if (ISearchLogSink* sink = ThreadLogSink())
        sink->LogProblem(path, reason);
}

// Flag and sink are saved together, so the end of an inner scope brings back either the outer sink
// or the installed log. The scope must end on the thread that began it.
ScopedThreadLog::ScopedThreadLog(ISearchLogSink* sink)
    : previousSet_(std::exchange(threadLogSet, true)), previous_(std::exchange(threadLog, sink)) {}

ScopedThreadLog::~ScopedThreadLog() {
    threadLogSet = previousSet_;
    threadLog = previous_;
}
