// The parallel dive on the dive's side. Workers search documents ahead of the walk into
// values; when the walk reaches a document, the dive makes the cancellation checks the search
// made, as many and in the same places (a stop cuts the value where the search would have
// stopped), and hands the value to the result list. Everything else (the walk, archives,
// documents that could not be opened or read) stays as the serial dive does it.
#include "core/match/Matcher.h"
#include "platform/Processors.h"
#include "search/CDive.h"
#include "search/DiveContext.h"
#include "search/DivePool.h"
#include "search/FindSpec.h"
#include "search/HitCharacter.h"
#include "search/ResultSink.h"
#include "search/SearchedAhead.h"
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
    aheadEncodings_ = {};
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

CSearchedAhead* CDive::TakeSearchedAhead(const CDFile& current) {
    if (!pool_ || InArchive())
        return nullptr;
    return pool_->Take(foundIndex_, current.path);
}

void CDive::PassFoundFile() {
    if (pool_)
        pool_->Pass(foundIndex_);
}

// The worker's open document goes with the value: a printer may read its lines.
bool CDive::HandOverSearchedAhead(CSearchedAhead& ahead, const CDFile& current) {
    for (std::size_t i = 0; i < aheadEncodings_.size(); ++i)
        aheadEncodings_[i] += ahead.encoding[i];
    ++searchedAhead_;
    DocumentHits& hits = ahead.hits;
    DescribeDocument(hits.file, current);
    hits.descriptor = ahead.file.IsOpen() ? ahead.file.Descriptor() : -1;
    bool go = MakeChecksOf(hits);
    go = HandOver(hits) && go;
    pool_->Release();
    return go;
}

// The checks the search made before each hit and after the last. A stop cuts the value
// where the search would have stopped: shown hits before the check stay, held ones all go.
bool CDive::MakeChecksOf(DocumentHits& hits) {
    std::size_t cut = 0;
    for (; cut <= hits.hits.size(); ++cut) {
        uint32_t checks = cut < hits.hits.size() ? hits.hits[cut].checksBefore
                                                 : static_cast<uint32_t>(hits.checksAfter);
        for (uint32_t i = 0; i < checks; ++i) {
            if (!CheckCancel())
                continue;
            hits.outcome = DocumentHits::Outcome::stopped;
            if (hits.committed || cut == 0) {
                hits.ClearHits();
                hits.fileDropped = hits.fileDropped || hits.committed;
                hits.fileEntry = hits.committed = false;
            } else {
                hits.hits.resize(cut);
            }
            return false;
        }
    }
    return true;
}
