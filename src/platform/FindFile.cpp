#include "platform/FindFile.h"

#include "platform/Cp932.h"
#include "platform/FoundEntry.h"
#include "platform/PathRules.h"
#include "platform/Ports.h"
#include "platform/StringIds.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

struct FindHandle::State {
    // One entry of the folder as readdir gave it: where its name starts in `names`, and
    // the entry type the file system reported.
    struct Listed {
        std::size_t nameOffset;
        unsigned char type;
    };

    DIR* dir = nullptr;
    std::string folder;  // as on disk (UTF-8), ending with '/', for the log
    std::string pattern; // CP932
    // The search path up to its last separator, as given (CP932) and converted, for the
    // entries handed out; `namesFolderKnown` is false when it has no disk form.
    std::string programFolder;
    std::string diskPrefix;
    bool namesFolderKnown = false;
    FindLimit limit = FindLimit::Any;
    // The folder's names, read once when the search opens, each with its terminator, and
    // the entries in the order they are handed out.
    std::string names;
    std::vector<Listed> entries;
    std::size_t next = 0;
    bool readError = false; // told when the listing has been handed out
    std::string name;       // conversion buffer, reused for every entry

    ~State() {
        if (dir)
            closedir(dir);
    }
};

FindHandle::FindHandle() = default;
FindHandle::~FindHandle() = default;
FindHandle::FindHandle(FindHandle&& other) noexcept = default;
FindHandle& FindHandle::operator=(FindHandle&& other) noexcept = default;

void FindHandle::Close() {
    state_.reset();
}

namespace {

// One character of a name: a CP932 name groups a lead byte with its trail byte; a name
// that is not CP932 (a raw name from disk) is taken byte by byte.
int CharLength(const char* text, bool cp932) {
    if (cp932 && IsCp932LeadByte(static_cast<unsigned char>(text[0])) && text[1] != '\0')
        return 2;
    return 1;
}

unsigned int FoldedChar(const char* text, bool cp932) {
    unsigned int code = static_cast<unsigned char>(text[0]);
    if (!cp932)
        return code >= 'A' && code <= 'Z' ? code + ('a' - 'A') : code;
    if (CharLength(text, true) == 2)
        code = code << 8 | static_cast<unsigned char>(text[1]);
    return Cp932CharLower(code);
}

// "*" takes any run of characters, "?" exactly one; on a mismatch the last "*" takes one
// character more.
bool WildcardMatch(const char* pattern, const char* pEnd, const char* name, bool cp932) {
    const char* starPattern = nullptr;
    const char* starName = nullptr;
    while (*name) {
        if (pattern < pEnd && *pattern == '*') {
            starPattern = ++pattern;
            starName = name;
            continue;
        }
        if (pattern < pEnd &&
            (*pattern == '?' || FoldedChar(pattern, true) == FoldedChar(name, cp932))) {
            pattern += *pattern == '?' ? 1 : CharLength(pattern, true);
            name += CharLength(name, cp932);
            continue;
        }
        if (!starPattern)
            return false;
        pattern = starPattern;
        starName += CharLength(starName, cp932);
        name = starName;
    }
    while (pattern < pEnd && *pattern == '*')
        ++pattern;
    return pattern == pEnd;
}

// A pattern ending in ".*" also selects names without that period, so "*.*" selects all.
bool NarrowingMatch(const std::string& pattern, const char* name, bool cp932) {
    const char* begin = pattern.c_str();
    const char* end = begin + pattern.size();
    if (WildcardMatch(begin, end, name, cp932))
        return true;
    return pattern.size() >= 2 && pattern.compare(pattern.size() - 2, 2, ".*") == 0 &&
           WildcardMatch(begin, end - 2, name, cp932);
}

// Bytes of the UTF-8 character at `text`, 0 when no valid one starts there.
int Utf8CharLength(const unsigned char* text) {
    int follow = *text < 0x80             ? 0
                 : (*text & 0xE0) == 0xC0 ? 1
                 : (*text & 0xF0) == 0xE0 ? 2
                 : (*text & 0xF8) == 0xF0 ? 3
                                          : -1;
    if (follow < 0 || (follow == 1 && *text < 0xC2))
        return 0;
    for (int i = 1; i <= follow; ++i)
        if ((text[i] & 0xC0) != 0x80)
            return 0;
    return follow + 1;
}

// Tells the two reasons a conversion fails apart: bytes that are no UTF-8 at all, or a
// character that CP932 lacks.
bool IsValidUtf8(const char* text) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    for (int length; *p; p += length)
        if ((length = Utf8CharLength(p)) == 0)
            return false;
    return true;
}

