/*
 * Creates, checks, lists and deletes files and folders below the work folder through folder
 * descriptors. The functions that take a path rely on OpenParent, which walks down from the work
 * folder and hands back an open descriptor of the parent and the last name in disk form; the *at
 * calls then act on that name, so renaming a folder on the way cannot redirect them.
 * CWorkFileWriter keeps the parent open from Create to Commit, so its temporary file and the final
 * name lie in the same folder. Failures inside travel as a cause number, which CauseReason turns
 * into a text.
 */
#include "files/archives/WorkFolderFiles.h"

#include "files/archives/ArchiveBytes.h"
#include "files/archives/ArchiveLog.h"
#include "files/archives/MemberName.h"
#include "platform/ErrorText.h"
#include "platform/LeftTemporaries.h"
#include "platform/PathRules.h"
#include "platform/StringIds.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Causes of our own beside errno's: the path is not below the work folder, or a name of it
// has no form on the disk.
constexpr int kOutside = -1;
// Both codes are negative, so they cannot be mistaken for an errno, which is positive, or for 0,
// which means no failure.
constexpr int kNoDiskForm = -2;

// An extraction's data before it takes the copy's name.
constexpr const char* kPartStem = kPartialCopyPrefix;

// The part of `path` below the work folder; false when the path does not lie below it.
bool RelativeBelow(const char* path, const char* workFolder, std::string& relative) {
    std::size_t length = std::strlen(workFolder);
    if (workFolder[0] != kPathSeparator || std::strncmp(path, workFolder, length) != 0)
        return false;
    // A matching prefix alone proves nothing: with the work folder "/work", the path "/workshop/a"
    // leaves "shop/a" and is refused below because no separator comes first.
    const char* rest = path + length;
    if (length > 1 || workFolder[length - 1] != kPathSeparator) { // the root needs no separator
        if (*rest != kPathSeparator)
            return false;
        ++rest;
    }
    relative = rest;
    // The work folder itself is not below itself, so an empty rest is refused. MemberPathRefusal
    // turns down '..' components and a rest that begins with another '/'.
    return !relative.empty() && MemberPathRefusal(rest) == 0;
}

// The components of a relative disk path, without empty and "." ones.
std::vector<std::string> Components(const std::string& relative) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The end counts as a start too, so a trailing '/' yields one empty part, which is dropped:
    // "a//./b/" gives "a" and "b".
    while (start <= relative.size()) {
        std::size_t end = relative.find('/', start);
        if (end == std::string::npos)
            end = relative.size();
        std::string part = relative.substr(start, end - start);
        if (!part.empty() && part != ".")
            parts.push_back(part);
        start = end + 1;
    }
    return parts;
}

// The result of OpenParent. It owns `fd` and closes it when it goes out of scope, unless the
// descriptor is swapped out, as CWorkFileWriter::Create does.
struct ParentFolder {
    int fd = -1;
    std::string leaf; // the last component, in disk form
    int cause = 0;    // errno of the failure, kOutside or kNoDiskForm

    ParentFolder() = default;
    ParentFolder(const ParentFolder&) = delete;
    ParentFolder& operator=(const ParentFolder&) = delete;
    ~ParentFolder() {
        if (fd >= 0)
            close(fd);
    }
};

