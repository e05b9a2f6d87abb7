#include "files/archives/ZipCentralDirectory.h"

#include "files/archives/ArchiveBytes.h"
#include "platform/StringIds.h"

#include <algorithm>
#include <sys/stat.h>

namespace {

constexpr uint32_t kEndSignature = 0x06054B50;
constexpr uint32_t kZip64LocatorSignature = 0x07064B50;
constexpr uint32_t kZip64EndSignature = 0x06064B50;
constexpr uint32_t kEntrySignature = 0x02014B50;
constexpr int64_t kEndSize = 22;
constexpr int64_t kMaxComment = 0xFFFF;
constexpr int64_t kEntrySize = 46;
constexpr uint16_t kZip64Extra = 0x0001;

struct DirectoryPlace {
    uint64_t count = 0;
    uint64_t size = 0;
    int64_t start = 0; // where the directory begins in the file
};

// The end record is the last signature whose comment reaches exactly to the end of the file.
bool FindEndRecord(int fd, int64_t fileSize, int64_t& endOffset, std::vector<unsigned char>& tail) {
    // The comment length is a 16-bit field, so the end record starts at most 22 + 65535 = 65557
    // bytes before the end of the file and one read of that tail covers every possible position.
    int64_t tailSize = std::min(fileSize, kEndSize + kMaxComment);
    tail.resize(static_cast<std::size_t>(tailSize));
    if (tailSize < kEndSize || !ReadBytesAt(fd, fileSize - tailSize, tail.data(), tail.size()))
        return false;
    // Starts where a record without a comment would lie, so the 22 fixed bytes are inside the tail
    // at every step. The length test rejects signature bytes that merely occur in other data: in a
    // tail of 100 bytes, a signature at 70 counts only with a comment length of 8.
    for (int64_t i = tailSize - kEndSize; i >= 0; --i) {
        const unsigned char* p = tail.data() + i;
        if (Le32(p) == kEndSignature && i + kEndSize + Le16(p + 20) == tailSize) {
            endOffset = fileSize - tailSize + i;
            return true;
        }
    }
    return false;
}

// The ZIP64 end record, when a locator in front of the end record points to one. It holds
// the full counts, and the directory ends where it begins.
enum class Zip64 { None, Read, Damaged };

Zip64 ReadZip64Place(int fd, int64_t endOffset, DirectoryPlace& place) {
    unsigned char locator[20];
    unsigned char record[56];
    // The 20-byte locator ends exactly where the end record begins. Without one, `place` keeps the
    // values the caller took from the end record.
    if (endOffset < 20 || !ReadBytesAt(fd, endOffset - 20, locator, sizeof locator) ||
        Le32(locator) != kZip64LocatorSignature)
        return Zip64::None;
    int64_t recordOffset = static_cast<int64_t>(Le64(locator + 8));
    // Data in front of the archive (a self-extractor) shifts the stored offset; the record
    // sits right before the locator.
    int64_t recordAt = endOffset - 20 - static_cast<int64_t>(sizeof record);
    // The place right before the locator fits only a record of exactly 56 bytes. A longer one
    // shows no signature there, and the stored offset is tried instead.
    if (recordAt < 0 || !ReadBytesAt(fd, recordAt, record, sizeof record) ||
        Le32(record) != kZip64EndSignature) {
        if (!ReadBytesAt(fd, recordOffset, record, sizeof record) ||
            Le32(record) != kZip64EndSignature)
            return Zip64::Damaged;
        recordAt = recordOffset;
    }
    place.count = Le64(record + 32);
    place.size = Le64(record + 40);
    place.start = recordAt - static_cast<int64_t>(place.size);
    return Zip64::Read;
}

bool FindDirectory(int fd, DirectoryPlace& place, Reason& error) {
    struct stat st;
    if (fstat(fd, &st) != 0) {
        error = Reason(IDS_ARCHIVE_STATUS_UNREADABLE);
        return false;
    }
    int64_t endOffset = 0;
    std::vector<unsigned char> tail;
    if (!FindEndRecord(fd, st.st_size, endOffset, tail)) {
        error = Reason(IDS_ZIP_NO_DIRECTORY);
        return false;
    }
    const unsigned char* end =
        tail.data() + (endOffset - (st.st_size - static_cast<int64_t>(tail.size())));
    place.count = Le16(end + 10);
    place.size = Le32(end + 12);
    place.start = endOffset - static_cast<int64_t>(place.size);
    if (ReadZip64Place(fd, endOffset, place) == Zip64::Damaged) {
        error = Reason(IDS_ZIP64_DIRECTORY_UNREADABLE);
        return false;
    }
    if (place.start < 0 || place.size > static_cast<uint64_t>(st.st_size)) {
        error = Reason(IDS_ZIP_DIRECTORY_OUTSIDE);
        return false;
    }
    return true;
}

// The local header offset from the ZIP64 extra field, which lists the values that did not fit
// in their 32-bit fields in a fixed order.
uint64_t Zip64Offset(const unsigned char* extra, std::size_t size, const unsigned char* entry) {
    // The extra field is a run of blocks, each with a 2-byte id, a 2-byte length and its data; a
    // block that claims more than is left ends the search.
    for (std::size_t at = 0; at + 4 <= size;) {
        uint16_t id = Le16(extra + at);
        std::size_t length = Le16(extra + at + 2);
        if (at + 4 + length > size)
            break;
        if (id == kZip64Extra) {
            std::size_t field = at + 4;
            // A size is present in the block only if its 32-bit field is all ones. With both sizes
            // there, the offset is at data byte 16; with neither, at byte 0.
            field += Le32(entry + 24) == 0xFFFFFFFF ? 8 : 0; // uncompressed size
            field += Le32(entry + 20) == 0xFFFFFFFF ? 8 : 0; // compressed size
            if (field + 8 <= at + 4 + length)
                return Le64(extra + field);
            break;
        }
        at += 4 + length;
    }
    // Without a usable ZIP64 value the entry keeps the 32-bit value it came with.
    return 0xFFFFFFFF;
}

// The directory read piece by piece: a size the archive claims is never allocated at once,
// and a directory that holds no entries where it should (a sparse file's zeros) fails at its
// first piece. Memory follows the entries actually read.
class DirectoryReader {
public:
    DirectoryReader(int fd, const DirectoryPlace& place)
        : fd_(fd), next_(place.start), left_(place.size) {}

