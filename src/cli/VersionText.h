// What --version prints: the program's version and what this build can do.
#pragma once

#include <string>

// `version`: the number the build was given.
std::string VersionText(const char* version);
