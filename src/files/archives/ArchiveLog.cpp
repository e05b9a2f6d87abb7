#include "files/archives/ArchiveLog.h"

#include "platform/Ports.h"

#include <string>

namespace {

const char kOtherFolder[] = "belongs to another user or is open to others; copies go to ";

} // namespace

void LogArchiveLine(const char* archivePath, const char* reason) {
    LogProblemToSearchLog(archivePath, reason);
}

void LogMemberLine(const char* archivePath, const char* memberPath, const char* reason) {
    std::string member = std::string(archivePath) + ";" + memberPath;
    LogProblemToSearchLog(member.c_str(), reason);
}

void LogOtherExtractionFolder(const char* usualFolder, const char* folder) {
    LogArchiveLine(usualFolder, (std::string(kOtherFolder) + folder).c_str());
}

bool IsExtractionFolderNote(const std::string& line) {
    std::size_t open = line.find(" (");
    return open != std::string::npos && line.ends_with(")") &&
           line.compare(open + 2, sizeof kOtherFolder - 1, kOtherFolder) == 0;
}
