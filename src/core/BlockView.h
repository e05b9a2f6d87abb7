// The block of the document the scan is looking at, with what is known about the bytes
// just before it, and the reading of blocks one after another.
#pragma once

#include <cstdint>

#include "platform/Cp932.h"

class IScanTarget;

struct CBlockView {
    const unsigned char* buf = nullptr;
    int count = 0;             // bytes of data; buf[count] is the 0 byte after them
    int64_t blockPos = 0;      // file offset of buf[0]
    bool documentStart = false; // buf[0] is the first byte of the document
    bool firstIsTrail = false; // buf[0] is the second byte of a character begun before it
    int byteBefore = -1;       // the byte before buf[0], -1 when none or unknown

    // Whether buf[pos] is the second byte of a double-byte character. A byte outside the
    // lead-byte range always ends a character, so only the run of lead-range bytes before
    // pos needs counting.
    bool IsTrailAt(int pos) const
    {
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

// Reads the blocks of one document for the scan. Consecutive blocks overlap by 256 bytes;
// the scan looks for candidate ends only in the part of each block not scanned before.
class CBlockReader {
public:
    // `holdLastByte`: a candidate may not end on the last byte of a block that may have a
    // successor, because the byte after it, which decides a word boundary, is not known
    // yet; such an end is looked at in the next block instead.
    CBlockReader(IScanTarget& target, bool japanese, bool holdLastByte);

    // 1 when a block is ready, 0 at the end of the document, -1 when the dive must stop
    // (cancelled before the block, or a read error).
    int Next();

    const CBlockView& View() const { return view_; }
    int Begin() const { return begin_; } // first candidate end to look at
    int Limit() const { return limit_; } // candidate ends lie below this

private:
    void CarryOver();
    void TakeBlock();

    IScanTarget& target_;
    bool japanese_;
    bool holdLastByte_;
    bool firstBlock_ = true;
    bool held_ = false;
    CBlockView view_;
    int64_t expectedPos_ = -1; // file offset the next block should start at
    bool nextFirstIsTrail_ = false;
    int nextByteBefore_ = -1;
    int begin_ = 0;
    int limit_ = 0;
};
