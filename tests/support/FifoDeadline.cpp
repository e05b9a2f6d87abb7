/*
 * Runs a thread that waits 20 seconds for Finish(), then opens the FIFO for writing every 50 ms
 * until Finish() is called, to release blocked readers.
 */
#include "support/FifoDeadline.h"

#include <chrono>
#include <fcntl.h>
#include <unistd.h>

FifoDeadline::FifoDeadline(std::string fifo)
    : fifo_(std::move(fifo)), thread_([this] {
          std::unique_lock<std::mutex> lock(mutex_);
          std::chrono::milliseconds deadline = std::chrono::seconds(20);
          while (!done_.wait_for(lock, deadline, [this] { return finished_; })) {
              expired_ = true;
              // O_NONBLOCK makes this fail at once when no reader is there, instead of blocking
              // with the mutex held.
              int fd = open(fifo_.c_str(), O_WRONLY | O_NONBLOCK);
              if (fd >= 0)
                  close(fd);
              deadline = std::chrono::milliseconds(50);
          }
      }) {}

FifoDeadline::~FifoDeadline() {
    if (thread_.joinable())
        Finish();
}

bool FifoDeadline::Finish() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        finished_ = true;
    }
    done_.notify_all();
    thread_.join();
    return expired_;
}
