#include "files/FolderUtil.h"

#include "platform/PathRules.h"

#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool EndsWithSeparator(const CDString& path) {
    return !path.IsEmpty() && PathLastSeparator(path) == path.GetLength() - 1;
}

} // namespace

void AddBackslash(CDString& path) {
    if (!path.IsEmpty() && !EndsWithSeparator(path))
        path += kPathSeparator;
}

void RemoveBackslash(CDString& path) {
    if (EndsWithSeparator(path) && path.GetLength() > PathDriveLength(path) + 1)
        path.ReleaseBuffer(path.GetLength() - 1);
}

CDString GetCurrentFolder() {
    std::string folder;
    if (!GetCurrentFolder(folder))
        return CDString();
    return CDString(folder.c_str());
}

bool FolderExists(const char* path) {
    // Entering a folder takes a folder with search permission. Asking for exactly that
    // leaves the current folder alone, even one that has no program form to return to.
    CDString folder(path);
    RemoveBackslash(folder);
    std::string diskPath;
    struct stat st;
    return ProgramPathToDisk(folder, diskPath) && stat(diskPath.c_str(), &st) == 0 &&
           S_ISDIR(st.st_mode) && access(diskPath.c_str(), X_OK) == 0;
}
