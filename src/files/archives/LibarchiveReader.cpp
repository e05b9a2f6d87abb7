#include "files/archives/LibarchiveReader.h"

#include "files/archives/LzhHeader.h"
#include "files/archives/MemberAttributes.h"
#include "files/archives/MemberImage.h"
#include "files/archives/MemberName.h"
#include "files/archives/Utf8Locale.h"
#include "platform/CFile.h"
#include "platform/Cp932.h"
#include "platform/ErrorText.h"
#include "platform/FileTime.h"
#include "platform/PathRules.h"
#include "platform/StringIds.h"

#include <archive.h>
#include <archive_entry.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iconv.h>
#include <mutex>
#include <string_view>
#include <unistd.h>

namespace {

constexpr std::size_t kReadBlock = 64 * 1024;

// Names compared as libarchive hands them over: it may have turned every 0x5C into '/'.
bool SameName(const std::string& stored, std::string_view read) {
    if (stored.size() != read.size())
        return false;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        char a = stored[i] == '\\' ? '/' : stored[i];
        char b = read[i] == '\\' ? '/' : read[i];
        if (a != b)
            return false;
    }
    return true;
}

// libarchive converts names through iconv (from ISO-8859-1, and to wide characters through
// UTF-32), whose modules glibc unloads when the last converter using them closes. Readers
// are freed on several threads at once, and that unloading races with the other threads'
// conversions; converters held until the program ends keep the modules loaded.
class CNameConverterKeeper {
public:
    CNameConverterKeeper()
        : latin1_(iconv_open("UTF-8", "ISO-8859-1")), utf32_(iconv_open("UTF-32", "UTF-8")) {}
    ~CNameConverterKeeper() {
        for (iconv_t cd : {latin1_, utf32_})
            if (cd != reinterpret_cast<iconv_t>(-1))
                iconv_close(cd);
    }
    CNameConverterKeeper(const CNameConverterKeeper&) = delete;
    CNameConverterKeeper& operator=(const CNameConverterKeeper&) = delete;

private:
    iconv_t latin1_;
    iconv_t utf32_;
};

void KeepNameConvertersLoaded() {
    static const CNameConverterKeeper keeper;
}

// Readies a new libarchive reader for the format, with names in ISO-8859-1.
bool PrepareFormat(archive* a, ArchiveFormat format) {
    KeepNameConvertersLoaded();
    int supported = format == ArchiveFormat::Lzh ? archive_read_support_format_lha(a)
                                                 : archive_read_support_format_zip_seekable(a);
    return supported == ARCHIVE_OK &&
           archive_read_set_format_option(a, nullptr, "hdrcharset", "ISO-8859-1") == ARCHIVE_OK;
}

} // namespace

bool CLibarchiveReader::FormatAvailable(ArchiveFormat format) {
    CUtf8LocaleScope scope;
    archive* probe = archive_read_new();
    bool available = probe && PrepareFormat(probe, format);
    if (probe)
        archive_read_free(probe);
    return available;
}

Reason CLibarchiveReader::LastError() const {
    const char* text = archive_ ? archive_error_string(archive_) : nullptr;
    // Some of libarchive's messages end in a line break, which would break the log's line.
    std::string message = text ? text : "";
    message.erase(message.find_last_not_of(" \t\r\n") + 1);
    return message.empty() ? Reason(IDS_ARCHIVE_ERROR) : Reason().Add(std::move(message));
}

CLibarchiveReader::~CLibarchiveReader() {
    CUtf8LocaleScope scope;
    if (archive_)
        archive_read_free(archive_);
    if (fd_ >= 0)
        close(fd_);
}

bool CLibarchiveReader::Open(const ArchiveSource& archive, Reason& error) {
    CUtf8LocaleScope scope;
    path_ = archive.path;
    if (archive.image >= 0) {
        // A descriptor of its own: libarchive moves the file offset as it reads.
        fd_ = ReopenImage(archive.image);
        if (fd_ < 0) {
            error = Reason().Add(SystemErrorText(errno));
            return false;
        }
    } else if (!OpenFile(error)) {
        return false;
    }
    if (format_ == ArchiveFormat::Zip) {
        if (!ReadZipCentralDirectory(fd_, directory_, error))
            return false;
        // libarchive does not recognise a ZIP without members; there is nothing to read.
        emptyZip_ = directory_.empty();
        if (emptyZip_)
            return true;
    }
    archive_ = archive_read_new();
    if (!archive_) {
        error = Reason(IDS_OUT_OF_MEMORY);
        return false;
    }
    if (!PrepareFormat(archive_, format_) ||
        archive_read_open_fd(archive_, fd_, kReadBlock) != ARCHIVE_OK) {
        error = LastError();
        return false;
    }
    return true;
}

