// -f FILE: the keywords of a file, one a line, as one expression that holds where any of
// them does. Each keyword is taken literally: the metacharacters in it are escaped.
#pragma once

#include <string>

class CMetaCharSet;

// False with `problem` (UTF-8) when the file cannot be read, holds no keyword or a line
// Shift-JIS cannot write, or the metacharacters are not the standard ones.
bool KeywordsFromFile(const std::string& fileName, const CMetaCharSet& metaChars,
                      std::string& expression, std::string& problem);