    // Makes `count` bytes available at Data(); false when the directory ends first or a read
    // fails.
    bool Want(std::size_t count) {
        if (buffer_.size() - at_ >= count)
            return true;
        buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(at_));
        at_ = 0;
        std::size_t missing = count - buffer_.size();
        if (missing > left_)
            return false;
        std::size_t more =
            static_cast<std::size_t>(std::min<uint64_t>(left_, std::max(missing, kPiece)));
        std::size_t had = buffer_.size();
        buffer_.resize(had + more);
        if (!ReadBytesAt(fd_, next_, buffer_.data() + had, more))
            return false;
        next_ += static_cast<int64_t>(more);
        left_ -= more;
        return true;
    }
    const unsigned char* Data() const { return buffer_.data() + at_; }
    void Skip(std::size_t count) { at_ += count; }

private:
    static constexpr std::size_t kPiece = 256 * 1024;
    int fd_;
    int64_t next_;
    uint64_t left_;
    std::vector<unsigned char> buffer_;
    std::size_t at_ = 0;
};

bool ParseEntries(DirectoryReader& reader, uint64_t count,
                  std::vector<ZipDirectoryEntry>& entries) {
    for (uint64_t i = 0; i < count; ++i) {
        if (!reader.Want(kEntrySize) || Le32(reader.Data()) != kEntrySignature)
            return false;
        std::size_t nameSize = Le16(reader.Data() + 28);
        std::size_t extraSize = Le16(reader.Data() + 30);
        std::size_t total = kEntrySize + nameSize + extraSize + Le16(reader.Data() + 32);
        if (!reader.Want(total))
            return false;
        const unsigned char* p = reader.Data();
        ZipDirectoryEntry entry;
        entry.madeBy = Le16(p + 4);
        entry.flags = Le16(p + 8);
        entry.externalAttributes = Le32(p + 38);
        entry.localHeaderOffset = Le32(p + 42);
        entry.name.assign(reinterpret_cast<const char*>(p + kEntrySize), nameSize);
        if (entry.localHeaderOffset == 0xFFFFFFFF)
            entry.localHeaderOffset = Zip64Offset(p + kEntrySize + nameSize, extraSize, p);
        entries.push_back(std::move(entry));
        reader.Skip(total);
    }
    return true;
}

} // namespace

bool ZipDirectoryEntry::HasDosAttributes() const {
    // The high byte names the system and the low byte a version: 0x031E gives 3, Unix, and so
    // false.
    switch (madeBy >> 8) {
    case 0:  // MS-DOS and OS/2 FAT
    case 6:  // OS/2 HPFS
    case 10: // Windows NTFS
    case 14: // VFAT
        return true;
    default:
        return false;
    }
}

bool ReadZipCentralDirectory(int fd, std::vector<ZipDirectoryEntry>& entries, Reason& error) {
    entries.clear();
    DirectoryPlace place;
    if (!FindDirectory(fd, place, error))
        return false;
    DirectoryReader reader(fd, place);
    if (!ParseEntries(reader, place.count, entries)) {
        entries.clear();
        error = Reason(IDS_ZIP_DIRECTORY_DAMAGED);
        return false;
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ZipDirectoryEntry& a, const ZipDirectoryEntry& b) {
                         return a.localHeaderOffset < b.localHeaderOffset;
                     });
    return true;
}
