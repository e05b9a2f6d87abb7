#include "search/CDive.h"

#include "search/CheckCancel.h"
#include "search/DiveContext.h"
#include "search/ResultSink.h"

// Outside a run there is no dive to go on with.
bool CDive::CheckCancel() {
    return !context_ || ::CheckCancel(context_->stop);
}

bool CDive::AddFileHit(int mode) {
    return results_ && results_->AddFileHit(*this, mode);
}

bool CDive::AddLineHit(int64_t filePos, const unsigned char* hit, int mode) {
    return results_ && results_->AddLineHit(*this, filePos, hit, mode);
}

void CDive::NoteHitLength(int length) {
    if (results_)
        results_->NoteHitLength(length);
}

void CDive::ReleaseHeldLine(int64_t filePos) {
    if (results_)
        results_->ReleaseHeldLine(filePos);
}

// Without a result list nothing can have been held back.
bool CDive::CommitPending(int accept) {
    return !results_ || results_->CommitPending(*this, accept);
}
