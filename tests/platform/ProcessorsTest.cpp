// The default thread count follows the processors the process may run on, not the machine's.
#include "platform/Processors.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(Processors, TheDefaultIsOneThreadPerUsableProcessorUpToTheCap) {
    struct Case {
        int usable;
        int threads;
    };
    for (Case c : {Case{1, 1}, Case{2, 2}, Case{9, 9}, Case{16, 16}, Case{17, 16}, Case{256, 16},
                   Case{0, 1}})
        EXPECT_EQ(DefaultThreadCount(c.usable), c.threads) << c.usable;
}

// A child bound to one processor sees one; the exit status carries what it saw.
TEST(Processors, ACountOfTheAffinityMaskNotOfTheMachine) {
    cpu_set_t mine;
    CPU_ZERO(&mine);
    ASSERT_EQ(sched_getaffinity(0, sizeof mine, &mine), 0);
    EXPECT_EQ(UsableProcessors(), CPU_COUNT(&mine));
    int first = 0;
    while (!CPU_ISSET(first, &mine))
        ++first;

    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(first, &one);
        if (sched_setaffinity(0, sizeof one, &one) != 0)
            _exit(100);
        _exit(UsableProcessors());
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

} // namespace
