// Member paths as the archive stores them. libarchive is asked for names in ISO-8859-1, which
// hands every stored byte over as one code point (U+0000..U+00FF) in the UTF-8 locale; mapping
// them back gives the exact bytes. Inside the program member paths use '/' between folders.
#pragma once

#include <string>

// The bytes behind a UTF-8 text whose code points all lie below U+0100; false otherwise.
bool Latin1FromUtf8(const char* utf8, std::string& bytes);

// Separators of a CP932 member path: a single-byte backslash becomes '/', and a '/' in a
// trail-byte position becomes the 0x5C it was before libarchive took it for a separator
// (as in 0x95 0x5C).
void NormalizeMemberSeparators(std::string& path);

// Why a member path must never be extracted (absolute, or a '..' component that would leave
// the extraction folder), as a search-log reason (a text of the string table); 0 when it is
// safe.
int MemberPathRefusal(const char* path);
