#include "search/CDive.h"

#include "search/CheckCancel.h"
#include "search/DiveContext.h"
#include "search/ResultSink.h"

CDive::DiveCollector::DiveCollector(CDive& dive)
    : CHitCollector(dive.reader, [&dive] { return dive.CheckCancel(); }), dive_(dive) {
    // A document with very many hits reaches the list in parts as the dive searches it.
    SetPartTaker([&dive](DocumentHits& part) { return dive.HandOver(part); });
}

// Outside a run there is no dive to go on with.
bool CDive::CheckCancel() {
    return !context_ || ::CheckCancel(context_->stop);
}

// Without a result list every entry is refused.
bool CDive::HandOver(const DocumentHits& hits) {
    return results_ && results_->TakeDocument(hits);
}
