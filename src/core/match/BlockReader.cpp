#include "core/match/BlockReader.h"

#include "core/match/ScanTarget.h"

#include <algorithm>

namespace {

// Each later block begins this many bytes before the end of the one before it.
constexpr int kBlockOverlap = 256;

} // namespace

CBlockReader::CBlockReader(IScanTarget& target, bool japanese, bool holdLastByte)
    : target_(target), japanese_(japanese), holdLastByte_(holdLastByte) {}

int CBlockReader::Next() {
    for (;;) {
        if (target_.CheckCancel())
            return -1;
        if (!firstBlock_)
            CarryOver();
        int read = target_.ReadBlock();
        if (read == 0)
            return 0;
        if (read < 0)
            return -1;
        TakeBlock();
        if (begin_ < limit_)
            return 1;
    }
}

// What the next block needs to know about the bytes before its start, taken while the
// current block is still in the buffer.
void CBlockReader::CarryOver() {
    int next = view_.count - kBlockOverlap;
    if (next < 0) {
        expectedPos_ = -1;
        return;
    }
    nextFirstIsTrail_ = (japanese_ || view_.wholeCharacters) && view_.IsTrailAt(next);
    nextByteBefore_ = next > 0 ? view_.buf[next - 1] : view_.byteBefore;
    expectedPos_ = view_.blockPos + next;
}

void CBlockReader::TakeBlock() {
    const BlockState& block = target_.Block();
    bool continues = !firstBlock_ && block.blockPos == expectedPos_;
    view_.buf = block.buffer;
    view_.count = block.count;
    view_.blockPos = block.blockPos;
    view_.documentStart = firstBlock_ && block.scanStart == 0;
    view_.firstIsTrail = continues && nextFirstIsTrail_;
    view_.byteBefore = continues ? nextByteBefore_ : -1;
    view_.wholeCharacters = block.wholeCharacters;

    begin_ = block.scanStart;
    if (held_ && continues && begin_ > 0)
        --begin_;
    begin_ = std::max(begin_, block.matchStart);
    limit_ = block.count;
    held_ = holdLastByte_ && block.count >= block.bufSize - 1;
    if (held_)
        --limit_;
    firstBlock_ = false;
}
