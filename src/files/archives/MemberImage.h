// A member of an archive read into memory: an anonymous memory file (memfd) that exists in
// no folder, so that a dive reads what it searches without writing a copy anywhere, and two
// dives at once never share one. The image is read like a file through its descriptor: the
// document reader and the printer of hit lines read it as they read any file, and a nested
// archive is listed and read from it.
#pragma once

#include "platform/Reason.h"

#include <cstddef>

class CMemberImage {
public:
    CMemberImage() = default;
    ~CMemberImage() { Close(); }
    CMemberImage(const CMemberImage&) = delete;
    CMemberImage& operator=(const CMemberImage&) = delete;
    CMemberImage(CMemberImage&& other) noexcept;
    CMemberImage& operator=(CMemberImage&& other) noexcept;

    // Each answers false with the reason in `error`; the writer of an extraction.
    bool Create(Reason& error);
    bool Write(const char* data, std::size_t size, Reason& error);
    // The image is whole: its descriptor reads it from the start.
    bool Commit(Reason& error);

    bool Exists() const { return fd_ >= 0; }
    int Descriptor() const { return fd_; }
    void Close();

private:
    int fd_ = -1;
};

// A descriptor of its own on the image open on `imageFd`, for reading it at its own offset
// (a duplicate would share the offset); -1 with errno when it cannot be had.
int ReopenImage(int imageFd);
// Writes the whole image into `writer` (a CWorkFileWriter), which is then committed; false
// with the reason in `error`.
template <class Writer> bool CopyImage(int imageFd, Writer& writer, Reason& error);
bool ReadImageAt(int imageFd, long long offset, char* buffer, std::size_t size, std::size_t& got,
                 Reason& error);

template <class Writer> bool CopyImage(int imageFd, Writer& writer, Reason& error) {
    char block[64 * 1024];
    for (long long offset = 0;;) {
        std::size_t got = 0;
        if (!ReadImageAt(imageFd, offset, block, sizeof block, got, error))
            return false;
        if (got == 0)
            return writer.Commit(error);
        if (!writer.Write(block, got, error))
            return false;
        offset += static_cast<long long>(got);
    }
}
