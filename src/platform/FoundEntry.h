// The entry a folder search handed out last on this thread, under both of its names: the
// program path (CP932) and the path on disk as the folder listing gave it. Opening the file
// just found is the common case; it then needs neither a conversion of its path back to
// the disk's encoding nor a second status call, since the search has the status already.
//
// Only exact names are remembered: the search lists a name only when its CP932 form
// converts back to the same bytes, and the folder part is the conversion of the search's
// own folder, so the disk path given here is exactly what converting the program path
// would give.
#pragma once

#include <string>

// Called by the folder search for each entry it hands out.
void RememberFoundEntry(const std::string& programFolder, const char* name,
                        const std::string& diskFolder, const char* diskName, bool regularFile);

// True when `path` is the entry found last, with its disk path; `regularFile` tells
// whether the search saw a regular file there.
bool FoundEntryDiskPath(const char* path, std::string& diskPath, bool& regularFile);
