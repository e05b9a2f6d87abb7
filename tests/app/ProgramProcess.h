// The desktop program started as its own process on the test's display, its standard error
// kept in a file; every wait ends at a deadline that fails the test.
#pragma once

#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

class ProgramProcess {
public:
    // `environment` holds NAME=value entries added to the test's own.
    explicit ProgramProcess(const std::string& errorFile,
                            const std::vector<std::string>& environment);
    ~ProgramProcess();
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    // Returns once the window manager shows a window of the program; false at the deadline.
    bool WaitForWindow();
    void Signal(int number);
    // The exit status as waitpid gives it, or -1 when the program did not end by the deadline
    // (it is killed then).
    int WaitForExit();

private:
    pid_t pid_ = -1;
    int exitPipe_ = -1; // at end of file once the program and everything it started ended
};
