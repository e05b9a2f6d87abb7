#include "files/LzhHeader.h"

#include "files/ArchiveBytes.h"

#include <vector>

namespace {

constexpr int kMethodOffset = 2; // "-lh5-" and the like
constexpr int kAttributeOffset = 19;
constexpr int kLevelOffset = 20;
constexpr int kBaseSize = 26; // enough for the fixed part of every level
constexpr unsigned char kAttributeHeader = 0x40;
constexpr uint32_t kMaxExtendedSize = 1 << 20;

bool IsMemberHeader(const unsigned char* base)
{
    return base[kMethodOffset] == '-' && base[kMethodOffset + 1] == 'l' && base[kMethodOffset + 4] == '-' &&
           base[kLevelOffset] <= 3;
}

// Walks the chain of extended headers starting at `offset`, the first one `size` bytes long;
// each ends with the size of the next (`sizeBytes` wide), 0 ending the chain.
bool FindAttributeHeader(int fd, int64_t offset, uint32_t size, int sizeBytes, uint8_t& attribute)
{
    std::vector<unsigned char> header;
    while (size != 0) {
        if (size < static_cast<uint32_t>(1 + sizeBytes) || size > kMaxExtendedSize)
            return false;
        header.resize(size);
        if (!ReadBytesAt(fd, offset, header.data(), size))
            return false;
        if (header[0] == kAttributeHeader && size >= static_cast<uint32_t>(2 + sizeBytes)) {
            attribute = header[1];
            return true;
        }
        const unsigned char* next = header.data() + size - sizeBytes;
        offset += size;
        size = sizeBytes == 2 ? Le16(next) : Le32(next);
    }
    return false;
}

} // namespace

bool ReadLzhAttribute(int fd, int64_t offset, uint8_t& attribute)
{
    unsigned char base[kBaseSize + 6] = {};
    if (offset < 0 || !ReadBytesAt(fd, offset, base, kBaseSize) || !IsMemberHeader(base))
        return false;
    attribute = base[kAttributeOffset];
    switch (base[kLevelOffset]) {
    case 1: {
        // The base header (its size byte and checksum included) ends with the size of the
        // first extended header.
        int64_t baseEnd = offset + base[0] + 2;
        unsigned char first[2];
        if (ReadBytesAt(fd, baseEnd - 2, first, 2))
            FindAttributeHeader(fd, baseEnd, Le16(first), 2, attribute);
        break;
    }
    case 2:
        FindAttributeHeader(fd, offset + kBaseSize, Le16(base + 24), 2, attribute);
        break;
    case 3:
        if (ReadBytesAt(fd, offset + kBaseSize, base + kBaseSize, 6))
            FindAttributeHeader(fd, offset + 32, Le32(base + 28), 4, attribute);
        break;
    default:
        break;
    }
    return true;
}
