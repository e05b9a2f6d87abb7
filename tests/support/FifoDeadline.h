// A deadline for a test that opens a FIFO through the code under test.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// Once a deadline has passed, keeps releasing every open() blocked on a FIFO (a writer comes
// and goes), so that a reader that waits for a writer fails the test instead of hanging it.
class FifoDeadline {
public:
    explicit FifoDeadline(std::string fifo);
    ~FifoDeadline();
    FifoDeadline(const FifoDeadline&) = delete;
    FifoDeadline& operator=(const FifoDeadline&) = delete;
    // True when the deadline passed before the reader was done.
    bool Finish();

private:
    std::string fifo_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    bool expired_ = false;
    std::thread thread_;
};