// The search log is CP932 text: a disk path goes in character by character, a character
// without CP932 form as \uXXXX (\UXXXXXXXX beyond 16 bits), a byte that is no UTF-8 as \xNN.
std::string ReadableInCp932(const std::string& diskPath) {
    std::string out;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(diskPath.c_str());
    char escape[16];
    while (*p) {
        int length = Utf8CharLength(p);
        std::string converted;
        if (length > 0 && Utf8ToCp932Exact(reinterpret_cast<const char*>(p),
                                           static_cast<std::size_t>(length), converted)) {
            out += converted;
        } else if (length > 0) {
            uint32_t code = length == 1 ? p[0] : p[0] & (0x7F >> length);
            for (int i = 1; i < length; ++i)
                code = code << 6 | (p[i] & 0x3F);
            std::snprintf(escape, sizeof escape, code > 0xFFFF ? "\\U%08X" : "\\u%04X", code);
            out += escape;
        } else {
            std::snprintf(escape, sizeof escape, "\\x%02X", p[0]);
            out += escape;
            length = 1;
        }
        p += length;
    }
    return out;
}

void LogSkipped(const FindHandle::State& s, const char* rawName, int reasonId) {
    LogProblemToSearchLog(ReadableInCp932(s.folder + rawName).c_str(), Reason(reasonId));
}

int StatFailureReason(int error) {
    switch (error) {
    case ENOENT:
        return IDS_LINK_BROKEN;
    case ELOOP:
        return IDS_LINK_LOOP;
    case EACCES:
        return IDS_NO_PERMISSION;
    default:
        return IDS_STATUS_UNREADABLE;
    }
}

