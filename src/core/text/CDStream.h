// The serialization stream of every Serialize(ar): stores or loads raw bytes and
// little-endian integers over an open file or a byte vector in memory. Loading never
// trusts a length it reads: a count larger than what the stream still holds fails cleanly.
#pragma once

#include "core/text/CDString.h"
#include "platform/CDException.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

class CDStreamException : public CDException {
public:
    enum Cause : int {
        endOfFile = 1,   // the stream ended before the value
        badFormat = 2,   // a value the format does not allow (e.g. a length beyond the stream)
        writeFailed = 3, // the file refused bytes (disk full, I/O error)
        readFailed = 4,  // the file could not be read
    };
    explicit CDStreamException(int cause) : m_cause(cause) {}
    const char* what() const noexcept override;

    int m_cause;
};

class CDStream {
public:
    enum Mode : int { store = 0, load = 1 };

    // Over an open file, from its current position; the file stays the caller's (Flush
    // before closing it). When the file is a regular file its size bounds what loading
    // may ask for.
    CDStream(std::FILE* file, Mode mode);
    // Over memory: storing appends to `bytes`, loading reads it from the start.
    CDStream(std::vector<unsigned char>& bytes, Mode mode);
    CDStream(const CDStream&) = delete;
    CDStream& operator=(const CDStream&) = delete;

    bool IsStoring() const { return mode == store; }
    bool IsLoading() const { return mode == load; }

    void Write(const void* data, std::size_t count);
    // Reads exactly `count` bytes or throws (endOfFile).
    void Read(void* data, std::size_t count);
    // Bytes left to load, or -1 when the stream cannot tell.
    int64_t Remaining() const;
    // Throws badFormat when the stream knows it holds fewer than `count` more bytes; call it
    // before allocating for a length read from the stream.
    void RequireAvailable(uint64_t count) const;
    // Pushes stored bytes to the file; throws writeFailed when they did not get there.
    void Flush();

    CDStream& operator<<(uint8_t value);
    CDStream& operator<<(uint16_t value);
    CDStream& operator<<(uint32_t value);
    CDStream& operator<<(uint64_t value);
    CDStream& operator<<(int32_t value);
    CDStream& operator<<(int64_t value);
    CDStream& operator>>(uint8_t& value);
    CDStream& operator>>(uint16_t& value);
    CDStream& operator>>(uint32_t& value);
    CDStream& operator>>(uint64_t& value);
    CDStream& operator>>(int32_t& value);
    CDStream& operator>>(int64_t& value);

private:
    void StoreLittleEndian(uint64_t value, int bytes);
    uint64_t LoadLittleEndian(int bytes);

    Mode mode;
    std::FILE* file = nullptr;
    std::vector<unsigned char>* memory = nullptr;
    std::size_t memoryPos = 0; // next byte to load from memory
    int64_t fileSize = -1;     // size of a regular file, else -1
    int64_t filePos = 0;       // position in the file
};

// The counted string form: a length prefix (one byte below 255; 0xFF and a 16-bit length
// up to 0xFFFD; else 0xFF, 0xFFFF and a 32-bit length), then the bytes without terminator.
CDStream& operator<<(CDStream& ar, const CDString& text);
CDStream& operator>>(CDStream& ar, CDString& text);
