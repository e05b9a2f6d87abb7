// What the archive search asks of an archiver library: list the members of an archive and
// extract one member, answering success or failure. LZH and ZIP are read through libarchive;
// ARJ and the document conversion have no library, so they are never usable.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class CMemberImage;

// An archive as a library reads it: its program path, which also names it in the search log,
// and when the archive is itself a member read into memory, the descriptor of that image
// (-1: the archive is the file at the path).
struct ArchiveSource {
    const char* path;
    int image = -1;
};

// One member as the library lists it.
struct ArchiveMemberInfo {
    uint64_t size = 0;      // uncompressed
    uint16_t dosDate = 0;   // last write, DOS date word, local time
    uint16_t dosTime = 0;   // DOS time word
    std::string path;       // the CP932 bytes the archive stores, '/' between folders
    std::string attributes; // letters among R H S D A
};

// An open listing of one archive; the archive is closed when the listing is destroyed.
class IMemberListing {
public:
    virtual ~IMemberListing() = default;
    // The next member. False at the end, and when the listing stopped at a fault, which the
    // library has written to the search log.
    virtual bool Next(ArchiveMemberInfo& member) = 0;
};

// Answers of Extract.
enum ExtractResult : int {
    erOk = 0,
    erFailed = 1,  // the archive or the member could not be read, or the copy not written
    erRefused = 2, // a member that is never extracted: unsafe path, link, device, folder, encrypted
    erStopped = 3, // Esc during the extraction
};

class IArchiverLibrary {
public:
    virtual ~IArchiverLibrary() = default;
    // Readies the library and runs its checks; false leaves its archive type unusable.
    virtual bool Load() = 0;
    // A listing of the archive, or none when it cannot be listed (the reason goes to the
    // search log).
    virtual std::unique_ptr<IMemberListing> OpenArchive(const ArchiveSource& archive) = 0;
    // Writes member `memberPath` of the archive to `destination`, a file path below
    // `workFolder`. The folders on the way are created; no symbolic link below the work
    // folder is followed. Every answer but erOk has been written to the search log.
    virtual int Extract(const ArchiveSource& archive, const char* memberPath,
                        const char* workFolder, const char* destination) = 0;
    // Reads the `occurrence`-th member of path `memberPath` (from 1; Extract takes the first)
    // of the archive into `image`, checked as Extract checks it; nothing is written to any
    // folder. Every answer but erOk has been written to the search log.
    virtual int ReadMember(const ArchiveSource& archive, const char* memberPath, int occurrence,
                           CMemberImage& image) = 0;
    // Lets go of what the library keeps open between extractions.
    virtual void Release() = 0;
};

// The library of an archive type; none for ARJ, the document conversion and other types.
std::unique_ptr<IArchiverLibrary> MakeArchiverLibrary(int type);
