// Search-log lines about archives and their members: the archive's path, for a member ";"
// and its path, then a space and the reason in parentheses.
#pragma once

#include "platform/Reason.h"

void LogArchiveLine(const char* archivePath, const Reason& reason);
void LogMemberLine(const char* archivePath, const char* memberPath, const Reason& reason);

// The note that an extraction folder's usual name was taken, so the copies go to another
// folder: a warning, nothing was left out.
void LogOtherExtractionFolder(const char* usualFolder, const char* folder);
// The reason is such a note.
bool IsExtractionFolderNote(const Reason& reason);
