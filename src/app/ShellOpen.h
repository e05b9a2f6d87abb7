// Open requests from the desktop to a program that already runs. A start through the desktop
// entry (`zolvane --shell-open FILE`) hands its tag file to the running program, which opens
// it in its window; a plain command-line start stays a program of its own. The running
// program is found through a lock and a local socket in the settings folder, which only its
// user can reach.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <wx/defs.h>
#include <wx/ipc.h>
#include <wx/snglinst.h>

// The switch the desktop entry starts the program with.
constexpr const char* kShellOpenSwitch = "--shell-open";

// What the running program answers to an open request.
enum class ShellOpenAnswer { Opened, Refused, NoProgram };

class CShellOpen {
public:
    // `open` opens a tag file (a disk path) in the window; false refuses it (during a dive).
    explicit CShellOpen(std::function<bool(const std::string& path)> open);
    ~CShellOpen();
    CShellOpen(const CShellOpen&) = delete;
    CShellOpen& operator=(const CShellOpen&) = delete;

    // Hands `path` to the program that runs on the same settings folder.
    static ShellOpenAnswer HandToRunningProgram(const std::string& path);
    // Takes the requests of later starts, unless another program takes them already.
    bool Listen();
    // How many of the requests taken so far were refused.
    int Refused() const { return refused_; }

private:
    std::function<bool(const std::string& path)> open_;
    int refused_ = 0;
    std::unique_ptr<wxSingleInstanceChecker> lock_;
    std::unique_ptr<wxServer> server_;
};
