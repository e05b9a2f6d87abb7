// The process's current folder, as a program path (CP932).
#pragma once

#include <string>

// The current folder without a trailing separator (the root is "/"). False when the system
// cannot tell it or its name has no CP932 form.
bool GetCurrentFolder(std::string& folder);
// False when the folder cannot be entered or its name has no form on the disk; errno tells
// why.
bool SetCurrentFolder(const char* folder);
