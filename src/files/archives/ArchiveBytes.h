// Reading an archive's own header bytes: positioned reads that leave the file offset (and so
// libarchive's reading of the same descriptor) alone, and little-endian fields.
#pragma once

#include <cstddef>
#include <cstdint>

class Reason;

// Reads exactly `size` bytes at `offset`; false on an error or a short file.
bool ReadBytesAt(int fd, int64_t offset, void* buffer, std::size_t size);
// Writes all `size` bytes; false with the system's reason in `error`.
bool WriteAllBytes(int fd, const char* data, std::size_t size, Reason& error);

inline uint16_t Le16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
inline uint32_t Le32(const unsigned char* p) {
    return static_cast<uint32_t>(Le16(p)) | (static_cast<uint32_t>(Le16(p + 2)) << 16);
}
inline uint64_t Le64(const unsigned char* p) {
    return static_cast<uint64_t>(Le32(p)) | (static_cast<uint64_t>(Le32(p + 4)) << 32);
}
