// Temporary files of our own naming that a killed process left behind. Each is named with a
// stem, the pid of the process writing it, a dash and a unique part, so that a file of a
// process that still runs is never taken for a leftover.
#pragma once

#include <string>

// The name start of this process's temporary files: the stem, the pid and a dash.
std::string OwnTemporaryPrefix(const char* stem);

// Removes from the folder open on `folderFd` the regular files of this user named with the
// stem whose process is gone. A name of the stem without a pid (as older versions wrote it)
// counts as left behind once it is an hour old: no save takes that long.
void RemoveLeftTemporaries(int folderFd, const char* stem);
