#include "platform/TempFiles.h"

#include "platform/Cp932.h"
#include "platform/PathRules.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace {

std::string PrefixPart(const char* prefix) {
    std::string part;
    for (int i = 0; prefix[i] != '\0' && part.size() < 3; ++i) {
        bool lead = IsCp932LeadByte(static_cast<unsigned char>(prefix[i])) && prefix[i + 1] != '\0';
        // With two bytes taken, a double-byte character would make four, so the prefix ends at
        // two.
        if (lead && part.size() + 2 > 3)
            break;
        part += prefix[i];
        if (lead)
            part += prefix[++i];
    }
    return part;
}

std::string NameWithNumber(const std::string& stem, unsigned number) {
    char digits[16];
    // The mask keeps the low 16 bits: 0x12345 gives "2345".
    std::snprintf(digits, sizeof digits, "%X", number & 0xFFFFu);
    return stem + digits + ".TMP";
}

// Creates the file only when no entry of that name exists; false with errno otherwise.
bool CreateNew(const std::string& name) {
    std::string diskName;
    if (!ProgramPathToDisk(name.c_str(), diskName)) {
        errno = EILSEQ;
        return false;
    }
    // O_EXCL makes the check and the creation one step, so two processes cannot both get the same
    // name.
    int fd = ::open(diskName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

} // namespace

bool GetTempFolder(std::string& folder) {
    // A relative TMPDIR would move with the current folder, which the program changes.
    const char* tmpdir = std::getenv("TMPDIR");
    if (!DiskPathToProgram(tmpdir && *tmpdir == '/' ? tmpdir : "/tmp", folder))
        return false;
    if (!PathEndsWithSeparator(folder.c_str()))
        folder += kPathSeparator;
    return true;
}

bool GetTempFileName(const char* folder, const char* prefix, unsigned unique, std::string& name) {
    std::string stem = folder;
    if (!stem.empty() && !PathEndsWithSeparator(stem.c_str()))
        stem += kPathSeparator;
    stem += PrefixPart(prefix);
    if (unique != 0) {
        name = NameWithNumber(stem, unique);
        return true;
    }
    unsigned first =
        (static_cast<unsigned>(std::time(nullptr)) ^ static_cast<unsigned>(::getpid())) & 0xFFFFu;
    // The loop wraps from FFFF to 1, so a start at 0 would not come round again and the search
    // could not end.
    if (first == 0)
        first = 1;
    unsigned number = first;
    do {
        std::string candidate = NameWithNumber(stem, number);
        if (CreateNew(candidate)) {
            name = candidate;
            return true;
        }
        // Another number helps only when the name is taken; other errors would return for the next
        // name too.
        if (errno != EEXIST)
            return false;
        number = number == 0xFFFFu ? 1 : number + 1;
    } while (number != first);
    errno = EEXIST;
    return false;
}
