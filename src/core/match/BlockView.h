// The block of the document the scan is looking at, with what is known about the bytes
// just before it.
#pragma once

#include "platform/Cp932.h"

#include <cstdint>

struct CBlockView {
    const unsigned char* buf = nullptr;
    int count = 0;                // bytes of data; buf[count] is the 0 byte after them
    int64_t blockPos = 0;         // file offset of buf[0]
    bool documentStart = false;   // buf[0] is the first byte of the document
    bool firstIsTrail = false;    // buf[0] is the second byte of a character begun before it
    int byteBefore = -1;          // the byte before buf[0], -1 when none or unknown
    bool wholeCharacters = false; // hits begin on characters whatever the method's kind

    // Whether buf[pos] is the second byte of a double-byte character. A byte outside the
    // lead-byte range always ends a character, so only the run of lead-range bytes before
    // pos needs counting.
    bool IsTrailAt(int pos) const {
        int first = pos;
        while (first > 0 && IsCp932LeadByte(buf[first - 1]))
            --first;
        int run = pos - first;
        if (first == 0 && firstIsTrail) {
            if (pos == 0)
                return true;
            --run; // buf[0] finishes a character, so characters start at buf[1]
        }
        return (run & 1) != 0;
    }
};