bool ThroughLink(const FindHandle::State& s, const char* rawName, unsigned char type) {
    if (type != DT_UNKNOWN)
        return type == DT_LNK;
    struct stat own;
    return fstatat(dirfd(s.dir), rawName, &own, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(own.st_mode);
}

bool Convert(FindHandle::State& s, const char* rawName) {
    return Utf8ToCp932Exact(rawName, std::strlen(rawName), s.name) &&
           s.name.size() < static_cast<std::size_t>(kFindNameSize);
}

// The folder entry's own type, when the file system gives it, spares a status call for
// entries the caller does not want and for sockets, FIFOs and devices, never listed.
bool Unwanted(FindLimit limit, unsigned char type) {
    switch (type) {
    case DT_REG:
        return limit == FindLimit::Folders;
    case DT_DIR:
        return limit == FindLimit::Files || limit == FindLimit::NamedFiles;
    case DT_LNK:
    case DT_UNKNOWN:
        return false;
    default:
        return true;
    }
}

void FillRecord(const struct stat& st, bool throughLink, const std::string& name,
                FindRecord& record) {
    SetRecordStatus(record, st.st_mode, st.st_mtime, static_cast<uint64_t>(st.st_size));
    if (name[0] == '.') // what makes a name hidden here
        record.attributes |= FileAttr::Hidden;
    record.throughLink = throughLink;
    record.statusRead = true;
    std::memcpy(record.name, name.c_str(), name.size() + 1);
}

// A regular file named by its entry: the name and what the name says (hidden) only.
void FillNamedRecord(const std::string& name, FindRecord& record) {
    record.attributes = FileAttr::Archive | (name[0] == '.' ? FileAttr::Hidden : 0u);
    record.lastWriteTime = FileTime();
    record.sizeHigh = record.sizeLow = 0;
    record.throughLink = false;
    record.statusRead = false;
    std::memcpy(record.name, name.c_str(), name.size() + 1);
}

// Answers whether the entry goes to the caller, with `record` filled.
bool TakeEntry(FindHandle::State& s, const char* rawName, unsigned char type, FindRecord& record) {
    bool converted = Convert(s, rawName);
    if (!NarrowingMatch(s.pattern, converted ? s.name.c_str() : rawName, converted))
        return false;

    if (s.limit == FindLimit::NamedFiles && type == DT_REG) {
        if (!converted) {
            LogSkipped(s, rawName,
                       IsValidUtf8(rawName) ? IDS_NAME_NO_CP932_FORM : IDS_NAME_NOT_UTF8);
            return false;
        }
        FillNamedRecord(s.name, record);
        if (s.namesFolderKnown)
            RememberFoundEntry(s.programFolder, s.name.c_str(), s.diskPrefix, rawName, true);
        return true;
    }
    struct stat st;
    if (fstatat(dirfd(s.dir), rawName, &st, 0) != 0) {
        if (s.limit != FindLimit::Folders)
            LogSkipped(s, rawName, StatFailureReason(errno));
        return false;
    }
    bool isFile = S_ISREG(st.st_mode);
    bool isFolder = S_ISDIR(st.st_mode);
    if (!isFile && !isFolder)
        return false;
    bool filesOnly = s.limit == FindLimit::Files || s.limit == FindLimit::NamedFiles;
    if ((isFolder && filesOnly) || (isFile && s.limit == FindLimit::Folders))
        return false;
    if (!converted) {
        LogSkipped(s, rawName, IsValidUtf8(rawName) ? IDS_NAME_NO_CP932_FORM : IDS_NAME_NOT_UTF8);
        return false;
    }

    FillRecord(st, isFolder && ThroughLink(s, rawName, type), s.name, record);
    if (s.namesFolderKnown)
        RememberFoundEntry(s.programFolder, s.name.c_str(), s.diskPrefix, rawName, isFile);
    return true;
}

// One reading of a folder, every entry, in the order handed out.
struct FolderReading {
    std::string folder; // as on disk, empty when nothing is kept
    std::string names;
    std::vector<FindHandle::State::Listed> entries;
    bool readError = false;
};

thread_local bool reuseFolderReads = false;
thread_local FolderReading lastReading;

// readdir's order depends on the file system; the listing is handed out in byte-wise order
// of the names on disk, so that every walk over the same tree visits it in the same order.
void ReadWholeFolder(DIR* dir, FolderReading& reading) {
    reading.names.clear();
    reading.entries.clear();
    reading.readError = false;
    for (;;) {
        errno = 0;
        const dirent* entry = readdir(dir);
        if (!entry) {
            reading.readError = errno != 0;
            break;
        }
        reading.entries.push_back({reading.names.size(), entry->d_type});
        reading.names.append(entry->d_name, std::strlen(entry->d_name) + 1);
    }
    const char* names = reading.names.data();
    std::sort(reading.entries.begin(), reading.entries.end(),
              [names](const auto& a, const auto& b) {
                  return std::strcmp(names + a.nameOffset, names + b.nameOffset) < 0;
              });
}

void ReadFolder(FindHandle::State& s) {
    bool reuse = reuseFolderReads && !s.folder.empty();
    FolderReading fresh;
    FolderReading& reading = reuse ? lastReading : fresh;
    if (!reuse || reading.folder != s.folder) {
        ReadWholeFolder(s.dir, reading);
        reading.folder = reuse ? s.folder : std::string();
    }
    if (reuse)
        s.names = reading.names;
    else
        s.names = std::move(reading.names);
    for (const FindHandle::State::Listed& entry : reading.entries)
        if (!Unwanted(s.limit, entry.type))
            s.entries.push_back(entry);
    s.readError = reading.readError;
}

bool ReadEntry(FindHandle::State& s, FindRecord& record) {
    while (s.next < s.entries.size()) {
        const FindHandle::State::Listed& entry = s.entries[s.next++];
        if (TakeEntry(s, s.names.data() + entry.nameOffset, entry.type, record))
            return true;
    }
    if (s.readError) {
        s.readError = false;
        LogProblemToSearchLog(ReadableInCp932(s.folder).c_str(),
                              Reason(IDS_FOLDER_LISTING_INCOMPLETE));
    }
    return false;
}

// Splits "folder/pattern" at its last separator; a path without one searches the current
// folder.
void SplitSearchPath(const char* searchPath, std::string& folder, std::string& pattern) {
    int separator = PathLastSeparator(searchPath);
    if (separator < 0) {
        folder = ".";
        pattern = searchPath;
        return;
    }
    folder.assign(searchPath, separator == 0 ? 1 : static_cast<std::size_t>(separator));
    pattern = searchPath + separator + 1;
}

} // namespace

