/*
 * Builds the paths and reasons of archive log lines and hands them to the common problem log. The
 * extraction folder note is recognised later by its first string id, not by its text.
 */
#include "files/archives/ArchiveLog.h"

#include "platform/Ports.h"
#include "platform/StringIds.h"

#include <string>

void LogArchiveLine(const char* archivePath, const Reason& reason) {
    LogProblemToSearchLog(archivePath, reason);
}

void LogMemberLine(const char* archivePath, const char* memberPath, const Reason& reason) {
    std::string member = std::string(archivePath) + ";" + memberPath;
    LogProblemToSearchLog(member.c_str(), reason);
}

void LogOtherExtractionFolder(const char* usualFolder, const char* folder) {
    LogArchiveLine(usualFolder, Reason(IDS_OTHER_EXTRACTION_FOLDER).Add(folder));
}

bool IsExtractionFolderNote(const Reason& reason) {
    return reason.FirstId() == IDS_OTHER_EXTRACTION_FOLDER;
}
