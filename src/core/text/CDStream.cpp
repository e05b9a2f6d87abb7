/*
 * Turns integers and strings into a flat byte sequence and back, over a FILE or a byte vector.
 * Integers pass through StoreLittleEndian and LoadLittleEndian, which end in Write and Read, where
 * memory and file part ways. Loading tracks its position, so Remaining can tell what is left and
 * RequireAvailable can refuse an oversized length before memory is spent on it. Values carry no
 * type marks, so they must be loaded in the order and widths in which they were stored.
 */
#include "core/text/CDStream.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <utility>

namespace {

// Loading a string of unknown bound reads it in pieces, so a forged length costs no more
// memory than the bytes that really arrive.
constexpr std::size_t unboundedReadPiece = 64 * 1024;

// Answers -1 for a pipe, a device or a failed fstat; Remaining then reports that it cannot tell.
int64_t RegularFileSize(std::FILE* file) {
    struct stat info;
    if (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode))
        return -1;
    return static_cast<int64_t>(info.st_size);
}

} // namespace

const char* CDStreamException::what() const noexcept {
    switch (m_cause) {
    case endOfFile:
        return "archive ended early";
    case badFormat:
        return "archive has a bad format";
    case writeFailed:
        return "archive could not be written";
    default:
        return "archive could not be read";
    }
}

CDStream::CDStream(std::FILE* file, Mode mode) : mode(mode), file(file) {
    if (mode == load) {
        fileSize = RegularFileSize(file);
        off_t pos = ftello(file);
        // Loading may start in the middle of a file: with size 100 and position 40, 60 bytes
        // remain. A file without a position counts from 0.
        filePos = pos < 0 ? 0 : static_cast<int64_t>(pos);
    }
}

// The stream keeps a pointer to the vector, which must therefore outlive it.
CDStream::CDStream(std::vector<unsigned char>& bytes, Mode mode) : mode(mode), memory(&bytes) {}

void CDStream::Write(const void* data, std::size_t count) {
    if (count == 0)
        return;
    if (memory) {
        const unsigned char* bytes = static_cast<const unsigned char*>(data);
        // The data must not lie in this same vector, since insert may move its storage.
        memory->insert(memory->end(), bytes, bytes + count);
        return;
    }
    // fwrite may do no more than fill the FILE's buffer, so a full disk can show up as late as
    // Flush.
    if (std::fwrite(data, 1, count, file) != count)
        throw CDStreamException(CDStreamException::writeFailed);
}

void CDStream::Read(void* data, std::size_t count) {
    if (count == 0)
        return;
    if (memory) {
        // Subtracting avoids the wrap-around that memoryPos + count could have with a huge count.
        // A failed load from memory consumes nothing.
        if (memory->size() - memoryPos < count)
            throw CDStreamException(CDStreamException::endOfFile);
        std::memcpy(data, memory->data() + memoryPos, count);
        memoryPos += count;
        return;
    }
    std::size_t got = std::fread(data, 1, count, file);
    // Counted before the check, so the position also follows the file after a short read.
    filePos += static_cast<int64_t>(got);
    if (got != count)
        throw CDStreamException(std::ferror(file) ? CDStreamException::readFailed
                                                  : CDStreamException::endOfFile);
}

int64_t CDStream::Remaining() const {
    if (mode != load)
        return -1;
    if (memory)
        return static_cast<int64_t>(memory->size() - memoryPos);
    if (fileSize < 0)
        return -1;
    // A file that grew after the stream was made can be read past the recorded size; a negative
    // result would then be taken for an unknown one.
    return fileSize > filePos ? fileSize - filePos : 0;
}

void CDStream::RequireAvailable(uint64_t count) const {
    int64_t remaining = Remaining();
    // An unknown remainder passes, so Read must still detect a stream that ends early.
    if (remaining >= 0 && count > static_cast<uint64_t>(remaining))
        throw CDStreamException(CDStreamException::badFormat);
}

void CDStream::Flush() {
    if (file && mode == store && std::fflush(file) != 0)
        throw CDStreamException(CDStreamException::writeFailed);
}

// The buffer limits `bytes` to 8. Shifting makes the layout independent of the host's byte order:
// 0x1234 in 2 bytes is stored as 34 12.
void CDStream::StoreLittleEndian(uint64_t value, int bytes) {
    unsigned char buffer[8];
    for (int i = 0; i < bytes; ++i)
        buffer[i] = static_cast<unsigned char>(value >> (8 * i));
    Write(buffer, static_cast<std::size_t>(bytes));
}

uint64_t CDStream::LoadLittleEndian(int bytes) {
    unsigned char buffer[8];
    Read(buffer, static_cast<std::size_t>(bytes));
    uint64_t value = 0;
    // The last byte is the most significant: 34 12 gives 0x12 first, then 0x1200 | 0x34 = 0x1234.
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | buffer[i];
    return value;
}