FindHandle FindFirstFile(const char* searchPath, FindRecord& record, FindLimit limit,
                         int* openError) {
    if (openError)
        *openError = 0;
    FindHandle handle;
    std::string folder;
    std::string pattern;
    SplitSearchPath(searchPath, folder, pattern);
    std::string diskFolder;
    if (pattern.empty() || !ProgramPathToDisk(folder.c_str(), diskFolder))
        return handle;

    auto state = std::make_unique<FindHandle::State>();
    state->dir = opendir(diskFolder.c_str());
    if (!state->dir) {
        if (openError)
            *openError = errno;
        return handle;
    }
    state->folder = diskFolder == "." ? std::string() : diskFolder;
    if (!state->folder.empty() && state->folder.back() != kPathSeparator)
        state->folder += kPathSeparator;
    state->pattern = std::move(pattern);
    int separator = PathLastSeparator(searchPath);
    state->programFolder.assign(searchPath, static_cast<std::size_t>(separator + 1));
    state->namesFolderKnown = ProgramPathToDisk(state->programFolder.c_str(), state->diskPrefix);
    state->limit = limit;
    ReadFolder(*state);
    if (!ReadEntry(*state, record))
        return handle;
    handle.state_ = std::move(state);
    return handle;
}

bool FindNextFile(FindHandle& handle, FindRecord& record) {
    return handle.state_ && ReadEntry(*handle.state_, record);
}

ScopedFolderReadReuse::ScopedFolderReadReuse() {
    reuseFolderReads = true;
}

ScopedFolderReadReuse::~ScopedFolderReadReuse() {
    reuseFolderReads = false;
    lastReading = FolderReading{};
}

bool ReadFileStatus(const char* path, FindRecord& record) {
    std::string diskPath;
    if (!ProgramPathToDisk(path, diskPath))
        return false;
    struct stat st;
    if (::stat(diskPath.c_str(), &st) != 0) {
        LogProblemToSearchLog(ReadableInCp932(diskPath).c_str(), Reason(StatFailureReason(errno)));
        return false;
    }
    if (!S_ISREG(st.st_mode))
        return false;
    SetRecordStatus(record, st.st_mode, st.st_mtime, static_cast<uint64_t>(st.st_size));
    if (record.name[0] == '.')
        record.attributes |= FileAttr::Hidden;
    record.statusRead = true;
    return true;
}

void SetRecordStatus(FindRecord& record, unsigned mode, int64_t writeTime, uint64_t size) {
    bool isFolder = S_ISDIR(mode);
    record.attributes = isFolder ? FileAttr::Folder
                                 : FileAttr::Archive | ((mode & S_IWUSR) ? 0u : FileAttr::ReadOnly);
    record.lastWriteTime = FileTime::FromUnix(static_cast<time_t>(writeTime));
    if (isFolder)
        size = 0;
    record.sizeHigh = static_cast<uint32_t>(size >> 32);
    record.sizeLow = static_cast<uint32_t>(size);
}

bool MatchesWildcard(const char* pattern, int length, const char* name) {
    return WildcardMatch(pattern, pattern + length, name, true);
}

bool MatchesFindPattern(const char* pattern, const char* name) {
    return NarrowingMatch(pattern, name, true);
}
