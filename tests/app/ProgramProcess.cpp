/*
 * Runs the desktop program as a child process and watches it from outside, through X properties
 * and a pipe. The child inherits the pipe's write end and the parent keeps the read end, so end of
 * file there tells that the program has ended. Its window is found by matching the process id that
 * windows publish against the child's. Both waits poll against a fixed end time, so wake-ups do
 * not prolong them.
 */
#include "ProgramProcess.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr auto kDeadline = std::chrono::seconds(60);

int MillisecondsLeft(std::chrono::steady_clock::time_point end) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        end - std::chrono::steady_clock::now());
    // Never negative, because poll takes a negative timeout as waiting without end.
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

std::vector<Window> ClientWindows(Display* display) {
    Atom clientList = XInternAtom(display, "_NET_CLIENT_LIST", False);
    Atom type;
    int format;
    unsigned long count = 0, after;
    unsigned char* data = nullptr;
    std::vector<Window> windows;
    if (XGetWindowProperty(display, DefaultRootWindow(display), clientList, 0, 1024, False,
                           XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
        data) {
        // Xlib hands over 32-bit property items as an array of longs, which is the size of Window,
        // whatever the width of long.
        auto* ids = reinterpret_cast<Window*>(data);
        windows.assign(ids, ids + count);
        XFree(data);
    }
    return windows;
}

long PidOf(Display* display, Window window) {
    Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type;
    int format;
    unsigned long count = 0, after;
    unsigned char* data = nullptr;
    // Stays -1 for a window without the property, which matches no running child.
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data) {
        if (count == 1)
            pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
        XFree(data);
    }
    return pid;
}

} // namespace

ProgramProcess::ProgramProcess(const std::string& errorFile,
                               const std::vector<std::string>& environment) {
    int ends[2];
    // Both ends close on exec; the child's copy made by dup2 as descriptor 100 does not carry that
    // flag and so survives into the program.
    if (pipe2(ends, O_CLOEXEC) != 0)
        std::abort();
    pid_ = fork();
    if (pid_ == 0) {
        for (const std::string& entry : environment)
            putenv(const_cast<char*>(entry.c_str()));
        int error = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(error, STDERR_FILENO);
        // The write end stays open in the program: the read end sees its end.
        dup2(ends[1], 100);
        execl(ZOLVANE_GUI_EXE, ZOLVANE_GUI_EXE, static_cast<char*>(nullptr));
        // Reached only when execl fails; _exit leaves out the exit handlers copied from the test
        // process.
        _exit(127);
    }
    // With this copy left open, the read end would never reach end of file.
    close(ends[1]);
    exitPipe_ = ends[0];
}

ProgramProcess::~ProgramProcess() {
    if (pid_ > 0 && WaitForExit() == -1)
        waitpid(pid_, nullptr, 0);
    close(exitPipe_);
}

bool ProgramProcess::WaitForWindow() {
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    // Asked for before the first look at the list, so that a window added between the look and the
    // poll still wakes the loop.
    XSelectInput(display, DefaultRootWindow(display), PropertyChangeMask);
    auto end = std::chrono::steady_clock::now() + kDeadline;
    bool shown = false;
    while (!shown) {
        for (Window window : ClientWindows(display)) {
            if (PidOf(display, window) != pid_)
                continue;
            XSelectInput(display, window, StructureNotifyMask);
            XWindowAttributes attributes;
            shown |= XGetWindowAttributes(display, window, &attributes) &&
                     attributes.map_state == IsViewable;
        }
        if (shown)
            break;
        XFlush(display);
        pollfd wait{ConnectionNumber(display), POLLIN, 0};
        // Events Xlib has already read no longer make the socket readable, so its own queue is
        // checked before polling.
        if (XPending(display) == 0 && poll(&wait, 1, MillisecondsLeft(end)) <= 0)
            break;
        // The events serve only as a wake-up; the next round reads the whole state again.
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
        }
    }
    XCloseDisplay(display);
    return shown;
}

void ProgramProcess::Signal(int number) {
    kill(pid_, number);
}

int ProgramProcess::WaitForExit() {
    if (pid_ <= 0)
        return -1;
    pollfd ended{exitPipe_, POLLIN, 0};
    auto end = std::chrono::steady_clock::now() + kDeadline;
    int ready;
    // A signal interrupts poll without ending the wait; the time left is worked out anew.
    while ((ready = poll(&ended, 1, MillisecondsLeft(end))) < 0 && errno == EINTR) {
    }
    // At the deadline the program is killed, so that the waitpid below can return.
    if (ready <= 0)
        kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    // This is the raw status: an exit code of 127 comes back as 127 * 256 = 32512, to be read with
    // WIFEXITED and WEXITSTATUS.
    return ready > 0 ? status : -1;
}
