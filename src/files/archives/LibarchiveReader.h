// One pass over the members of an LZH or ZIP archive through libarchive, with each member's
// path and attributes as the archive stores them. Every call runs under the UTF-8 locale
// scope, so names come back exactly (see Utf8Locale.h).
#pragma once

#include "files/archives/ArchiverLibrary.h"
#include "files/archives/DosStampCache.h"
#include "files/archives/ZipCentralDirectory.h"

#include <string>
#include <vector>

struct archive;
struct archive_entry;

enum class ArchiveFormat { Lzh, Zip };

class CLibarchiveReader {
public:
    explicit CLibarchiveReader(ArchiveFormat format) : format_(format) {}
    // libarchive reads the format and takes names in ISO-8859-1.
    static bool FormatAvailable(ArchiveFormat format);
    ~CLibarchiveReader();
    CLibarchiveReader(const CLibarchiveReader&) = delete;
    CLibarchiveReader& operator=(const CLibarchiveReader&) = delete;

    // Opens the archive (its file, or its image in memory); false with the reason in `error`.
    bool Open(const ArchiveSource& archive, Reason& error);

    enum Step {
        stMember,  // `member` holds the next member
        stUnnamed, // a member whose name cannot be read; `error` says why, `member.path` shows it
        stEnd,
        stFailed, // the archive is damaged here; `error` says how
    };
    // The next member with everything a listing shows of it.
    Step Next(ArchiveMemberInfo& member, Reason& error);
    // The next member's path alone (what finding a member to extract needs), or for stUnnamed
    // the name as libarchive gives it.
    Step NextPath(std::string& path, Reason& error);

    const std::string& ArchivePath() const { return path_; }
    int HeadersRead() const { return headersRead_; }
    // The libarchive state of the last member read, for reading its data.
    archive* Handle() const { return archive_; }
    archive_entry* Entry() const { return entry_; }
    // libarchive's words about the last failure.
    Reason LastError() const;

private:
    bool OpenFile(Reason& error);
    Step ReadHeader(std::string& path, Reason& error);
    // The program's path of the member just read; false with `error` when it has no name.
    bool MemberPath(const char* libarchiveName, std::string& path, Reason& error);
    std::string MemberAttributes() const;
    const ZipDirectoryEntry* MatchDirectoryEntry(const char* libarchiveName);
    std::string ZipAttributes(const ZipDirectoryEntry& stored) const;

    ArchiveFormat format_;
    std::string path_;
    int fd_ = -1;
    archive* archive_ = nullptr;
    archive_entry* entry_ = nullptr;
    int headersRead_ = 0;
    std::vector<ZipDirectoryEntry> directory_;
    std::size_t nextDirectoryEntry_ = 0;
    const ZipDirectoryEntry* stored_ = nullptr; // the directory entry of the member just read
    bool emptyZip_ = false;
    std::string latin1_; // the name's bytes, kept for its capacity
    CDosStampCache stamps_;
};
