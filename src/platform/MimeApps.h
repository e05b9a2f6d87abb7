// The desktop's file-type associations, kept as freedesktop.org defines them: the
// MIME type of a file, and the default application of a type from the mimeapps.list files
// and the installed desktop entries, found through XDG_CONFIG_HOME, XDG_CONFIG_DIRS,
// XDG_DATA_HOME and XDG_DATA_DIRS. Everything is looked up synchronously. Texts are disk
// texts (UTF-8).
#pragma once

#include "platform/DesktopEntry.h"

#include <string>

// The MIME type of an existing file as `xdg-mime query filetype` names it (which asks the
// desktop's own service where there is one); empty when the file does not exist or the
// type cannot be told.
std::string QueryFileType(const std::string& file);

// The entry of the type's default application: the user's and the system's choices in
// mimeapps.list ([Default Applications]), then the added associations, then every installed
// entry that declares the type (mimeinfo.cache), leaving out removed associations. Only an
// entry that is installed, not hidden, not run in a terminal and whose program exists
// counts. False when none does.
bool FindDefaultApplication(const std::string& mimeType, DesktopEntry& entry);

// The argument vector that opens `file` with the entry: its Exec line expanded, the program
// found in PATH.
// False when the line cannot be read or its program does not exist.
bool EntryCommand(const DesktopEntry& entry, const std::string& file,
                  std::vector<std::string>& argv);
