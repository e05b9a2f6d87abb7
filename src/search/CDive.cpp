// What the dive does with each document its source names.
#include "search/CDive.h"

#include "platform/StopToken.h"
#include "search/CheckCancel.h"
#include "search/DiveContext.h"
#include "search/DiveEvents.h"
#include "search/ResultSink.h"
#include "search/SearchedAhead.h"
#include "settings/Options.h"

CDive::CDive(FindSpec& findSpec, CArchiveManager* archives)
    : search([this] { return ReadBlock(); }, [this] { return CheckCancel(); },
             [this](const DocumentHits& hits) { return HandOver(hits); }),
      findSpec_(findSpec) {
    if (archives)
        UseArchives(*archives);
}

CDive::~CDive() = default;

// Outside a run there is no dive to go on with.
bool CDive::CheckCancel() {
    return !context_ || ::CheckCancel(context_->stop);
}

// Without a result list every entry is refused.
bool CDive::HandOver(const DocumentHits& hits) {
    return results_ && results_->TakeDocument(hits);
}

void CDive::EnteringFolder(const CDString& folder) {
    context_->observer.OnProgress({DiveProgress::Kind::folder, folder});
}

// A document that stops the dive asks for the stop, which the walk then sees.
bool CDive::Visit(CDFile& current) {
    const char* where = source.InArchive() ? source.DocumentChain() : current.path.c_str();
    context_->observer.OnProgress({DiveProgress::Kind::document, where});
    results_->AddScanned();
    if (Examine(current))
        return true;
    context_->stop.Request();
    return false;
}

// A worker that opened the file has its status; else the file is looked at here.
bool CDive::CompleteStatus(const CDFile& current, FindRecord& record) {
    if (CSearchedAhead* ahead = ahead_.Take(source.FoundIndex(), current.path)) {
        ahead->SetStatusInto(record);
        return true;
    }
    return ReadFileStatus(current.path, record);
}

bool CDive::Examine(CDFile& current) {
    if (source.listOnly) {
        DocumentHits& hits = search.Start();
        source.Describe(hits.file, current);
        hits.fileEntry = true;
        return search.HandOn();
    }
    int linesBefore = results_->Counts().nLines;
    bool go = SearchDocument(current);
    if (source.InArchive())
        source.DropExtractedCopy(context_->options.optFTRemain,
                                 results_->Counts().nLines != linesBefore);
    return go;
}

bool CDive::SearchDocument(CDFile& current) {
    if (source.InArchive()) {
        if (CMemberAhead* member = ahead_.TakeMember())
            return HandOverSearchedAhead(member->hits, current);
    } else if (CSearchedAhead* ahead = ahead_.Take(source.FoundIndex(), current.path)) {
        bool go = HandOverSearchedAhead(ahead->hits, current);
        ahead_.Release();
        return go;
    }
    source.Describe(search.Start().file, current);
    return search.Search(current.path, source.MemberImage());
}

bool CDive::HandOverSearchedAhead(DocumentHits& hits, const CDFile& current) {
    source.Describe(hits.file, current);
    bool go = ahead_.MakeChecksOf(hits, [this] { return CheckCancel(); });
    return HandOver(hits) && go;
}
