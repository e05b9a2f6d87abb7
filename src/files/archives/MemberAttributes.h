// The attribute letters of a member (R read-only, H hidden, S system, D folder, A archive).
// Archives made on DOS and Windows store the DOS attribute byte; for the others the member's
// mode is read like a file on disk.
#pragma once

#include <cstdint>
#include <string>
#include <sys/types.h>

std::string DosAttributeLetters(uint8_t attribute);
// A regular file counts as A, and also as R without owner write permission; a folder is D;
// anything else has no letter.
std::string ModeAttributeLetters(mode_t mode);
