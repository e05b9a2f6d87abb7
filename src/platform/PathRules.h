// The rules of program paths that depend on the platform, kept together so that another
// platform changes only this file and PathRules.cpp. Program paths are CP932 text; on POSIX:
// - folders are separated by '/', found character by character so that the second byte of
//   a double-byte character is never taken for one (on POSIX it cannot be anyway: '/' is
//   below every trail byte);
// - there are no drives: a colon is an ordinary character of a name;
// - the case of names is preserved, since the file system tells 'A' from 'a'.
#pragma once

#include <string>

constexpr char kPathSeparator = '/';

// Byte length of the drive at the start of `path` ("C:" on Windows); always 0 on POSIX.
int PathDriveLength(const char* path);
// Byte offset of the last separator in `path`, or -1 when there is none.
int PathLastSeparator(const char* path);
int PathCountSeparators(const char* path);
bool PathEndsWithSeparator(const char* path);
// True when `path` ends with a separator or a drive, so that it names no file.
bool PathEndsWithFolderMark(const char* path);
// The case a name takes where the program folds visited names: names keep their case on
// disk, so this leaves `text` unchanged.
void ApplyPathCase(char* text);

// Conversions between program paths (CP932) and disk paths (the locale's encoding, UTF-8).
// False when a name has no form on the other side.
bool ProgramPathToDisk(const char* path, std::string& diskPath);
bool DiskPathToProgram(const char* diskPath, std::string& path);
