/*
 * Forwards every question to the dive it wraps and keeps no copy, so answers follow the dive's
 * current state.
 */
#include "results/DiveHitSource.h"

#include "files/archives/CArchiveCursor.h"
#include "search/CDive.h"

bool DiveHitSource::IsNewFolder() const {
    return dive_.newFolder;
}

void DiveHitSource::ClearNewFolder() {
    dive_.newFolder = false;
}

const CDString& DiveHitSource::DocumentPath() const {
    return dive_.File().path;
}

// Inside an archive the cursor's member record stands in for the walker's find data.
const FindRecord& DiveHitSource::FoundRecord() const {
    return InArchive() ? *dive_.cursor->MemberRecord() : dive_.walker.findData;
}

bool DiveHitSource::InArchive() const {
    return dive_.cursor && dive_.cursor->inArchive;
}

// Dereferences the cursor unchecked, as do the two chains below, so call these only while
// InArchive() is true.
const CDString& DiveHitSource::BaseFolder() const {
    return dive_.cursor->baseFolder.path;
}

const char* DiveHitSource::NameChain() const {
    return dive_.cursor->nameChain.GetText();
}

const char* DiveHitSource::FileChain() const {
    return dive_.cursor->fileChain.GetText();
}

CDocumentReader::LineInfo DiveHitSource::LineAt(int64_t pos) {
    return dive_.LineAt(pos);
}

const BlockState& DiveHitSource::Block() const {
    return dive_.Block();
}

int64_t DiveHitSource::DocumentOffset(int64_t pos) const {
    return dive_.DocumentOffset(pos);
}
