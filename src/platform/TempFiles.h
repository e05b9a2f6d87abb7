// The folder for temporary files and unique names in it. Paths are program paths (CP932).
#pragma once

#include <string>

// $TMPDIR when it holds an absolute folder, else "/tmp", always ending with '/'. False when the
// folder's name has no CP932 form.
bool GetTempFolder(std::string& folder);

// A temporary file name in `folder`: the folder, the first three bytes of `prefix` (a
// double-byte character is not cut), the number in upper-case hexadecimal, and ".TMP".
// A non-zero `unique` gives that number (its low 16 bits) and touches nothing. Unique 0
// picks a number from the clock and creates the file (empty, owner-only access), taking
// the next number while a file of that name exists; false when every number is taken or the
// file cannot be created (errno tells why).
bool GetTempFileName(const char* folder, const char* prefix, unsigned unique, std::string& name);
