// Starting other programs on POSIX. A program is always started from an argument vector with
// posix_spawn, never through a shell, so no character of an argument (a space, a quote, a
// semicolon, "$(...)", a line break) changes what runs. Texts here are disk texts (UTF-8).
#pragma once

#include <string>
#include <vector>

// The executable file a program name stands for: a name holding a separator is taken as it
// is; any other name is looked up in the folders of PATH. Empty when no executable file of
// that name exists.
std::string FindInPath(const std::string& name);

// Starts argv[0] (a path, as FindInPath answers) with the arguments that follow, in `folder`
// (the current folder when empty), and returns at once. A thread of its own waits for the
// child, so no finished child stays behind as a zombie. False when the program could not be
// started (it does not exist, it is no executable, the folder cannot be entered).
bool StartDetached(const std::vector<std::string>& argv, const std::string& folder);

// Blocks until every child that StartDetached started has ended and been reaped.
void WaitForStartedChildren();

// Runs argv[0] (a path) to its end and gives what it wrote to its standard output. False
// when it could not be started or did not exit with status 0.
bool RunForOutput(const std::vector<std::string>& argv, std::string& output);
