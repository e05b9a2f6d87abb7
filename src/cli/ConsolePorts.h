// The user-interface ports of the command-line dive. Status texts become one progress line
// on stderr (only when stderr is a terminal); message boxes are printed to stderr and
// answered at once as a user who wants the dive to go on would; the message pump reports
// Esc once Ctrl+C was pressed, and Ctrl+C asks the dive's stop token at once. Programs are found
// and started as on the desktop. Nothing here ever waits for input.
#pragma once

#include "platform/Ports.h"
#include "platform/PosixProgramStart.h"

#include <chrono>

class CStopToken;
#include <string>

class CConsolePorts : public IStatusPanes, public IMessageBox, public IMessagePump {
public:
    // Installs the ports and the Ctrl+C handler; both are taken back by the destructor.
    CConsolePorts();
    ~CConsolePorts() override;
    CConsolePorts(const CConsolePorts&) = delete;
    CConsolePorts& operator=(const CConsolePorts&) = delete;

    void SetPaneText(const char* text, int pane) override;
    int Show(const char* text, int type) override;
    int ShowReason(const Reason& reason, const char* text, int type) override;
    // The reason (or a text of no string-table id, CP932) as a box shows it: one stderr
    // line after the program's name (and subject), in the language of the messages.
    void Print(const Reason& reason);
    void Print(const char* text);
    void Beep() override {}
    PumpEvent PumpOne() override;

    // What the engine's messages are about until it is cleared (UTF-8, e.g. the keyword
    // while it is compiled): printed between the program name and the message.
    void SetSubject(const std::string& subject) { subject_ = subject; }
    // Ctrl+C asks for `stop` from now on, whatever thread the dive waits on.
    void StopOnInterrupt(CStopToken& stop);
    // Ctrl+C was pressed.
    bool Interrupted() const;
    // Removes the progress line, so that what follows starts on a clean line.
    void ClearProgress();
    // Hit lines printed on the same terminal show the progress themselves; a progress line
    // between them would break them.
    void HideProgress() { progress_ = false; }

    // The answer a box of this type gets.
    static int AnswerFor(int type);

private:
    void DrawProgress();

    static constexpr int kPanes = 6;
    std::string panes_[kPanes];
    bool progress_ = false;  // stderr is a terminal
    bool lineShown_ = false; // a progress line stands on the terminal
    bool interruptSeen_ = false;
    std::string subject_;
    std::chrono::steady_clock::time_point lastDraw_{};
    PosixProgramStart programs_;
    FrontEndPorts previous_;
};
