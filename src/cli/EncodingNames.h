// The names --encoding takes: the program's own short ones and the names iconv, Python and
// editors give the same encodings, compared without case.
#pragma once

#include <optional>
#include <string>

// The EncodingChoice a name stands for. UTF-16 names of either byte order are one choice:
// the byte order is read from each document's mark or its zero bytes.
std::optional<int> EncodingChoiceNamed(const std::string& name);

// The names to list in a message: the program's own, "auto, sjis, ... or utf16", or with
// `aliases` the others, "cp932, shift_jis, ...".
std::string EncodingNamesText(bool aliases);
