/*
 * Lists the members of an archive and unpacks single ones. OpenArchive gives each listing a reader
 * of its own, so listing does not move the session that extraction uses. Extract and ReadMember
 * differ only in the writer they hand to Unpack, which locates the member, refuses what is not a
 * plain file, creates the output and streams the data. `session_` and `seen_` carry the reading
 * position from one call to the next and belong together: the counts describe only what the
 * present session has read.
 */
#include "files/archives/LibarchiveLibrary.h"

#include "files/archives/ArchiveLog.h"
#include "files/archives/ArchiverProgress.h"
#include "files/archives/MemberImage.h"
#include "files/archives/Utf8Locale.h"
#include "files/archives/WorkFolderFiles.h"
#include "platform/StringIds.h"

#include <archive.h>
#include <archive_entry.h>
#include <climits>
#include <string>

namespace {

// Kept apart from erFailed inside ScanFor; Locate turns it into erFailed for its callers.
constexpr int kNotFound = -1; // of ScanFor: neither found nor failed

class CLibarchiveListing : public IMemberListing {
public:
    explicit CLibarchiveListing(std::unique_ptr<CLibarchiveReader> reader)
        : reader_(std::move(reader)) {}

    bool Next(ArchiveMemberInfo& member) override {
        for (;;) {
            Reason error;
            switch (reader_->Next(member, error)) {
            case CLibarchiveReader::stMember:
                return true;
            // The break leaves only the switch, so the loop goes on and the caller is given the
            // next readable member.
            case CLibarchiveReader::stUnnamed:
                LogMemberLine(reader_->ArchivePath().c_str(), member.path.c_str(), error);
                break;
            case CLibarchiveReader::stEnd:
                return false;
            // The caller sees the same false as at the regular end; only the log tells that
            // members may be lacking.
            case CLibarchiveReader::stFailed:
                LogArchiveLine(reader_->ArchivePath().c_str(),
                               Reason(IDS_LISTING_INCOMPLETE).Add(error));
                return false;
            }
        }
    }

private:
    std::unique_ptr<CLibarchiveReader> reader_;
};

// Why the member is never extracted (a text of the string table); 0 for a plain file.
int EntryRefusal(archive_entry* entry) {
    // Tested before the file type, because a hard link can carry the type of a regular file and
    // would pass as one.
    if (archive_entry_hardlink(entry))
        return IDS_HARD_LINK_MEMBER;
    switch (archive_entry_filetype(entry)) {
    case AE_IFREG:
        break;
    case AE_IFLNK:
        return IDS_SYMBOLIC_LINK_MEMBER;
    case AE_IFDIR:
        return IDS_FOLDER_MEMBER;
    // Devices and pipes end here, and so does an entry with no type set.
    default:
        return IDS_SPECIAL_MEMBER;
    }
    if (archive_entry_is_data_encrypted(entry))
        return IDS_ENCRYPTED_MEMBER;
    return 0;
}

} // namespace

bool CLibarchiveLibrary::Load() {
    return archive_version_number() >= 3000000 && Utf8LocaleAvailable() &&
           CLibarchiveReader::FormatAvailable(format_);
}

std::unique_ptr<IMemberListing> CLibarchiveLibrary::OpenArchive(const ArchiveSource& archive) {
    auto reader = std::make_unique<CLibarchiveReader>(format_);
    Reason error;
    if (!reader->Open(archive, error)) {
        LogArchiveLine(archive.path, Reason(IDS_ARCHIVE_UNREADABLE).Add(error));
        return nullptr;
    }
    return std::make_unique<CLibarchiveListing>(std::move(reader));
}

int CLibarchiveLibrary::Extract(const ArchiveSource& archive, const char* memberPath,
                                const char* workFolder, const char* destination) {
    // Asks for occurrence 1, so a second member with the same path can be reached only through
    // ReadMember.
    CWorkFileWriter copy;
    return Unpack(archive, memberPath, 1, copy,
                  [&](Reason& error) { return copy.Create(destination, workFolder, error); });
}

int CLibarchiveLibrary::ReadMember(const ArchiveSource& archive, const char* memberPath,
                                   int occurrence, CMemberImage& image) {
    return Unpack(archive, memberPath, occurrence, image,
                  [&](Reason& error) { return image.Create(error); });
}

template <class Writer, class Create>
int CLibarchiveLibrary::Unpack(const ArchiveSource& archive, const char* memberPath, int occurrence,
                               Writer& writer, Create create) {
    Reason error;
    int answer = Locate(archive, memberPath, occurrence, error);
    if (answer == erOk) {
        if (int refusal = EntryRefusal(session_->Entry())) {
            error = Reason(refusal);
            // Refusal comes before `create`, so no output is created for a link, a folder or an
            // encrypted member.
            answer = erRefused;
        } else if (!create(error)) {
            error = Reason(IDS_NOT_EXTRACTED).Add(error);
            answer = erFailed;
        } else {
            answer = Stream(writer, error);
        }
    }
    if (answer != erOk)
        LogMemberLine(archive.path, memberPath, error);
    return answer;
}

