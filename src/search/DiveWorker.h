// One worker thread's part of a parallel dive: a matcher of its own prepared from the find
// settings, a document reader of its own set up as the dive's, and a hit collector. It
// searches the documents it is given into their values.
#pragma once

#include "core/keyword/OuterExpr.h"
#include "files/DocumentEncoding.h"
#include "files/DocumentReader.h"
#include "search/HitCollector.h"
#include "search/MatcherHolder.h"
#include "search/SearchedAhead.h"

class CStopToken;
class FindSpec;

// How the dive reads its documents; every worker reads them the same way.
struct DiveReading {
    int bufSize = 0;
    bool countLines = false;
    bool lineText = false;
    int maxLineText = 0;
    EncodingChoice encodings = ecAuto;
    unsigned int hitCharacter = 0;
};

class CDiveWorker {
public:
    // `stop` ends a search between two blocks.
    CDiveWorker(const CStopToken& stop, const DiveReading& reading);

    // On the dive's thread, before the worker's thread starts: false when the matcher or the
    // buffer cannot be had (memory), and the dive then searches alone.
    bool Prepare(FindSpec& findSpec);
    // Opens and searches the document of `ahead` into its value; answers what the dive is
    // to do with the document: hand the value over or search the document itself.
    CSearchedAhead::Outcome Search(CSearchedAhead& ahead);

private:
    bool Collect(CSearchedAhead& ahead);

    const CStopToken& stop_;
    const DiveReading reading_;
    COuterExpr expr_;
    CMatcherHolder holder_;
    CDocumentReader reader_;
    CHitCollector collector_;
};
