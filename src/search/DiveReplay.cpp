// The parallel dive on the dive's side. Workers search documents ahead of the walk into
// recordings; when the walk reaches a document, the dive makes the recorded calls on the
// result list as the matcher would have made them, with its own cancellation checks at the
// same places, and stops where the matcher would have stopped: at a cancellation or at an
// entry the result list refuses. Everything else (the walk, archives, documents that could
// not be opened or read) stays as the serial dive does it.
#include "core/match/Matcher.h"
#include "platform/Processors.h"
#include "search/CDive.h"
#include "search/DiveContext.h"
#include "search/DivePool.h"
#include "search/FindSpec.h"
#include "search/HitCharacter.h"
#include "search/ResultSink.h"
#include "settings/Options.h"

namespace {

// 0 in the settings is one thread per processor the process may run on.
int DiveThreads(int setting) {
    if (setting > 0)
        return setting;
    return DefaultThreadCount(UsableProcessors());
}

} // namespace

void CDive::StartWorkers(int bufSize) {
    StopWorkers();
    foundFiles_ = 0;
    searchedAhead_ = 0;
    listingsTaken_ = 0;
    replayedEncodings_ = {};
    const COptions& options = context_->options;
    int threads = DiveThreads(options.iThreads);
    if (threads <= 1 || !matcher)
        return;
    CDivePool::Setup setup;
    setup.walk = {area.GetDirectory(), typeList.GetText(), subfolders, archiveSearch && cursor,
                  walker.filter};
    setup.reading = {bufSize,
                     findSpec_.fCountLines == 1,
                     findSpec_.fLineText != 0,
                     options.iMaxLineText,
                     static_cast<EncodingChoice>(options.optEncoding),
                     HitCharacter(*matcher)};
    setup.workers = threads;
    setup.stop = &context_->stop;
    pool_ = std::make_unique<CDivePool>(setup);
    if (!pool_->Start(findSpec_)) {
        pool_.reset();
        return;
    }
    walker.feed = pool_.get();
}

void CDive::StopWorkers() {
    walker.feed = nullptr;
    if (pool_)
        listingsTaken_ = pool_->ListingsTaken();
    pool_.reset();
}

CDocumentRecording* CDive::TakeRecording(const CDFile& current) {
    if (!pool_ || InArchive())
        return nullptr;
    return pool_->Take(foundIndex_, current.path);
}

void CDive::PassFoundFile() {
    if (pool_)
        pool_->Pass(foundIndex_);
}

// The worker's open file becomes the dive's document: a result list may read its lines.
bool CDive::ReplayRecording(CDocumentRecording& recording) {
    File().SetPath(recording.path);
    File().TakeOver(recording.file);
    for (std::size_t i = 0; i < replayedEncodings_.size(); ++i)
        replayedEncodings_[i] += recording.encoding[i];
    replayBytes_ = recording.bytes.data();
    ++searchedAhead_;
    int answer = ReplayCalls(recording);
    replayCall_ = nullptr;
    if (answer != 0)
        results_->DocumentSearched(*this);
    CloseFile();
    pool_->Release();
    return answer != 0;
}

// The matcher's answers: 0 after a cancellation or a refused entry, as it stops there.
int CDive::ReplayCalls(CDocumentRecording& recording) {
    for (const RecordedCall& call : recording.calls) {
        replayCall_ = &call;
        switch (call.kind) {
        case RecordedCall::cancelChecks:
            for (int i = 0; i < call.value; ++i)
                if (CheckCancel())
                    return StopSearch();
            break;
        case RecordedCall::fileHit:
            // An expression's file entry comes before anything is held: nothing to commit.
            if (!AddFileHit(call.value))
                return call.value == amHold ? 0 : StopSearch();
            break;
        case RecordedCall::hitLength:
            NoteHitLength(call.value);
            break;
        case RecordedCall::lineHit:
            replayBlock_.buffer = reinterpret_cast<unsigned char*>(&recording.bytes[call.hitAt]);
            replayBlock_.count = call.hitLeft;
            replayBlock_.bufSize = call.hitLeft + 1;
            replayBlock_.blockPos = call.pos;
            replayBlock_.lineStartPos = call.lineStart;
            replayBlock_.curLine = call.line;
            if (!AddLineHit(call.pos, replayBlock_.buffer, call.value))
                return StopSearch();
            break;
        case RecordedCall::releaseLine:
            ReleaseHeldLine(call.pos);
            break;
        case RecordedCall::commit:
            // Only an accepting commit can be refused, and only an expression's last call
            // accepts: the matcher answers what it answers.
            if (!CommitPending(call.value) && call.value == 1)
                return 0;
            break;
        }
    }
    return 1;
}

int CDive::StopSearch() {
    CommitPending(0);
    return 0;
}

CDocumentReader::LineInfo CDive::LineAt(int64_t pos) {
    if (!replayCall_)
        return reader.LineAt(pos);
    const char* text = replayCall_->textAt < 0 ? nullptr : replayBytes_ + replayCall_->textAt;
    return {replayCall_->line, text};
}

const BlockState& CDive::Block() const {
    return replayCall_ ? replayBlock_ : reader.Block();
}

int64_t CDive::DocumentOffset(int64_t pos) const {
    return replayCall_ ? replayCall_->documentOffset : reader.DocumentOffset(pos);
}

int64_t CDive::DocumentEnd(int64_t pos, int length) const {
    return replayCall_ ? replayCall_->documentEnd : reader.DocumentOffset(pos + length);
}

DocumentEncoding CDive::Encoding() const {
    return replayCall_ ? replayCall_->encoding : reader.Decoder().Encoding();
}

bool CDive::Converting() const {
    return Encoding() != DocumentEncoding::ShiftJis;
}
