// Small folder helpers: the trailing separator of a folder path, the process's current
// folder, and whether a folder can be entered. Paths are program paths (CP932).
// SetCurrentFolder comes from the platform layer; a trailing separator does not disturb it.
#pragma once

#include "core/text/CDString.h"
#include "platform/CurrentFolder.h"

// Appends a separator to a non-empty path that does not end with one.
void AddBackslash(CDString& path);
// Removes a trailing separator, except from a root (the separator alone, or a drive root).
void RemoveBackslash(CDString& path);

// The current folder of the process; empty when it cannot be read or has no CP932 form.
CDString GetCurrentFolder();
// True when the path names a folder that could be made the current one. The current folder
// itself is left alone.
bool FolderExists(const char* path);
