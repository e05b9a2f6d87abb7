#include "WindowManager.h"

#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// openbox runs its start-up command once it manages the screen; the command writes into a
// pipe that this constructor waits on.
WindowManager::WindowManager() {
    std::string ready = folder_.str() + "/ready";
    if (mkfifo(ready.c_str(), 0600) != 0)
        ADD_FAILURE() << "mkfifo " << ready;
    std::string startup = "sh -c 'echo ready > " + ready + "'";
    pid_ = fork();
    if (pid_ == 0) {
        execlp("openbox", "openbox", "--sm-disable", "--startup", startup.c_str(),
               static_cast<char*>(nullptr));
        _exit(127);
    }
    int fd = open(ready.c_str(), O_RDONLY);
    char byte;
    EXPECT_EQ(read(fd, &byte, 1), 1) << "openbox did not start";
    close(fd);
}

WindowManager::~WindowManager() {
    if (pid_ <= 0)
        return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}
