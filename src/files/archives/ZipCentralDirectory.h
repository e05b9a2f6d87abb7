// The central directory of a ZIP archive, read from the archive's own bytes: the stored name
// bytes, the UTF-8 flag, the system that made each entry and its external attributes, none
// of which libarchive hands over unchanged.
#pragma once

#include "platform/Reason.h"

#include <cstdint>
#include <string>
#include <vector>

struct ZipDirectoryEntry {
    std::string name; // as stored
    uint16_t madeBy = 0;
    uint16_t flags = 0;
    uint32_t externalAttributes = 0;
    uint64_t localHeaderOffset = 0;

    bool IsUtf8() const { return (flags & 0x0800) != 0; }
    // Made by DOS, OS/2 or Windows: the low byte of the external attributes is the DOS
    // attribute byte.
    bool HasDosAttributes() const;
};

// The entries of the archive open on `fd`, in the order of their local headers (the order in
// which libarchive reads them). False, with `error`, when no central directory can be read.
bool ReadZipCentralDirectory(int fd, std::vector<ZipDirectoryEntry>& entries, Reason& error);
