/*
 * Collects output in a fixed 64 KiB buffer and hands it to the descriptor when it fills, when a
 * line ends in line-buffered mode, or on Flush. The first write error sticks in error_, after
 * which later output is dropped.
 */
#include "cli/Output.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {
constexpr std::size_t kBufferSize = 64 * 1024;
}

COutput::COutput(int fd, bool lineBuffered)
    : fd_(fd), lineBuffered_(lineBuffered), buffer_(kBufferSize) {}

void COutput::Write(const char* bytes, std::size_t length) {
    if (error_ != 0)
        return;
    if (used_ + length > buffer_.size()) {
        Flush();
        // A piece larger than the whole buffer goes out directly, after the Flush above so that
        // the order of bytes is kept.
        if (length > buffer_.size()) {
            WriteOut(bytes, length);
            return;
        }
    }
    std::memcpy(buffer_.data() + used_, bytes, length);
    used_ += length;
}

void COutput::Put(char byte) {
    if (used_ == buffer_.size())
        Flush();
    if (error_ == 0)
        buffer_[used_++] = byte;
}

void COutput::EndLine() {
    Put('\n');
    if (lineBuffered_)
        Flush();
}

bool COutput::Flush() {
    if (used_ > 0 && error_ == 0)
        WriteOut(buffer_.data(), used_);
    // Emptied even after a failure, so Put always finds room.
    used_ = 0;
    return error_ == 0;
}

// Once a write failed nothing more is written: the dive is told to stop and the reason is
// reported once.
void COutput::WriteOut(const char* bytes, std::size_t length) {
    while (length > 0 && error_ == 0) {
        ssize_t written = ::write(fd_, bytes, length);
        if (written < 0) {
            // An interrupted write is tried again with the same bytes; other errors end the loop
            // through error_.
            if (errno != EINTR)
                error_ = errno;
            continue;
        }
        bytes += written;
        length -= static_cast<std::size_t>(written);
    }
}
