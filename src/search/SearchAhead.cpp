/*
 * Lets a pool of worker threads search documents ahead of the dive and hands their values over
 * when the dive asks for them by index. Start builds the pool and hooks it into the source's
 * walker and, for archive members, this object into the cursor; Stop undoes both. Whole documents
 * go through Take and Release, members through MemberSearched and then TakeMember. Without a pool,
 * Take answers null and MemberSearched false. MakeChecksOf replays the stop checks a value has
 * counted.
 */
#include "search/SearchAhead.h"

#include "core/match/Matcher.h"
#include "files/archives/CArchiveFile.h"
#include "platform/Processors.h"
#include "search/DiveContext.h"
#include "search/DivePool.h"
#include "search/DocumentSource.h"
#include "search/FindSpec.h"
#include "search/HitCharacter.h"
#include "search/SearchedAhead.h"
#include "settings/Options.h"

#include <utility>

namespace {

// 0 in the settings is one thread per processor the process may run on.
int DiveThreads(int setting) {
    // A positive setting is taken as it is; 0 and negative ones fall to the default.
    if (setting > 0)
        return setting;
    return DefaultThreadCount(UsableProcessors());
}

} // namespace

CSearchAhead::CSearchAhead() = default;

CSearchAhead::~CSearchAhead() = default;

void CSearchAhead::Start(CDocumentSource& source, FindSpec& findSpec, const DiveContext& context,
                         CMatcher& matcher, int bufSize, bool lineBytes) {
    // Must precede the zeroing below, because Stop writes listingsTaken_ from the old pool.
    Stop(source);
    searchedAhead_ = 0;
    listingsTaken_ = 0;
    takenIndex_ = -1;
    encodings_ = {};
    const COptions& options = context.options;
    int threads = DiveThreads(options.iThreads);
    if (threads <= 1)
        return;
    CDivePool::Setup setup;
    setup.walk = {source.area.GetDirectory(), source.typeList.GetText(), source.subfolders,
                  source.archiveSearch && source.cursor, source.walker.filter};
    setup.reading = {bufSize, findSpec.fCountLines == 1, findSpec.fLineText != 0,
                     options.iMaxLineText, static_cast<EncodingChoice>(options.optEncoding),
                     HitCharacter(matcher),
                     // Members without entries are not kept in memory: a setting that keeps
                     // all copies has the dive read every member itself.
                     source.archiveSearch && source.cursor && options.optFTRemain <= 1, lineBytes};
    setup.workers = threads;
    // The pool gets the token's address, so the token must outlive the pool.
    setup.stop = &context.stop;
    pool_ = std::make_unique<CDivePool>(setup);
    if (!pool_->Start(findSpec)) {
        pool_.reset();
        return;
    }
    // Hooked in only once the pool runs; after a failed start the feed stays null, as Stop left
    // it.
    source.walker.feed = pool_.get();
    source_ = &source;
    if (setup.reading.archiveMembers)
        source.cursor->membersAhead = this;
}

// The hooks and the pointers into the pool's values are cleared before the pool itself goes, and
// its count of listings is read while it still exists.
void CSearchAhead::Stop(CDocumentSource& source) {
    source.walker.feed = nullptr;
    if (source.cursor)
        source.cursor->membersAhead = nullptr;
    source_ = nullptr;
    archiveIndex_ = -1;
    archive_ = nullptr;
    member_ = nullptr;
    if (pool_)
        listingsTaken_ = pool_->ListingsTaken();
    pool_.reset();
}

// Asking again for the same index gives the same answer, null included, without counting the
// document twice.
CSearchedAhead* CSearchAhead::Take(int index, const CDString& path) {
    if (!pool_)
        return nullptr;
    if (index == takenIndex_)
        return taken_;
    CSearchedAhead* ahead = pool_->Take(index, path);
    takenIndex_ = index;
    taken_ = ahead;
    if (ahead) {
        Account(ahead->encoding);
        // The worker's open document goes with the value: a printer may read its lines.
        ahead->hits.descriptor = ahead->file.IsOpen() ? ahead->file.Descriptor() : -1;
    }
    return ahead;
}

// Needs a running pool. Afterwards Take answers null for the same index, so a released value is
// not handed out again.
void CSearchAhead::Release() {
    taken_ = nullptr;
    pool_->Release();
}

void CSearchAhead::Account(const EncodingCounts& encoding) {
    for (std::size_t i = 0; i < encodings_.size(); ++i)
        encodings_[i] += encoding[i];
    ++searchedAhead_;
}

// The archive pointers are forgotten before the pool passes the index they came from.
// archiveIndex_ stays, so a later question about that archive finds none and does not take it
// again.
void CSearchAhead::Pass(int index) {
    if (index == archiveIndex_) {
        archive_ = nullptr;
        member_ = nullptr;
    }
    if (pool_)
        pool_->Pass(index);
}

// The archive's value is taken from the pool once, at the first member asked about, and a null
// answer is remembered as well. `progressSteps` and `image` are set only when the answer is true.
bool CSearchAhead::MemberSearched(int index, const char* name, int& progressSteps,
                                  const CMemberImage*& image) {
    member_ = nullptr;
    if (!pool_)
        return false;
    int found = source_->FoundIndex();
    if (found != archiveIndex_) {
        archiveIndex_ = found;
        archive_ = pool_->Take(found, source_->cursor->root->path);
    }
    if (archive_)
        member_ = archive_->Member(index, name);
    if (!member_)
        return false;
    progressSteps = member_->progressSteps;
    image = &member_->image;
    return true;
}

// The exchange gives each found member out once, so a second call answers null and counts nothing.
CMemberAhead* CSearchAhead::TakeMember() {
    CMemberAhead* member = std::exchange(member_, nullptr);
    if (member) {
        Account(member->encoding);
        // The member's image goes with the value: a printer may read its lines.
        member->hits.descriptor = member->image.Descriptor();
    }
    return member;
}

// Shown hits before the stopping check stay; held ones all go, as an expression's entries go
// when its search stops.
bool CSearchAhead::MakeChecksOf(DocumentHits& hits, const std::function<bool()>& stopRequested) {
    // `cut` is the number of hits before the check being made; the extra round at the end makes
    // checksAfter. With checksBefore 2, 0, 1 and a stop at the third check, `cut` is 2 and the
    // first two hits stay.
    for (std::size_t cut = 0; cut <= hits.hits.size(); ++cut) {
        uint32_t checks = cut < hits.hits.size() ? hits.hits[cut].checksBefore
                                                 : static_cast<uint32_t>(hits.checksAfter);
        for (uint32_t i = 0; i < checks; ++i) {
            if (!stopRequested())
                continue;
            hits.outcome = DocumentHits::Outcome::stopped;
            if (hits.committed || cut == 0) {
                hits.ClearHits();
                // Has to read `committed` before the next line clears it: only committed hits
                // count as dropped, not a stop before the first shown hit.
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
