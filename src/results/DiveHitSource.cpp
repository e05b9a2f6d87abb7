#include "results/DiveHitSource.h"

#include "search/CDive.h"

bool DiveHitSource::IsNewFolder() const { return dive_.newFolder; }

void DiveHitSource::ClearNewFolder() { dive_.newFolder = false; }

const CDString& DiveHitSource::DocumentPath() const { return dive_.File().path; }

const FindRecord& DiveHitSource::FoundRecord() const { return dive_.walker.findData; }

CDocumentReader::LineInfo DiveHitSource::LineAt(int64_t pos) { return dive_.LineAt(pos); }

const BlockState& DiveHitSource::Block() const { return dive_.Block(); }
