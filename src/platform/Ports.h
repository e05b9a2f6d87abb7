// The ports between the engine and a user interface. The engine calls these services; a front
// end (the desktop program, the command line, or a test) fills one FrontEndPorts and installs
// it with InstallFrontEnd. A port left null is served by its headless default. Every text
// crossing a port is CP932 bytes, zero-terminated.
#pragma once

#include "platform/Reason.h"

#include <string>
#include <vector>

// Message box type bits: buttons in the low nibble, icon in the next one.
namespace BoxType {
enum : int {
    Ok = 0x00,
    OkCancel = 0x01,
    AbortRetryIgnore = 0x02,
    YesNoCancel = 0x03,
    YesNo = 0x04,
    RetryCancel = 0x05,
    ButtonsMask = 0x0F,
    IconNone = 0x00,
    IconStop = 0x10,
    IconQuestion = 0x20,
    IconExclamation = 0x30,
    IconInformation = 0x40,
    IconMask = 0xF0,
};
}

// The button a message box answers.
namespace BoxAnswer {
enum : int { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };
}

// Status bar: pane 0 prompts and status texts, panes 1 to 4 the counters, pane 5 the keyword.
class IStatusPanes {
public:
    virtual ~IStatusPanes() = default;
    virtual void SetPaneText(const char* text, int pane) = 0;
};

class IMessageBox {
public:
    virtual ~IMessageBox() = default;
    // Shows the text with the buttons and icon of type (BoxType bits); answers a BoxAnswer.
    virtual int Show(const char* text, int type) = 0;
    // The same for a text said by `reason` (`text` is the reason as the string table says
    // it): a front end in another language says the reason's ids in that language.
    virtual int ShowReason(const Reason&, const char* text, int type) { return Show(text, type); }
    // The information sound played before a message.
    virtual void Beep() = 0;
};

// What one step of the message pump found in the queue.
enum class PumpEvent {
    None,   // the queue was empty
    Escape, // an Esc key press (taken off the queue, not dispatched)
    Close,  // a close request (taken off the queue and dropped)
    Other,  // anything else, already dispatched by the pump
};

class IMessagePump {
public:
    virtual ~IMessagePump() = default;
    // Takes at most one queued message; dispatches it unless it is Esc or a close request.
    virtual PumpEvent PumpOne() = 0;
};

// Pixel width of a text in the result list's font; used for the row tab stops.
class ITextMeasure {
public:
    virtual ~ITextMeasure() = default;
    virtual int TextWidth(const char* text, int length) = 0;
};

class IScreen {
public:
    virtual ~IScreen() = default;
    virtual int ScreenWidth() = 0;
    virtual int ScreenHeight() = 0;
};

// The keyboard's state at this moment, as opposed to the key presses waiting in the queue.
// Long operations outside a dive poll it for Esc without dispatching messages, and the result
// list reads Shift and Control when a row is activated.
enum class Key { Escape, Shift, Control };

class IKeyState {
public:
    virtual ~IKeyState() = default;
    virtual bool IsDown(Key key) = 0;
};

// What a dive asks of the main window: the parts of starting and ending a dive that only a
// window can do.
class IDiveWindow {
public:
    virtual ~IDiveWindow() = default;
    // Brings the main window back when it is minimised.
    virtual void RestoreFromIcon() = 0;
    // Makes the main window the active window when it is not.
    virtual void ActivateMainWindow() = 0;
    // Paints whatever of the result list waits to be painted, now.
    virtual void UpdateResultList() = 0;
    // The path of the document (the open tag file); empty for an untitled document.
    virtual std::string DocumentPath() = 0;
};

// Lines for the search log from code that sits below the dive (walker, archives). The dive
// installs its log while it runs.
class ISearchLogSink {
public:
    virtual ~ISearchLogSink() = default;
    virtual void LogLine(const char* text) = 0; // without line break
    // Something not searched: `path` and why. Its line is "PATH (REASON)" (ProblemLine).
    virtual void LogProblem(const char* path, const Reason& reason) = 0;
};

