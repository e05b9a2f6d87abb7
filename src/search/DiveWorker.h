// One worker thread's part of a parallel dive: a matcher of its own prepared from the find
// settings, a document reader of its own set up as the dive's, a hit collector and archivers
// of its own. It searches the documents it is given into their values, and the members of an
// archive it is given, each read into memory, into theirs.
#pragma once

#include "core/keyword/OuterExpr.h"
#include "files/DocumentEncoding.h"
#include "files/DocumentReader.h"
#include "files/archives/CArchiver.h"
#include "search/HitCollector.h"
#include "search/MatcherHolder.h"
#include "search/SearchedAhead.h"

#include <cstdint>
#include <memory>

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
    bool archiveMembers = false; // the members of archives are searched ahead too
    bool lineBytes = false;      // the values carry their hit lines in the document's bytes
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
    // What an archive's members may hold in memory until the dive takes them; a member past
    // it is left to the dive.
    static constexpr uint64_t kArchiveBytes = 16 << 20;

    bool Collect(CSearchedAhead& ahead);
    bool CollectArchive(CSearchedAhead& ahead);
    bool CollectMember(CArchiver& archiver, int occurrence, CMemberAhead& member);
    // The search of the open document into `hits`; false when the dive is to search it.
    bool SearchOpen(DocumentHits& hits, EncodingCounts& encoding);
    CArchiver* ArchiverFor(const CDString& archivePath);

    const CStopToken& stop_;
    const DiveReading reading_;
    COuterExpr expr_;
    CMatcherHolder holder_;
    CDocumentReader reader_;
    CHitCollector collector_;
    std::unique_ptr<CArchiver> archivers_[2]; // LZH and ZIP, made at their first archive
};
