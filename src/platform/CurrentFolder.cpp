/*
 * Wraps getcwd and chdir, converting between disk and program paths on the way.
 */
#include "platform/CurrentFolder.h"

#include "platform/PathRules.h"

#include <cerrno>
#include <cstdlib>
#include <unistd.h>

bool GetCurrentFolder(std::string& folder) {
    // With a null buffer getcwd allocates the result itself, so it must be freed after conversion,
    // whether that succeeds or not.
    char* diskFolder = ::getcwd(nullptr, 0);
    if (!diskFolder)
        return false;
    bool converted = DiskPathToProgram(diskFolder, folder);
    std::free(diskFolder);
    return converted;
}

bool SetCurrentFolder(const char* folder) {
    std::string diskFolder;
    if (!ProgramPathToDisk(folder, diskFolder)) {
        errno = EILSEQ;
        return false;
    }
    return ::chdir(diskFolder.c_str()) == 0;
}
