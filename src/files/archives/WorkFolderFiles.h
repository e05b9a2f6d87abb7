// Files and folders below the work folder, where archive members are extracted. Everything
// below the work folder is reached folder by folder without following symbolic links
// (O_NOFOLLOW, *at calls), so a link found there is never followed, and nothing outside the
// work folder is ever written or deleted. Paths are program paths (CP932).
#pragma once

#include "platform/Reason.h"

#include <cstddef>
#include <string>
#include <vector>

// The safety rule for deleting: an absolute path with at least two separators that lies
// inside the work folder (below it, with no '..' component).
bool MayDelete(const char* path, const char* workFolder);

// What stands at a folder path below the work folder that the program wants for itself.
enum class FolderClaim {
    made,    // it was missing and has been made, open to this user only
    ours,    // a real folder of this user, closed to everyone else
    foreign, // a link, a file, or a folder of another user or open to others
    failed,  // it could not be looked at or made
};
FolderClaim ClaimWorkFolder(const char* folder, const char* workFolder);

// A regular file is at `path` below the work folder, reached without symbolic links through
// folders of this user that are closed to everyone else: a copy that may be used. Another
// user may make a folder of a copy's former name in a shared work folder.
bool WorkFileExists(const char* path, const char* workFolder);

// Deletes one extracted copy (a link is deleted, never its target) under the safety rule. A
// refusal, and a failure other than the copy being gone already, go to the search log.
void DeleteWorkFile(const char* path, const char* workFolder);

// The names in the folder open on `fd`, "." and ".." left out; false (with errno) when it
// cannot be read.
bool ListFolderAt(int fd, std::vector<std::string>& names);

// Creates an empty file at `path` below the work folder, unless one stands there already.
// False when it cannot be made.
bool CreateWorkMark(const char* path, const char* workFolder);

// Removes `folder` with everything in it under the safety rule, never following a symbolic
// link and never leaving the folder. A refusal or a failure goes to the search log once.
void RemoveTree(const char* folder, const char* workFolder);

// Copies being written are named this, followed by the writer's process id, '-' and a number.
constexpr const char* kPartialCopyPrefix = ".zv-part-";

// A new file at `path` below the work folder. The folders on the way are created; the data
// goes to a temporary name and takes `path` only on Commit, so an interrupted extraction
// never leaves a copy that looks complete. Destroying an uncommitted writer discards the data.
class CWorkFileWriter {
public:
    CWorkFileWriter() = default;
    ~CWorkFileWriter();
    CWorkFileWriter(const CWorkFileWriter&) = delete;
    CWorkFileWriter& operator=(const CWorkFileWriter&) = delete;

    // Each answers false with the reason in `error`.
    bool Create(const char* path, const char* workFolder, Reason& error);
    bool Write(const char* data, std::size_t size, Reason& error);
    bool Commit(Reason& error);

private:
    int folder_ = -1;
    int file_ = -1;
    std::string temporary_;
    std::string name_;
};
