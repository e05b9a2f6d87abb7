/*
 * Turns partial reads and writes into whole ones: both loops move on by what a call handled and
 * repeat a call that a signal interrupted.
 */
#include "files/archives/ArchiveBytes.h"

#include "platform/ErrorText.h"

#include <cerrno>
#include <unistd.h>

bool ReadBytesAt(int fd, int64_t offset, void* buffer, std::size_t size) {
    char* at = static_cast<char*>(buffer);
    while (size > 0) {
        ssize_t n = pread(fd, at, size, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR)
            continue;
        // Zero is the end of the file with bytes still wanted, a failure like an error; the buffer
        // may then be partly filled.
        if (n <= 0)
            return false;
        at += n;
        offset += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool WriteAllBytes(int fd, const char* data, std::size_t size, Reason& error) {
    while (size > 0) {
        ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = Reason().Add(SystemErrorText(errno));
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}
