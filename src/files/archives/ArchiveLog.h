// Search-log lines about archives and their members: the archive's path, for a member ";"
// and its path, then a space and the reason in parentheses.
#pragma once

#include <string>

void LogArchiveLine(const char* archivePath, const char* reason);
void LogMemberLine(const char* archivePath, const char* memberPath, const char* reason);

// The note that an extraction folder's usual name was taken, so the copies go to another
// folder: a warning, nothing was left out.
void LogOtherExtractionFolder(const char* usualFolder, const char* folder);
// The line is such a note (without the log's leading space).
bool IsExtractionFolderNote(const std::string& line);
