/*
 * Marks extraction folders with their owner and clears away what ended programs left in the work
 * folder. RemoveStaleExtractions looks at each closed folder of this user and sorts the owner
 * marks in it into running and ended ones. If there are marks but no running owner, the whole tree
 * is removed. If an owner still runs, only the ended marks and the partial copies of processes
 * without a running mark go. MarkExtractionFolder leaves the mark on which this decision rests, so
 * a folder without one stays as it is.
 */
#include "files/archives/StaleExtractions.h"

#include "files/archives/ArchiveLog.h"
#include "files/archives/WorkFolderFiles.h"
#include "platform/ErrorText.h"
#include "platform/PathRules.h"
#include "platform/ProcessStamp.h"
#include "platform/StringIds.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// A folder that cannot be listed yields no names here. To OwnersIn it then looks like a folder
// without marks, which is kept.
std::vector<std::string> NamesIn(int fd) {
    std::vector<std::string> names;
    ListFolderAt(fd, names);
    return names;
}

bool StartsWith(const std::string& name, const char* prefix) {
    return name.compare(0, std::strlen(prefix), prefix) == 0;
}

// A folder this user made for itself, as extraction folders are made: no link, closed to
// everyone else.
bool IsClosedFolderOfOurs(int parent, const char* name) {
    struct stat st;
    return fstatat(parent, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == geteuid() && (st.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

struct Owners {
    std::set<long> runningPids;
    std::vector<std::string> endedMarks;
    // True once a mark of either kind is found; it tells a folder whose owners have all ended from
    // one that never had a mark.
    bool any = false;
};

Owners OwnersIn(int folder) {
    Owners owners;
    for (const std::string& name : NamesIn(folder)) {
        if (!StartsWith(name, kOwnerMarkPrefix))
            continue;
        owners.any = true;
        std::string stamp = name.substr(std::strlen(kOwnerMarkPrefix));
        if (StampedProcessRuns(stamp))
            owners.runningPids.insert(PidOfStamp(stamp));
        else
            owners.endedMarks.push_back(name);
    }
    return owners;
}

// The writer's process id of a half-written copy's name; -1 for any other name.
long WriterOf(const std::string& name) {
    if (!StartsWith(name, kPartialCopyPrefix))
        return -1;
    const char* digits = name.c_str() + std::strlen(kPartialCopyPrefix);
    char* end = nullptr;
    long pid = std::strtol(digits, &end, 10);
    // Digits and a '-' right after them are both required: ".zv-part-123-4" gives 123, while
    // ".zv-part-123" and ".zv-part-x" give -1.
    return end != digits && *end == '-' ? pid : -1;
}

// Removes the half-written copies below the folder open on `fd` whose writers no longer
// hold the folder; answers the first failure's errno, 0 when none.
int RemoveEndedPartials(int fd, const std::set<long>& running) {
    // A failure does not stop the walk: the remaining entries are still tried and the first errno
    // is kept. A file already gone is no failure, since another program may be tidying the same
    // folder.
    int failure = 0;
    for (const std::string& name : NamesIn(fd)) {
        struct stat st;
        if (fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        int cause = 0;
        if (S_ISDIR(st.st_mode)) {
            // The entry may have been replaced since fstatat looked at it; O_NOFOLLOW keeps a link
            // put in its place from being entered.
            int sub = openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            cause = sub >= 0 ? RemoveEndedPartials(sub, running) : errno;
            if (sub >= 0)
                close(sub);
        } else if (long writer = WriterOf(name);
                   S_ISREG(st.st_mode) && writer > 0 && running.count(writer) == 0 &&
                   unlinkat(fd, name.c_str(), 0) != 0 && errno != ENOENT) {
            cause = errno;
        }
        if (failure == 0)
            failure = cause;
    }
    return failure;
}

// A folder still held by a running program keeps everything but what ended ones left.
void TidyHeldFolder(int folder, const Owners& owners, const std::string& path) {
    // The copies go before the marks: if the program is stopped in between, the ended marks are
    // still there and the next start tidies the folder again.
    int failure = RemoveEndedPartials(folder, owners.runningPids);
    for (const std::string& mark : owners.endedMarks)
        if (unlinkat(folder, mark.c_str(), 0) != 0 && errno != ENOENT && failure == 0)
            failure = errno;
    if (failure != 0)
        LogArchiveLine(path.c_str(),
                       Reason(IDS_ENDED_FILES_NOT_REMOVED).Add(SystemErrorText(failure)));
}

} // namespace

bool MarkExtractionFolder(const char* folder, const char* workFolder) {
    // The name has the form OwnersIn expects: the prefix it searches for, then the stamp it checks
    // for a running process.
    std::string mark = std::string(folder) + kPathSeparator + kOwnerMarkPrefix + OwnStamp();
    return CreateWorkMark(mark.c_str(), workFolder);
}

int RemoveStaleExtractions(const char* workFolder) {
    std::string diskWork;
    if (!ProgramPathToDisk(workFolder, diskWork))
        return 0;
    int work = open(diskWork.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (work < 0)
        return 0;
    int removed = 0;
    for (const std::string& name : NamesIn(work)) {
        std::string programName;
        // The listed names are in disk form, but RemoveTree and the log take program paths, so a
        // name without a program form is passed over.
        if (!IsClosedFolderOfOurs(work, name.c_str()) ||
            !DiskPathToProgram(name.c_str(), programName))
            continue;
        int folder = openat(work, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folder < 0)
            continue;
        Owners owners = OwnersIn(folder);
        std::string path = std::string(workFolder);
        if (!PathEndsWithSeparator(path.c_str()))
            path += kPathSeparator;
        path += programName;
        // An empty set of running pids is not enough, because a folder without marks has one too;
        // `any` keeps such a folder.
        if (owners.any && owners.runningPids.empty()) {
            close(folder);
            RemoveTree(path.c_str(), workFolder);
            ++removed;
            continue;
        }
        if (!owners.endedMarks.empty())
            TidyHeldFolder(folder, owners, path);
        close(folder);
    }
    close(work);
    return removed;
}
