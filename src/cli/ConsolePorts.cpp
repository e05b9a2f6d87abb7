#include "cli/ConsolePorts.h"

#include "cli/CliMessages.h"
#include "cli/TerminalText.h"
#include "platform/StopToken.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t interrupted = 0; // not yet reported by the pump
volatile std::sig_atomic_t pressed = 0;     // since the ports were installed
struct sigaction previousAction;
// The running dive's stop request, asked for straight from the handler: a dive whose own
// thread waits for a worker looks at the token, not at the pump.
std::atomic<CStopToken*> interruptStop{nullptr};
static_assert(std::atomic<CStopToken*>::is_always_lock_free &&
              std::atomic<bool>::is_always_lock_free);

// A second Ctrl+C ends the program the ordinary way, in case the dive is stuck somewhere
// it does not look at the pump.
void OnInterrupt(int) {
    interrupted = 1;
    pressed = 1;
    if (CStopToken* stop = interruptStop.load(std::memory_order_relaxed))
        stop->Request();
}

void InstallInterruptHandler() {
    struct sigaction action = {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, &previousAction);
}

// Redrawing the progress line for every document would cost more than the dive.
constexpr std::chrono::milliseconds kDrawInterval(100);

int TerminalColumns() {
    winsize size = {};
    if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    return 80;
}

// Columns a character takes on a terminal: East Asian wide forms take two. Half-width
// katakana and everything below U+1100 take one.
int CharColumns(char32_t code) {
    if (code < 0x1100 || (code >= 0xFF61 && code <= 0xFF9F))
        return 1;
    return 2;
}

// The longest head of a UTF-8 text that fits `columns`, so that the line never wraps and
// the carriage return takes the cursor back to its start.
std::string FitToColumns(const std::string& text, int columns) {
    int used = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = lead < 0x80   ? lead
                        : lead < 0xE0 ? lead & 0x1F
                        : lead < 0xF0 ? lead & 0x0F
                                      : lead & 0x07;
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            code = code << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        used += CharColumns(code);
        if (used > columns)
            break;
        i += length;
    }
    return text.substr(0, std::min(i, text.size()));
}

} // namespace

CConsolePorts::CConsolePorts() : progress_(::isatty(STDERR_FILENO) == 1) {
    FrontEndPorts ports;
    ports.panes = this;
    ports.box = this;
    ports.pump = this;
    ports.programs = &programs_;
    previous_ = InstallFrontEnd(ports);
    interrupted = 0;
    pressed = 0;
    InstallInterruptHandler();
}

CConsolePorts::~CConsolePorts() {
    interruptStop.store(nullptr);
    ClearProgress();
    sigaction(SIGINT, &previousAction, nullptr);
    InstallFrontEnd(previous_);
}

// A null text empties the counter panes, as the main frame's status bar does.
void CConsolePorts::SetPaneText(const char* text, int pane) {
    if (!text) {
        for (int i = 1; i < kPanes; ++i)
            panes_[i].clear();
    } else if (pane >= 0 && pane < kPanes) {
        panes_[pane] = text;
    }
    DrawProgress();
}

int CConsolePorts::Show(const char* text, int type) {
    Print(text);
    return AnswerFor(type);
}

int CConsolePorts::ShowReason(const Reason& reason, const char*, int type) {
    Print(reason);
    return AnswerFor(type);
}

void CConsolePorts::Print(const Reason& reason) {
    ClearProgress();
    std::fputs("zolvane-dive: ", stderr);
    if (!subject_.empty())
        std::fprintf(stderr, "%s: ", subject_.c_str());
    std::fprintf(stderr, "%s\n", CliReasonText(reason).c_str());
    std::fflush(stderr);
}

void CConsolePorts::Print(const char* text) {
    Print(Reason().Add(text));
}

// Ignore lets a dive pass a file it cannot open; Retry would ask forever.
int CConsolePorts::AnswerFor(int type) {
    switch (type & BoxType::ButtonsMask) {
    case BoxType::AbortRetryIgnore:
        return BoxAnswer::Ignore;
    case BoxType::YesNo:
    case BoxType::YesNoCancel:
        return BoxAnswer::Yes;
    case BoxType::RetryCancel:
        return BoxAnswer::Cancel;
    default:
        return BoxAnswer::Ok;
    }
}

void CConsolePorts::StopOnInterrupt(CStopToken& stop) {
    interruptStop.store(&stop);
}

bool CConsolePorts::Interrupted() const {
    return interruptSeen_ || pressed;
}

PumpEvent CConsolePorts::PumpOne() {
    if (!interrupted)
        return PumpEvent::None;
    interrupted = 0;
    interruptSeen_ = true;
    return PumpEvent::Escape;
}

void CConsolePorts::ClearProgress() {
    if (!lineShown_)
        return;
    std::fputs("\r\x1b[K", stderr);
    std::fflush(stderr);
    lineShown_ = false;
}

// Pane 0, then the counters as the status bar orders them: paths, files, lines, scanned.
void CConsolePorts::DrawProgress() {
    if (!progress_)
        return;
    auto now = std::chrono::steady_clock::now();
    if (lineShown_ && now - lastDraw_ < kDrawInterval)
        return;
    lastDraw_ = now;
    std::string line = ToTerminal(panes_[0].c_str());
    std::string counters;
    for (int pane = 1; pane <= 4; ++pane)
        counters += " " + panes_[pane];
    std::string text = FitToColumns("[" + counters.substr(1) + "] " + line, TerminalColumns() - 1);
    std::fputc('\r', stderr);
    std::fputs(text.c_str(), stderr);
    std::fputs("\x1b[K", stderr);
    std::fflush(stderr);
    lineShown_ = true;
}
