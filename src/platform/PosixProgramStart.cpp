/*
 * Turns CP932 texts into disk paths, picks a program through the desktop's file associations or
 * PATH, and either hands its path back as CP932 or starts it. A failed lookup travels as an empty
 * string and ends as an empty answer or false. No state is kept between calls.
 */
#include "platform/PosixProgramStart.h"

#include "platform/ChildProcess.h"
#include "platform/MimeApps.h"
#include "platform/PathRules.h"

#include <strings.h>

namespace {

const char kTextType[] = "text/plain";

std::string ToProgramText(const std::string& disk) {
    std::string text;
    return DiskPathToProgram(disk.c_str(), text) ? text : std::string();
}

// The program (a disk path) of the type's default application; empty when there is none.
std::string DefaultProgramOf(const std::string& mimeType) {
    DesktopEntry entry;
    std::vector<std::string> argv;
    // An empty file will do, since just the program in argv[0] is wanted. An empty MIME type, the
    // answer for an unknown file, fails in the lookup.
    if (!FindDefaultApplication(mimeType, entry) || !EntryCommand(entry, "", argv))
        return {};
    return argv[0];
}

// The executable (a disk path) a program name stands for. Settings brought from Windows
// name NOTEPAD.EXE as the editor; here that is the desktop's text editor.
std::string ResolveProgram(const char* program) {
    // Compares the whole text, so the name with a folder in front is looked up like other
    // programs.
    if (strcasecmp(program, "NOTEPAD.EXE") == 0)
        return DefaultProgramOf(kTextType);
    std::string disk;
    return ProgramPathToDisk(program, disk) ? FindInPath(disk) : std::string();
}

} // namespace

std::string PosixProgramStart::AssociatedProgram(const char* file) {
    std::string disk;
    if (!ProgramPathToDisk(file, disk))
        return {};
    return ToProgramText(DefaultProgramOf(QueryFileType(disk)));
}

std::string PosixProgramStart::FindExecutable(const char* program) {
    return ToProgramText(ResolveProgram(program));
}

std::string PosixProgramStart::TextFileProgram() {
    return ToProgramText(DefaultProgramOf(kTextType));
}

bool PosixProgramStart::OpenAssociated(const char* file, const char* folder) {
    std::string diskFile;
    std::string diskFolder;
    if (!ProgramPathToDisk(file, diskFile) || !ProgramPathToDisk(folder, diskFolder))
        return false;
    DesktopEntry entry;
    std::vector<std::string> argv;
    if (!FindDefaultApplication(QueryFileType(diskFile), entry) ||
        !EntryCommand(entry, diskFile, argv))
        return false;
    // The entry's own working folder wins over the caller's.
    return StartDetached(argv, entry.workingFolder.empty() ? diskFolder : entry.workingFolder);
}

bool PosixProgramStart::Start(const std::vector<std::string>& argv, const char* folder) {
    if (argv.empty())
        return false;
    std::vector<std::string> disk(argv.size());
    disk[0] = ResolveProgram(argv[0].c_str());
    if (disk[0].empty())
        return false;
    // One argument without a disk form stops the start before a process exists.
    for (size_t i = 1; i < argv.size(); ++i)
        if (!ProgramPathToDisk(argv[i].c_str(), disk[i]))
            return false;
    std::string diskFolder;
    return ProgramPathToDisk(folder, diskFolder) && StartDetached(disk, diskFolder);
}
