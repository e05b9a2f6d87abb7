#include "files/archives/LzhHeader.h"

#include "files/archives/ArchiveBytes.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

constexpr int kMethodOffset = 2; // "-lh5-" and the like
constexpr int kAttributeOffset = 19;
constexpr int kLevelOffset = 20;
constexpr int kBaseSize = 26; // enough for the fixed part of every level
constexpr unsigned char kAttributeHeader = 0x40;
constexpr uint32_t kMaxExtendedSize = 1 << 20;

// The bytes from the start of a member header on, read with one call: a whole header
// usually fits, and what lies beyond is read from the file.
class HeaderBytes {
public:
    HeaderBytes(int fd, int64_t start) : fd_(fd), start_(start) {
        ssize_t n;
        do
            n = pread(fd, window_, sizeof window_, static_cast<off_t>(start));
        while (n < 0 && errno == EINTR);
        held_ = n > 0 ? n : 0;
    }

    bool Read(int64_t offset, void* out, std::size_t size) const {
        if (offset >= start_ && offset - start_ + static_cast<int64_t>(size) <= held_) {
            std::memcpy(out, window_ + (offset - start_), size);
            return true;
        }
        return ReadBytesAt(fd_, offset, out, size);
    }

private:
    int fd_;
    int64_t start_;
    int64_t held_ = 0;
    unsigned char window_[1024];
};

bool IsMemberHeader(const unsigned char* base) {
    return base[kMethodOffset] == '-' && base[kMethodOffset + 1] == 'l' &&
           base[kMethodOffset + 4] == '-' && base[kLevelOffset] <= 3;
}

// Walks the chain of extended headers starting at `offset`, the first one `size` bytes long;
// each begins with its type and ends with the size of the next (`sizeBytes` wide), 0 ending
// the chain.
bool FindAttributeHeader(const HeaderBytes& bytes, int64_t offset, uint32_t size, int sizeBytes,
                         uint8_t& attribute) {
    while (size != 0) {
        if (size < static_cast<uint32_t>(1 + sizeBytes) || size > kMaxExtendedSize)
            return false;
        unsigned char head[2];
        if (!bytes.Read(offset, head, 2))
            return false;
        if (head[0] == kAttributeHeader && size >= static_cast<uint32_t>(2 + sizeBytes)) {
            attribute = head[1];
            return true;
        }
        unsigned char next[4];
        if (!bytes.Read(offset + size - sizeBytes, next, static_cast<std::size_t>(sizeBytes)))
            return false;
        offset += size;
        size = sizeBytes == 2 ? Le16(next) : Le32(next);
    }
    return false;
}

} // namespace

bool ReadLzhAttribute(int fd, int64_t offset, uint8_t& attribute) {
    unsigned char base[kBaseSize + 6] = {};
    if (offset < 0)
        return false;
    HeaderBytes bytes(fd, offset);
    if (!bytes.Read(offset, base, kBaseSize) || !IsMemberHeader(base))
        return false;
    attribute = base[kAttributeOffset];
    switch (base[kLevelOffset]) {
    case 1: {
        // The base header (its size byte and checksum included) ends with the size of the
        // first extended header.
        int64_t baseEnd = offset + base[0] + 2;
        unsigned char first[2];
        if (bytes.Read(baseEnd - 2, first, 2))
            FindAttributeHeader(bytes, baseEnd, Le16(first), 2, attribute);
        break;
    }
    case 2:
        FindAttributeHeader(bytes, offset + kBaseSize, Le16(base + 24), 2, attribute);
        break;
    case 3:
        if (bytes.Read(offset + kBaseSize, base + kBaseSize, 6))
            FindAttributeHeader(bytes, offset + 32, Le32(base + 28), 4, attribute);
        break;
    default:
        break;
    }
    return true;
}
