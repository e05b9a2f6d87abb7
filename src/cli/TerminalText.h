// Text at the edges of the command-line dive: arguments arrive in UTF-8 and become CP932,
// program text (CP932) leaves in UTF-8, or as its own bytes with --raw.
#pragma once

#include <cstdio>
#include <string>

// CP932 to UTF-8 for the terminal. A byte CP932 does not define (a file may hold anything)
// becomes U+FFFD, so one bad byte never hides the rest of a line.
std::string ToTerminal(const char* cp932);
// The same for `length` bytes into `out`, whose room is reused (nothing is allocated once it
// has grown to the longest text).
void ToTerminal(const char* cp932, std::size_t length, std::string& out);

// Writes program text to `out`: converted, or the CP932 bytes themselves when `raw`.
void WriteText(std::FILE* out, const char* cp932, bool raw);

// An argument in CP932; false when it holds invalid UTF-8 or a character CP932 lacks. File
// names use the exact form, so that the name leads back to the same file on disk.
bool ArgumentToCp932(const std::string& utf8, std::string& cp932, bool isPath);
