// -f FILE: the keywords of a file, one a line, as one expression that holds where any of
// them does. Each keyword is taken literally: the metacharacters in it are escaped.
#pragma once

#include <string>

class CMetaCharSet;

// The expression in CP932, and `unicodeExpression` as typed when its keywords hold
// characters Shift-JIS cannot write (as for a typed keyword, TypedKeywordToCp932). False with
// `problem` (UTF-8) when the file cannot be read, holds no keyword or a line that is no
// UTF-8 (or more such characters than can be searched for), or the metacharacters are not
// the standard ones.
bool KeywordsFromFile(const std::string& fileName, const CMetaCharSet& metaChars,
                      std::string& expression, std::string& unicodeExpression,
                      std::string& problem);