bool CLibarchiveReader::OpenFile(Reason& error) {
    std::string diskPath;
    if (!ProgramPathToDisk(path_.c_str(), diskPath)) {
        error = Reason(IDS_ARCHIVE_PATH_NO_DISK_FORM);
        return false;
    }
    int openError = 0;
    fd_ = OpenRegularFile(diskPath.c_str(), openError);
    if (fd_ < 0) {
        error = OpenErrorReason(openError);
        return false;
    }
    return true;
}

CLibarchiveReader::Step CLibarchiveReader::Next(ArchiveMemberInfo& member, Reason& error) {
    CUtf8LocaleScope scope;
    Step step = ReadHeader(member.path, error);
    if (step != stMember)
        return step;
    member.attributes = MemberAttributes();
    member.size =
        archive_entry_size_is_set(entry_) ? static_cast<uint64_t>(archive_entry_size(entry_)) : 0;
    stamps_.ToDosStamp(archive_entry_mtime(entry_), member.dosDate, member.dosTime);
    return stMember;
}

CLibarchiveReader::Step CLibarchiveReader::NextPath(std::string& path, Reason& error) {
    CUtf8LocaleScope scope;
    return ReadHeader(path, error);
}

CLibarchiveReader::Step CLibarchiveReader::ReadHeader(std::string& path, Reason& error) {
    if (emptyZip_)
        return stEnd;
    int answer;
    {
        std::lock_guard<std::mutex> lock(LocalTimeLock());
        answer = archive_read_next_header(archive_, &entry_);
    }
    if (answer == ARCHIVE_EOF)
        return stEnd;
    if (answer != ARCHIVE_OK && answer != ARCHIVE_WARN) {
        error = LastError();
        entry_ = nullptr;
        return stFailed;
    }
    ++headersRead_;
    const char* name = archive_entry_pathname(entry_);
    if (!name) {
        path.clear();
        error = Reason(IDS_MEMBER_NAME_UNREADABLE);
        return stUnnamed;
    }
    if (!MemberPath(name, path, error)) {
        path = name;
        return stUnnamed;
    }
    return stMember;
}

bool CLibarchiveReader::MemberPath(const char* libarchiveName, std::string& path, Reason& error) {
    if (format_ == ArchiveFormat::Lzh) {
        // LZH headers hold CP932 bytes.
        if (!Latin1FromUtf8(libarchiveName, path)) {
            error = Reason(IDS_MEMBER_NAME_UNREADABLE);
            return false;
        }
    } else {
        stored_ = MatchDirectoryEntry(libarchiveName);
        if (!stored_) {
            error = Reason(IDS_MEMBER_NOT_IN_DIRECTORY);
            return false;
        }
        // ZIP names are CP932 unless flagged as UTF-8.
        if (!stored_->IsUtf8())
            path = stored_->name;
        else if (!Utf8ToCp932(stored_->name, path)) {
            error = Reason(IDS_MEMBER_NAME_NO_CP932_FORM);
            return false;
        }
    }
    NormalizeMemberSeparators(path);
    return true;
}

std::string CLibarchiveReader::MemberAttributes() const {
    if (format_ == ArchiveFormat::Zip)
        return ZipAttributes(*stored_);
    uint8_t attribute = 0;
    return ReadLzhAttribute(fd_, archive_read_header_position(archive_), attribute)
               ? DosAttributeLetters(attribute)
               : ModeAttributeLetters(archive_entry_mode(entry_));
}

const ZipDirectoryEntry* CLibarchiveReader::MatchDirectoryEntry(const char* libarchiveName) {
    // libarchive reads the entries in the order of their local headers, as the directory is
    // sorted, but leaves some out (Mac resource forks); so the search goes forward, and
    // round once more only for an entry out of order.
    bool latin1 = Latin1FromUtf8(libarchiveName, latin1_);
    std::string_view utf8 = libarchiveName;
    std::size_t count = directory_.size();
    for (std::size_t step = 0; step < count; ++step) {
        std::size_t i = (nextDirectoryEntry_ + step) % count;
        const ZipDirectoryEntry& entry = directory_[i];
        bool same =
            entry.IsUtf8() ? SameName(entry.name, utf8) : latin1 && SameName(entry.name, latin1_);
        if (same) {
            nextDirectoryEntry_ = i + 1;
            return &entry;
        }
    }
    return nullptr;
}

std::string CLibarchiveReader::ZipAttributes(const ZipDirectoryEntry& stored) const {
    if (stored.HasDosAttributes())
        return DosAttributeLetters(static_cast<uint8_t>(stored.externalAttributes & 0xFF));
    return ModeAttributeLetters(archive_entry_mode(entry_));
}
