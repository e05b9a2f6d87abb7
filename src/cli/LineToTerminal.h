// A piece of a document's line for the terminal: from the document's own encoding into
// UTF-8, each character in its own form (a character CP932 lacks is printed as it is). A
// byte that forms no character becomes U+FFFD; the byte-order mark at the start of a
// document is left out.
#pragma once

#include "cli/DocumentLines.h"

#include <cstddef>
#include <string>

// `piece` lies within `line` (its bytes, from the part shown); `out`'s room is reused.
void LineToTerminal(const LineText& line, const char* piece, std::size_t length, std::string& out);