// Starting programs for the results. A command is always an argument vector, never a shell
// line, and a file is always one argument of its own. Every text is CP932: program paths,
// programs and arguments.
class IProgramStart {
public:
    virtual ~IProgramStart() = default;
    // The program the desktop associates with the file's type (its path, or its name when it
    // is found by name); empty when the type has none.
    virtual std::string AssociatedProgram(const char* file) = 0;
    // The executable a program name stands for (a name with a folder is taken as it is);
    // empty when there is none.
    virtual std::string FindExecutable(const char* program) = 0;
    // The program registered for text files, as "program ^.ext" or the program alone; empty
    // when none is registered.
    virtual std::string TextFileProgram() = 0;
    // Opens the file with its associated application, started in `folder`; false when the
    // type has none or it could not be started.
    virtual bool OpenAssociated(const char* file, const char* folder) = 0;
    // Starts argv[0] (a program path or name) with the arguments that follow, in `folder`;
    // false when it could not be started. The program is not waited for.
    virtual bool Start(const std::vector<std::string>& argv, const char* folder) = 0;
};

// The wait cursor shown while a long operation outside a dive runs (extracting a member,
// sorting the results).
class IBusyCursor {
public:
    virtual ~IBusyCursor() = default;
    virtual void SetBusy(bool busy) = 0;
};

// The services of one front end. Null members are served by the headless defaults: panes
// discard text, boxes answer the first button, the pump finds nothing, texts measure 8 pixels
// per byte, the screen is 1024 x 768, no key is down, there is no window and no document,
// log lines are dropped, no program is found or started, the cursor stays as it is.
struct FrontEndPorts {
    IStatusPanes* panes = nullptr;
    IMessageBox* box = nullptr;
    IMessagePump* pump = nullptr;
    ITextMeasure* measure = nullptr;
    IScreen* screen = nullptr;
    IKeyState* keys = nullptr;
    IDiveWindow* window = nullptr;
    ISearchLogSink* log = nullptr;
    IProgramStart* programs = nullptr;
    IBusyCursor* busy = nullptr;
};

// Installs the front end's services; answers the ones that were installed before.
FrontEndPorts InstallFrontEnd(const FrontEndPorts& ports);
const FrontEndPorts& InstalledFrontEnd();

// Replaces the non-null members of `overrides` in the installed set for the life of the
// scope (a dive's search log, a test's fakes); the set before comes back at its end.
class ScopedPorts {
public:
    explicit ScopedPorts(const FrontEndPorts& overrides);
    ~ScopedPorts();
    ScopedPorts(const ScopedPorts&) = delete;
    ScopedPorts& operator=(const ScopedPorts&) = delete;

private:
    FrontEndPorts previous_;
};

IStatusPanes& Panes();
IMessageBox& MessageBoxPort();
IMessagePump& Pump();
ITextMeasure& TextMeasure();
IScreen& Screen();
IKeyState& KeyState();
IDiveWindow& DiveWindow();
IProgramStart& ProgramStart();
IBusyCursor& BusyCursor();

// The wait cursor for the length of a scope.
class BusyScope {
public:
    BusyScope() { BusyCursor().SetBusy(true); }
    ~BusyScope() { BusyCursor().SetBusy(false); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};
void LogToSearchLog(const char* text);
void LogProblemToSearchLog(const char* path, const Reason& reason);

// Lines logged on this thread go to `sink` (null: nowhere) for the life of the scope, whatever
// the installed ports say. A thread that walks ahead of a dive drops the lines that the dive's
// own walk logs in their place.
class ScopedThreadLog {
public:
    explicit ScopedThreadLog(ISearchLogSink* sink);
    ~ScopedThreadLog();
    ScopedThreadLog(const ScopedThreadLog&) = delete;
    ScopedThreadLog& operator=(const ScopedThreadLog&) = delete;

private:
    bool previousSet_;
    ISearchLogSink* previous_;
};
