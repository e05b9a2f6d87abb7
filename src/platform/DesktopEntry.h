// Desktop entries (the ".desktop" files that describe an application to the desktop) and the
// key files they share their format with (mimeapps.list, mimeinfo.cache). Texts are disk
// texts (UTF-8).
#pragma once

#include <map>
#include <string>
#include <vector>

// The keys of one group ("[Desktop Entry]") of a key file, values as written. Empty when the
// file or the group is missing.
std::map<std::string, std::string> ReadKeyFileGroup(const std::string& path, const char* group);

struct DesktopEntry {
    std::string file; // the desktop entry's own path
    std::string name;
    std::string icon;
    std::string exec;    // the command line with its field codes
    std::string tryExec; // a program that must exist for the entry to be used
    std::string workingFolder;
    bool terminal = false; // the program runs in a terminal
    bool hidden = false;   // the entry counts as deleted
};

// Reads the entry's "[Desktop Entry]" group; false when it has no Exec line.
bool LoadDesktopEntry(const std::string& path, DesktopEntry& entry);

// The argument vector of the Exec line for one file: quoting and escapes undone, %f %F %u %U
// replaced by the file (always one argument, whatever it holds; appended when the line has
// none of them), %i by "--icon" and the icon, %c by the name, %k by the entry's path, %% by
// "%", the other codes dropped. False for a line that is empty or has an open quote.
bool ExpandExecLine(const DesktopEntry& entry, const std::string& file,
                    std::vector<std::string>& argv);
