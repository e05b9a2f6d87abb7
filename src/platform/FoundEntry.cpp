#include "platform/FoundEntry.h"

#include <cstring>

namespace {

struct FoundEntry {
    std::string programPath;
    std::string diskPath;
    bool regularFile = false;
};

// The strings keep their room from entry to entry, so remembering allocates nothing once
// they have grown to the longest path.
FoundEntry& LastFound() {
    thread_local FoundEntry entry;
    return entry;
}

} // namespace

void RememberFoundEntry(const std::string& programFolder, const char* name,
                        const std::string& diskFolder, const char* diskName, bool regularFile) {
    FoundEntry& entry = LastFound();
    entry.programPath.assign(programFolder).append(name);
    entry.diskPath.assign(diskFolder).append(diskName);
    entry.regularFile = regularFile;
}

bool FoundEntryDiskPath(const char* path, std::string& diskPath, bool& regularFile) {
    const FoundEntry& entry = LastFound();
    if (entry.programPath.empty() || std::strcmp(path, entry.programPath.c_str()) != 0)
        return false;
    diskPath = entry.diskPath;
    regularFile = entry.regularFile;
    return true;
}
