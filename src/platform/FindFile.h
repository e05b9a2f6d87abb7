// Find-first / find-next enumeration of one folder, in the shape the program expects of the
// platform: a search path made of a folder and a wildcard pattern, a find record per entry,
// and a handle that stays open until the search is closed.
//
// Entries are narrowed by the pattern's last component ("*" any run of characters, "?" one
// character, case folded, "*.*" every name, a trailing ".*" also names without a period).
// Only regular files and folders are listed; sockets, FIFOs and devices never are, and no
// entry is ever opened. Symbolic links to files are followed; a folder reached through a
// link is listed with `throughLink` set so that nobody descends into it (no cycles).
// Names on disk are UTF-8; a name without a CP932 form is not listed and goes to the
// search log instead, as does an entry whose status cannot be read. An unreadable folder
// lists nothing and says nothing. Entries come in byte-wise order of their names on disk,
// whatever order the file system keeps them in.
#pragma once

#include "platform/FileTime.h"

#include <cstdint>
#include <memory>

// File attribute bits as the program's records hold them.
namespace FileAttr {
enum : uint32_t {
    ReadOnly = 0x001,
    Hidden = 0x002,
    System = 0x004,
    Folder = 0x010,
    Archive = 0x020,
    Normal = 0x080,
    Temporary = 0x100,
};
}

// Longest name a find record holds, terminator included.
constexpr int kFindNameSize = 260;

struct FindRecord {
    uint32_t attributes = 0;
    FileTime lastWriteTime;
    uint32_t sizeHigh = 0;
    uint32_t sizeLow = 0;
    bool throughLink = false; // a folder reached through a symbolic link: never descend
    // False for a file listed by its folder entry alone (FindLimit::NamedFiles): its time,
    // size and read-only bit are not known yet.
    bool statusRead = true;
    char name[kFindNameSize] = {}; // CP932, zero-terminated
};

// Which kinds of entry the caller wants. The search still answers only those; the limit
// also keeps the log from reporting a bad name once for the file pass and again for the
// folder pass of the same folder.
// NamedFiles: files, but a regular file the folder entry says is one is listed by its name
// alone, without reading its status (its reader takes that from the open file).
enum class FindLimit { Any, Files, Folders, NamedFiles };

// An open search; move-only, closed when it goes out of scope.
class FindHandle {
public:
    FindHandle();
    ~FindHandle();
    FindHandle(FindHandle&& other) noexcept;
    FindHandle& operator=(FindHandle&& other) noexcept;
    FindHandle(const FindHandle&) = delete;
    FindHandle& operator=(const FindHandle&) = delete;

    explicit operator bool() const { return state_ != nullptr; }
    void Close();

    struct State;

private:
    friend FindHandle FindFirstFile(const char*, FindRecord&, FindLimit, int*);
    friend bool FindNextFile(FindHandle&, FindRecord&);
    std::unique_ptr<State> state_;
};

// Opens a search on `searchPath` (CP932: folder, '/', pattern; no folder means the current
// one) and fills `record` with its first entry. The handle is closed (false) when the
// folder cannot be read or no entry matches; `openError`, when given, receives the errno of
// a folder that could not be opened (0 otherwise).
FindHandle FindFirstFile(const char* searchPath, FindRecord& record,
                         FindLimit limit = FindLimit::Any, int* openError = nullptr);
// The next entry; false at the end (the handle stays open until closed).
bool FindNextFile(FindHandle& handle, FindRecord& record);

// While one lives, the searches of this thread read each folder once: the next search of the
// folder read last (its files for another pattern, then its subfolders) takes that reading
// instead of reading the folder again. For a walk that runs ahead of a dive and does nothing
// between its searches; a dive itself reads each time, so that what changed meanwhile is seen.
class ScopedFolderReadReuse {
public:
    ScopedFolderReadReuse();
    ~ScopedFolderReadReuse();
    ScopedFolderReadReuse(const ScopedFolderReadReuse&) = delete;
    ScopedFolderReadReuse& operator=(const ScopedFolderReadReuse&) = delete;
};

// Reads the status of the file at `path` (CP932) into `record`, as a folder search would
// have: true for a regular file; a status that cannot be read goes to the search log as the
// search would log it, and a file that is no longer a regular one is passed over silently.
bool ReadFileStatus(const char* path, FindRecord& record);
// Sets the status part of `record` (attributes but the hidden bit, time, size) from a file's
// mode, time of last writing and size.
void SetRecordStatus(FindRecord& record, unsigned mode, int64_t writeTime, uint64_t size);

// The narrowing test on its own: does a CP932 name match the pattern?
bool MatchesFindPattern(const char* pattern, const char* name);
// The wildcard rule alone: "*" any run of characters (periods included), "?" one character,
// case folded; `length` bytes of `pattern`, a CP932 name.
bool MatchesWildcard(const char* pattern, int length, const char* name);