// The session reads on from where it stands, unless it has passed the member already: then
// it starts again from the first header.
int CLibarchiveLibrary::Locate(const ArchiveSource& archive, const char* memberPath, int occurrence,
                               Reason& error) {
    // Reading on works only forwards. With "a" seen once, occurrence 2 is still ahead, while
    // asking for occurrence 1 again reopens the archive. Counts left over after `session_` was
    // reset are not consulted, since Reopen then runs and clears them.
    bool readOn =
        session_ && session_->ArchivePath() == archive.path && TimesSeen(memberPath) < occurrence;
    if (!readOn && !Reopen(archive, error))
        return erFailed;
    int answer = ScanFor(memberPath, occurrence, error);
    return answer == kNotFound ? erFailed : answer;
}

int CLibarchiveLibrary::TimesSeen(const char* memberPath) const {
    // Uses find, as operator[] would add an entry for a path that was only asked about.
    auto seen = seen_.find(memberPath);
    return seen == seen_.end() ? 0 : seen->second;
}

int CLibarchiveLibrary::ScanFor(const char* memberPath, int occurrence, Reason& error) {
    for (;;) {
        switch (session_->NextPath(scannedPath_, error)) {
        case CLibarchiveReader::stMember:
            // The increment must stay on the left of &&: members passed on the way have to be
            // counted too, or TimesSeen would later take them for still ahead.
            if (++seen_[scannedPath_] == occurrence && scannedPath_ == memberPath)
                return erOk;
            break;
        case CLibarchiveReader::stUnnamed:
            break;
        case CLibarchiveReader::stEnd:
            error = Reason(IDS_MEMBER_NOT_FOUND);
            return kNotFound;
        case CLibarchiveReader::stFailed:
            session_.reset();
            return erFailed;
        }
    }
}

bool CLibarchiveLibrary::Reopen(const ArchiveSource& archive, Reason& error) {
    session_ = std::make_unique<CLibarchiveReader>(format_);
    seen_.clear();
    if (session_->Open(archive, error))
        return true;
    // Open stores the path before it can fail, so a reader kept here would pass Locate's path test
    // and be read from without being open.
    session_.reset();
    error = Reason(IDS_ARCHIVE_UNREADABLE).Add(error);
    return false;
}

template <class Writer> int CLibarchiveLibrary::Stream(Writer& writer, Reason& error) {
    archive* handle = session_->Handle();
    archive_entry* entry = session_->Entry();
    // -1 stands for a size the archive does not state and turns off both length checks below.
    const int64_t listed = archive_entry_size_is_set(entry) ? archive_entry_size(entry) : -1;
    // The blocks come straight from libarchive's buffer, without a copy of our own.
    int64_t total = 0;
    for (;;) {
        const void* data = nullptr;
        std::size_t size = 0;
        la_int64_t offset = 0;
        int answer = archive_read_data_block(handle, &data, &size, &offset);
        if (answer == ARCHIVE_EOF)
            break;
        // Even ARCHIVE_WARN fails the member here, although the reader accepts it for headers.
        if (answer != ARCHIVE_OK) {
            // The text has to be taken before the reset, which frees the archive that holds it.
            error = Reason(IDS_EXTRACTION_FAILED).Add(session_->LastError());
            session_.reset(); // libarchive may not read on after a damaged member
            return erFailed;
        }
        // Blocks must follow each other without a gap: after 65536 bytes the next offset has to be
        // 65536. The writer is given no offset, so a hole would silently shift the data.
        if (offset != total) {
            error = Reason(IDS_MEMBER_DATA_OUT_OF_ORDER);
            return erFailed;
        }
        total += static_cast<int64_t>(size);
        // Checked before writing: with 100 bytes listed, a first block of 120 fails without
        // reaching the writer.
        if (listed >= 0 && total > listed) {
            error = Reason(IDS_MEMBER_LONGER_THAN_LISTED);
            return erFailed;
        }
        if (!writer.Write(static_cast<const char*>(data), size, error))
            return erFailed;
        // Asked after each block, so a stop takes effect within a large member. The session stays
        // open, as libarchive skips unread data at the next header.
        if (ArchiverProgressStep()) {
            error = Reason(IDS_EXTRACTION_STOPPED);
            return erStopped;
        }
    }
    if (listed >= 0 && total != listed) {
        error = Reason(IDS_MEMBER_SHORTER_THAN_LISTED);
        return erFailed;
    }
    // Reached only when the data ended regularly and any listed size was met, so partial output is
    // not committed.
    return writer.Commit(error) ? erOk : erFailed;
}
