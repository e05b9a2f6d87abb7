// The DOS attribute of an LZH member, read from the archive's own header bytes (libarchive
// does not hand it over). Header levels 0 to 3 keep an attribute byte in the base header;
// levels 1 to 3 may carry an attribute extended header (0x40), which then holds it.
#pragma once

#include <cstdint>

// The attribute of the member header at `offset` in the archive open on `fd`; false when no
// LZH member header starts there.
bool ReadLzhAttribute(int fd, int64_t offset, uint8_t& attribute);
