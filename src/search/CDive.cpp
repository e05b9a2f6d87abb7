#include "search/CDive.h"

#include "search/CheckCancel.h"
#include "search/ResultSink.h"

bool CDive::CheckCancel() { return ::CheckCancel(); }

bool CDive::AddFileHit(int mode) {
    IResultSink* results = CurrentResults();
    return results && results->AddFileHit(*this, mode);
}

bool CDive::AddLineHit(int64_t filePos, const unsigned char* hit, int mode) {
    IResultSink* results = CurrentResults();
    return results && results->AddLineHit(*this, filePos, hit, mode);
}

void CDive::ReleaseHeldLine(int64_t filePos) {
    if (IResultSink* results = CurrentResults())
        results->ReleaseHeldLine(filePos);
}

// Without a result list nothing can have been held back.
bool CDive::CommitPending(int accept) {
    IResultSink* results = CurrentResults();
    return !results || results->CommitPending(*this, accept);
}
