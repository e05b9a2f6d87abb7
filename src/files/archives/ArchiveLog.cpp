#include "files/archives/ArchiveLog.h"

#include "platform/Ports.h"

#include <string>

void LogArchiveLine(const char* archivePath, const char* reason) {
    std::string line = std::string(archivePath) + " (" + reason + ")";
    LogToSearchLog(line.c_str());
}

void LogMemberLine(const char* archivePath, const char* memberPath, const char* reason) {
    std::string line = std::string(archivePath) + ";" + memberPath + " (" + reason + ")";
    LogToSearchLog(line.c_str());
}
