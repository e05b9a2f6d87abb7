// The values of command-line options that need more than a word or a number: file-type
// lists, areas, file names, file classes and dates. Each answers false with `problem`
// (UTF-8) for a value it cannot take.
#pragma once

#include "cli/DiveArguments.h"

#include <cstdint>
#include <optional>
#include <string>

// File-name patterns as the dive reads them: ';' between patterns, ',' taken as ';'. A word
// without '*', '?' or '.' names a type by its extension: "py" is "*.py".
std::string FileTypeList(const std::string& text);

// A folder, or a file to search on its own. `given` false: the current folder by default,
// whose paths are printed without a leading "./".
bool ParseArea(const std::string& text, bool given, DiveArea& area, std::string& problem);

// An absolute program path for a file name given on the command line.
bool ParseFilePath(const std::string& option, const std::string& text, std::string& path,
                   std::string& problem);

// "sys,hidden,prog,doc,other" as FileClass bits.
bool ParseClasses(const std::string& text, int& mask, std::string& problem);

// A local date with an optional time, as seconds since 1970; a missing time is 00:00 for a
// start and 23:59 for an end.
bool ParseDate(const std::string& option, const std::string& text, bool end,
               std::optional<int32_t>& time, std::string& problem);
