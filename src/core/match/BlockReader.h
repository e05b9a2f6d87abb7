// Reading the blocks of one document one after another for the scan.
#pragma once

#include "core/match/BlockView.h"

#include <cstdint>

class IScanTarget;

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