CDStream& CDStream::operator<<(uint8_t value) {
    StoreLittleEndian(value, 1);
    return *this;
}
CDStream& CDStream::operator<<(uint16_t value) {
    StoreLittleEndian(value, 2);
    return *this;
}
CDStream& CDStream::operator<<(uint32_t value) {
    StoreLittleEndian(value, 4);
    return *this;
}
CDStream& CDStream::operator<<(uint64_t value) {
    StoreLittleEndian(value, 8);
    return *this;
}
CDStream& CDStream::operator<<(int32_t value) {
    StoreLittleEndian(static_cast<uint32_t>(value), 4);
    return *this;
}
CDStream& CDStream::operator<<(int64_t value) {
    StoreLittleEndian(static_cast<uint64_t>(value), 8);
    return *this;
}

// Here and in the other integer loads the target is assigned after the read succeeded, so an
// exception leaves it unchanged.
CDStream& CDStream::operator>>(uint8_t& value) {
    value = static_cast<uint8_t>(LoadLittleEndian(1));
    return *this;
}
CDStream& CDStream::operator>>(uint16_t& value) {
    value = static_cast<uint16_t>(LoadLittleEndian(2));
    return *this;
}
CDStream& CDStream::operator>>(uint32_t& value) {
    value = static_cast<uint32_t>(LoadLittleEndian(4));
    return *this;
}
CDStream& CDStream::operator>>(uint64_t& value) {
    value = LoadLittleEndian(8);
    return *this;
}
CDStream& CDStream::operator>>(int32_t& value) {
    // Going through uint32_t keeps the 32-bit pattern: FE FF FF FF becomes 0xFFFFFFFE and then -2.
    value = static_cast<int32_t>(static_cast<uint32_t>(LoadLittleEndian(4)));
    return *this;
}
CDStream& CDStream::operator>>(int64_t& value) {
    value = static_cast<int64_t>(LoadLittleEndian(8));
    return *this;
}

// ---- the counted string form ----------------------------------------------------------

namespace {

constexpr uint8_t bytePrefixLimit = 0xFF;    // one-byte prefixes are below this
constexpr uint16_t wordPrefixLimit = 0xFFFD; // largest length with a 16-bit prefix
constexpr uint16_t longLengthFollows = 0xFFFF;

// Each prefix escapes to the next wider one: FF 2C 01 is 0xFF, then 0x012C, a length of 300. A
// prefix wider than needed is accepted too.
uint32_t LoadStringLength(CDStream& ar) {
    uint8_t shortLength;
    ar >> shortLength;
    if (shortLength < bytePrefixLimit)
        return shortLength;
    uint16_t wordLength;
    ar >> wordLength;
    if (wordLength <= wordPrefixLimit)
        return wordLength;
    if (wordLength != longLengthFollows) // 0xFFFE is no length this form writes
        throw CDStreamException(CDStreamException::badFormat);
    uint32_t longLength;
    ar >> longLength;
    // CDString counts in int, and its buffer needs one more byte for the terminator.
    if (longLength >= static_cast<uint32_t>(INT_MAX))
        throw CDStreamException(CDStreamException::badFormat);
    return longLength;
}

// A string's bytes must not hold a zero: the text would end there and lose the rest.
void RequireNoZeroByte(const char* bytes, std::size_t count) {
    if (std::memchr(bytes, 0, count))
        throw CDStreamException(CDStreamException::badFormat);
}

} // namespace

CDStream& operator<<(CDStream& ar, const CDString& text) {
    uint32_t length = static_cast<uint32_t>(text.GetLength());
    // The casts pick the overload and so the bytes written: length 254 gives FE, 255 gives FF FF
    // 00, and 65534 gives FF FF FF FE FF 00 00.
    if (length < bytePrefixLimit) {
        ar << static_cast<uint8_t>(length);
    } else if (length <= wordPrefixLimit) {
        ar << bytePrefixLimit << static_cast<uint16_t>(length);
    } else {
        ar << bytePrefixLimit << longLengthFollows << length;
    }
    ar.Write(text.c_str(), length);
    return ar;
}

CDStream& operator>>(CDStream& ar, CDString& text) {
    uint32_t length = LoadStringLength(ar);
    ar.RequireAvailable(length);
    if (ar.Remaining() >= 0) {
        // Loading into a temporary leaves `text` as it was when the read or the zero check throws.
        CDString loaded;
        char* buffer = loaded.GetBuffer(static_cast<int>(length));
        ar.Read(buffer, length);
        RequireNoZeroByte(buffer, length);
        loaded.ReleaseBuffer(static_cast<int>(length));
        text = std::move(loaded);
        return ar;
    }
    std::string bytes;
    while (bytes.size() < length) {
        // A length of 150000 is read as 65536, 65536 and 18928 bytes.
        std::size_t piece = std::min<std::size_t>(unboundedReadPiece, length - bytes.size());
        std::size_t had = bytes.size();
        bytes.resize(had + piece);
        ar.Read(bytes.data() + had, piece);
    }
    // Must come before the conversion, because the CDString constructor would silently stop at a
    // zero byte.
    RequireNoZeroByte(bytes.data(), bytes.size());
    text = CDString(bytes.data(), static_cast<int>(bytes.size()));
    return ar;
}
