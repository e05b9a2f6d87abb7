#include "platform/PathRules.h"

#include "platform/Cp932.h"
#include "platform/FoundEntry.h"

#include <cstring>

namespace {

// Bytes of the character at `text`: a lead byte takes its trail byte with it, unless the
// text ends after it.
int CharBytes(const char* text) {
    return IsCp932LeadByte(static_cast<unsigned char>(text[0])) && text[1] != '\0' ? 2 : 1;
}

} // namespace

int PathDriveLength(const char*) {
    return 0;
}

int PathLastSeparator(const char* path) {
    int last = -1;
    for (int i = 0; path[i] != '\0'; i += CharBytes(path + i))
        if (path[i] == kPathSeparator)
            last = i;
    return last;
}

int PathCountSeparators(const char* path) {
    int count = 0;
    for (int i = 0; path[i] != '\0'; i += CharBytes(path + i))
        if (path[i] == kPathSeparator)
            ++count;
    return count;
}

bool PathEndsWithSeparator(const char* path) {
    int length = static_cast<int>(std::strlen(path));
    return length > 0 && PathLastSeparator(path) == length - 1;
}

bool PathEndsWithFolderMark(const char* path) {
    return PathEndsWithSeparator(path) ||
           (*path != '\0' && PathDriveLength(path) == static_cast<int>(std::strlen(path)));
}

void ApplyPathCase(char*) {}

// The entry just found by a folder search is the path asked for most often.
bool ProgramPathToDisk(const char* path, std::string& diskPath) {
    bool regularFile = false;
    return FoundEntryDiskPath(path, diskPath, regularFile) ||
           Cp932ToUtf8(path, std::strlen(path), diskPath);
}

bool DiskPathToProgram(const char* diskPath, std::string& path) {
    return Utf8ToCp932Exact(diskPath, std::strlen(diskPath), path);
}
