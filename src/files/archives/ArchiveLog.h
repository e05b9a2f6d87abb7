// Search-log lines about archives and their members: the archive's path, for a member ";"
// and its path, then a space and the reason in parentheses.
#pragma once

void LogArchiveLine(const char* archivePath, const char* reason);
void LogMemberLine(const char* archivePath, const char* memberPath, const char* reason);
