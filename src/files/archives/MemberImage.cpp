/*
 * Keeps an extracted member in an anonymous memory file and owns its descriptor, with -1 standing
 * for no image. An image goes through Create, then Write as often as needed, then Commit, which
 * moves the descriptor's offset back to the start. Further readers either open a descriptor of
 * their own or read at explicit offsets, so they do not disturb that offset.
 */
#include "files/archives/MemberImage.h"

#include "files/archives/ArchiveBytes.h"
#include "platform/ErrorText.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

CMemberImage::CMemberImage(CMemberImage&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

CMemberImage& CMemberImage::operator=(CMemberImage&& other) noexcept {
    if (this != &other) {
        Close();
        // The source is left at -1, so its destructor does not close the descriptor that now
        // belongs here.
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

bool CMemberImage::Create(Reason& error) {
    Close();
    fd_ = memfd_create("zolvane-member", MFD_CLOEXEC);
    if (fd_ < 0) {
        error = Reason().Add(SystemErrorText(errno));
        return false;
    }
    return true;
}

bool CMemberImage::Write(const char* data, std::size_t size, Reason& error) {
    return WriteAllBytes(fd_, data, size, error);
}

bool CMemberImage::Commit(Reason& error) {
    if (lseek(fd_, 0, SEEK_SET) != 0) {
        error = Reason().Add(SystemErrorText(errno));
        return false;
    }
    return true;
}

void CMemberImage::Close() {
    if (fd_ >= 0)
        close(fd_);
    fd_ = -1;
}

int ReopenImage(int imageFd) {
    char path[48];
    // Opening through /proc/self/fd gives a new open file description with its own offset, where
    // dup would share the old one.
    std::snprintf(path, sizeof path, "/proc/self/fd/%d", imageFd);
    return open(path, O_RDONLY | O_CLOEXEC);
}

bool ReadImageAt(int imageFd, long long offset, char* buffer, std::size_t size, std::size_t& got,
                 Reason& error) {
    for (;;) {
        ssize_t n = pread(imageFd, buffer, size, offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = Reason().Add(SystemErrorText(errno));
            return false;
        }
        // A short read is passed on as it is; 0 means the end of the image, where CopyImage stops
        // and commits.
        got = static_cast<std::size_t>(n);
        return true;
    }
}
