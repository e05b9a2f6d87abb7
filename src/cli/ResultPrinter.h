// Prints a result set on stdout: as grep prints its matches (one line per line entry, the
// path alone for a file without lines) or as the rows of the result list.
#pragma once

#include <cstdio>

class CFindList;
class CFindLog;

// PATH:LINE:TEXT for every line entry; PATH alone for a file entry that no line follows.
// PATH is the folder and the file name, for an archive member the folder and the member
// chain. Folders print nothing of their own.
void PrintGrep(std::FILE* out, CFindList& list, bool raw);

// Each row of the list as the view shows it: its text (the size column after three
// spaces), indented two spaces per level.
void PrintRows(std::FILE* out, CFindList& list, bool raw);

// The search log, one line per line.
void PrintLog(std::FILE* out, const CFindLog& log, bool raw);
