/*
 * Fills the buffer with repeated reads, since one pread may return fewer bytes than asked for.
 */
#include "files/archives/ArchiveBytes.h"

#include <cerrno>
#include <unistd.h>

bool ReadBytesAt(int fd, int64_t offset, void* buffer, std::size_t size) {
    char* at = static_cast<char*>(buffer);
    while (size > 0) {
        ssize_t n = pread(fd, at, size, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR)
            continue;
        // Zero means the file ended early; bytes read so far stay in the buffer.
        if (n <= 0)
            return false;
        at += n;
        offset += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}