// With these flags a symbolic link makes the call fail with ELOOP or ENOTDIR, the two causes that
// CauseReason reports as a link in the way.
int OpenFolderAt(int fd, const char* name) {
    return openat(fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// How the folders on the way below the work folder are taken.
enum class Way {
    existing, // as they are
    create,   // made when missing
    owned,    // as they are, each a folder of this user closed to everyone else
};

// Asks the open descriptor and not the name, so the folder checked is the very one that is used
// afterwards.
bool OwnedAndClosed(int fd) {
    struct stat st;
    return fstat(fd, &st) == 0 && st.st_uid == geteuid() && (st.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// Opens the folder that holds `path`, from the work folder down without following links.
bool OpenParent(const char* path, const char* workFolder, Way way, ParentFolder& parent) {
    std::string relative;
    std::string diskWork;
    std::string diskRelative;
    if (!RelativeBelow(path, workFolder, relative)) {
        parent.cause = kOutside;
        return false;
    }
    if (!ProgramPathToDisk(workFolder, diskWork) ||
        !ProgramPathToDisk(relative.c_str(), diskRelative)) {
        parent.cause = kNoDiskForm;
        return false;
    }
    std::vector<std::string> parts = Components(diskRelative);
    if (parts.empty()) {
        parent.cause = kOutside;
        return false;
    }
    // The last component is split off and not opened, and it need not exist: for "a/b/c.txt" the
    // walk opens "a" and "b" and leaves "c.txt" to the caller.
    parent.leaf = parts.back();
    parts.pop_back();
    // The work folder itself may be reached through a link, so O_NOFOLLOW is left out here; the
    // rule against links begins below it.
    parent.fd = open(diskWork.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (const std::string& part : parts) {
        if (parent.fd < 0)
            break;
        // Most folders on the way exist already: the folder is made only when it is missing.
        int next = OpenFolderAt(parent.fd, part.c_str());
        // Another process may make the folder between the two calls, so EEXIST is accepted. The
        // second open still refuses whatever is not a real folder.
        if (next < 0 && errno == ENOENT && way == Way::create &&
            (mkdirat(parent.fd, part.c_str(), 0700) == 0 || errno == EEXIST))
            next = OpenFolderAt(parent.fd, part.c_str());
        if (next >= 0 && way == Way::owned && !OwnedAndClosed(next)) {
            close(next);
            next = -1;
            errno = EACCES;
        }
        // close may change errno, which must survive until the loop ends, because it becomes the
        // cause of the failure.
        int cause = errno;
        close(parent.fd);
        parent.fd = next;
        errno = cause;
    }
    if (parent.fd >= 0)
        return true;
    parent.cause = errno;
    return false;
}

Reason CauseReason(int cause) {
    switch (cause) {
    case kOutside:
        return Reason(IDS_OUTSIDE_WORK_FOLDER);
    case kNoDiskForm:
        return Reason(IDS_NAME_NO_DISK_FORM);
    case ELOOP:
    case ENOTDIR:
        return Reason(IDS_LINK_IN_THE_WAY);
    default:
        return Reason().Add(SystemErrorText(cause));
    }
}

// Empties the folder open on `fd`; answers the first failure's errno, 0 when none.
int RemoveEntries(int fd) {
    // The names are collected before anything is deleted, so the removals cannot disturb the
    // reading of the folder.
    std::vector<std::string> names;
    if (!ListFolderAt(fd, names))
        return errno;
    int failure = 0;
    for (const std::string& name : names) {
        struct stat st;
        // A link to a folder does not count as a folder here, so the link itself is unlinked and
        // its target is left alone.
        bool folder =
            fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
        if (folder) {
            int sub = openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (sub >= 0) {
                int inner = RemoveEntries(sub);
                close(sub);
                if (inner != 0 && failure == 0)
                    failure = inner;
            }
        }
        // A subfolder that could not be opened or fully emptied is tried as well; AT_REMOVEDIR
        // refuses a folder that still has entries, so nothing is lost by trying.
        if (unlinkat(fd, name.c_str(), folder ? AT_REMOVEDIR : 0) != 0 && errno != ENOENT &&
            failure == 0)
            failure = errno;
    }
    return failure;
}

} // namespace

bool ListFolderAt(int fd, std::vector<std::string>& names) {
    // closedir also closes the descriptor given to fdopendir, so a duplicate is handed over and
    // the caller's `fd` stays open.
    int listed = dup(fd);
    DIR* dir = listed >= 0 ? fdopendir(listed) : nullptr;
    if (!dir) {
        int cause = errno;
        if (listed >= 0)
            close(listed);
        // Restores the errno of the dup or fdopendir that failed, since the close before it may
        // have changed it.
        errno = cause;
        return false;
    }
    rewinddir(dir); // the copy shares its position with `fd`, which may have been read before
    while (const dirent* entry = readdir(dir))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    closedir(dir);
    return true;
}

bool MayDelete(const char* path, const char* workFolder) {
    std::string relative;
    // The separator count matters when the work folder is the root: "/x" has one and is refused,
    // "/x/y" has two and may pass.
    return path[0] == kPathSeparator && PathCountSeparators(path) >= 2 &&
           RelativeBelow(path, workFolder, relative);
}

FolderClaim ClaimWorkFolder(const char* folder, const char* workFolder) {
    ParentFolder parent;
    if (!OpenParent(folder, workFolder, Way::create, parent))
        return FolderClaim::failed;
    // Making the folder first and looking only on EEXIST leaves no gap between a check and the
    // creation, so `made` means that this call made it.
    if (mkdirat(parent.fd, parent.leaf.c_str(), 0700) == 0)
        return FolderClaim::made;
    if (errno != EEXIST)
        return FolderClaim::failed;
    struct stat st;
    if (fstatat(parent.fd, parent.leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return FolderClaim::failed;
    bool ours =
        S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & (S_IRWXG | S_IRWXO)) == 0;
    return ours ? FolderClaim::ours : FolderClaim::foreign;
}

bool WorkFileExists(const char* path, const char* workFolder) {
    // A path that names nothing even when links are followed names nothing without them:
    // before an extraction this one call answers.
    std::string diskPath;
    struct stat st;
    if (ProgramPathToDisk(path, diskPath) && stat(diskPath.c_str(), &st) != 0 &&
        (errno == ENOENT || errno == ENOTDIR))
        return false;
    // The quick check above follows links and can only say no; a yes needs this walk, in which
    // each folder on the way must be owned and closed.
    ParentFolder parent;
    return OpenParent(path, workFolder, Way::owned, parent) &&
           fstatat(parent.fd, parent.leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISREG(st.st_mode);
}

void DeleteWorkFile(const char* path, const char* workFolder) {
    ParentFolder parent;
    int cause = 0;
    if (!MayDelete(path, workFolder))
        cause = kOutside;
    else if (!OpenParent(path, workFolder, Way::existing, parent))
        cause = parent.cause;
    else if (unlinkat(parent.fd, parent.leaf.c_str(), 0) != 0)
        cause = errno;
    // A copy that is already gone is what the caller wanted, so ENOENT is not logged.
    if (cause != 0 && cause != ENOENT)
        LogArchiveLine(path, Reason(IDS_COPY_NOT_DELETED).Add(CauseReason(cause)));
}

bool CreateWorkMark(const char* path, const char* workFolder) {
    ParentFolder parent;
    // Folders on the way are not created here, so the folder to be marked must exist first and be
    // closed to other users.
    if (!OpenParent(path, workFolder, Way::owned, parent))
        return false;
    int fd = openat(parent.fd, parent.leaf.c_str(),
                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0)
        close(fd);
    // A name already taken counts as success, so marking the same folder twice does no harm.
    return fd >= 0 || errno == EEXIST;
}

void RemoveTree(const char* folder, const char* workFolder) {
    ParentFolder parent;
    int cause = 0;
    if (!MayDelete(folder, workFolder)) {
        cause = kOutside;
    } else if (!OpenParent(folder, workFolder, Way::existing, parent)) {
        cause = parent.cause;
    } else {
        int fd =
            openat(parent.fd, parent.leaf.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            cause = errno;
        } else {
            cause = RemoveEntries(fd);
            close(fd);
            // The folder can only go once it is empty. When an entry stayed behind, the cause from
            // RemoveEntries is kept, as it says more than the failure that follows from it.
            if (unlinkat(parent.fd, parent.leaf.c_str(), AT_REMOVEDIR) != 0 && cause == 0)
                cause = errno;
        }
    }
    if (cause != 0 && cause != ENOENT)
        LogArchiveLine(folder, Reason(IDS_FOLDER_NOT_REMOVED).Add(CauseReason(cause)));
}

// The folder is closed last because unlinkat still needs it. After a successful Commit there is
// neither an open file nor a temporary name, so only the folder is closed.
CWorkFileWriter::~CWorkFileWriter() {
    if (file_ >= 0)
        close(file_);
    if (!temporary_.empty())
        unlinkat(folder_, temporary_.c_str(), 0);
    if (folder_ >= 0)
        close(folder_);
}

bool CWorkFileWriter::Create(const char* path, const char* workFolder, Reason& error) {
    ParentFolder parent;
    if (!OpenParent(path, workFolder, Way::create, parent)) {
        error = CauseReason(parent.cause);
        return false;
    }
    // The swap takes the descriptor over from `parent`, whose destructor would otherwise close it
    // at the end of this call.
    std::swap(folder_, parent.fd);
    name_ = parent.leaf;
    static unsigned counter = 0;
    static const std::string prefix = OwnTemporaryPrefix(kPartStem);
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The counter is shared by all writers of the process, so each attempt gets a new number.
        // A name that a former process with the same id left behind gives EEXIST and the next
        // number is tried; other errors end the loop.
        std::string candidate = prefix + std::to_string(++counter);
        file_ = openat(folder_, candidate.c_str(),
                       O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (file_ >= 0) {
            temporary_ = candidate;
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    error = Reason().Add(SystemErrorText(errno));
    return false;
}

bool CWorkFileWriter::Write(const char* data, std::size_t size, Reason& error) {
    return WriteAllBytes(file_, data, size, error);
}

bool CWorkFileWriter::Commit(Reason& error) {
    // The file is closed before the rename because close can still report a failed write, and such
    // a copy must not take the final name. `file_` is reset either way, so the destructor does not
    // close it again.
    int closed = close(file_);
    file_ = -1;
    // Both names lie in the same folder, so the rename is one atomic step that also replaces an
    // older copy of that name.
    if (closed != 0 || renameat(folder_, temporary_.c_str(), folder_, name_.c_str()) != 0) {
        error = Reason().Add(SystemErrorText(errno));
        return false;
    }
    // An empty name tells the destructor that nothing is left to discard; after a failure the name
    // stays and the destructor removes the file.
    temporary_.clear();
    return true;
}
