// Where the program keeps its files. Everything the program writes (the settings file,
// METASTR.INI, the automatic tag file) lives in the settings folder:
//   $ZOLVANE_HOME when set, else $XDG_CONFIG_HOME/zolvane, else ~/.config/zolvane.
// The folder is created by the first write into it. Read-only data (the help) lives in
// ../share/zolvane beside the executable's folder when that exists, else next to the
// executable. Every path here is a native path (the locale's encoding, '/' separators),
// without a trailing '/' on folders; the environment is read anew at each call.
#pragma once

#include "platform/Reason.h"

#include <string>

class CProfileFile;

// The executable's base name, which names the settings file; "zolvane" unless the front
// end sets another.
void SetProgramBaseName(const std::string& name);
const std::string& ProgramBaseName();

std::string SettingsFolder();
// Creates the settings folder when it is missing; false (with the reason) when it cannot be.
bool EnsureSettingsFolder(Reason* error = nullptr);

std::string SettingsFilePath(); // <settings folder>/<base name>.INI
std::string MetaStrFilePath();  // <settings folder>/METASTR.INI
std::string AutoTagFilePath();  // <settings folder>/_auto_.tax
std::string ExecutableFolder(); // empty when the executable's path cannot be found
std::string DataFolder();

// The shared profile of the settings file as the environment names it now.
CProfileFile& SettingsProfile();
