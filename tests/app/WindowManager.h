// A window manager (openbox) on the test's display, for the tests of placement, minimising
// and maximising, which only a window manager carries out.
#pragma once

#include "support/TempDir.h"

#include <sys/types.h>

class WindowManager {
public:
    // Returns once the window manager has started up.
    WindowManager();
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

private:
    TempDir folder_;
    pid_t pid_ = -1;
};
