// The archive cursor's part of the dive: which type lists name archives only, the members
// the cursor offers one by one, and the extracted copies it leaves behind.
#include "files/archives/ArchiveTypes.h"
#include "files/archives/CArchiveCursor.h"
#include "files/archives/CArchiveManager.h"
#include "search/CDive.h"
#include "search/DiveContext.h"
#include "search/DivePool.h"
#include "settings/Options.h"

#include <algorithm>

CDive::CDive(FindSpec& findSpec, CArchiveManager* archives) : findSpec_(findSpec) {
    if (archives)
        UseArchives(*archives);
}

CDive::~CDive() = default;

void CDive::UseArchives(CArchiveManager& manager) {
    ownCursor_ = std::make_unique<CArchiveCursor>(manager);
    cursor = ownCursor_.get();
    archives_ = &manager;
}

// Every type up to the first empty one names an archive by its extension.
bool CDive::AllArchiveTypes() const {
    if (typeList.GetAt(0).IsEmpty())
        return false;
    for (int i = 0;; ++i) {
        CDFile item(typeList.GetAt(i));
        if (item.path.IsEmpty())
            return true;
        if (!IsArchiveExtension(item.GetExtension()))
            return false;
    }
}

void CDive::SetupCursor() {
    if (cursor)
        cursor->Setup(listOnly, archiveSearch, walker.filter);
}

void CDive::ApplyArchiveCaps(const COptions& options) {
    cursor->caps.bytes = uint64_t(std::max(options.iFTMaxMBytes, 0)) << 20;
    cursor->caps.members = options.iFTMaxMembers;
    cursor->caps.nestedMembers = options.iFTMaxNestedMembers;
}

void CDive::GiveAllMembers() {
    if (archives_)
        archives_->SetMemberPatterns(CTokenList("*.*"));
}

CDString CDive::UsableArchivePatterns() const {
    return archives_ ? archives_->UsablePatterns() : CDString();
}

bool CDive::StartDocument(CDFile& current) {
    if (!cursor)
        return true;
    cursor->current = &current;
    return cursor->StartFile();
}

bool CDive::NextDocument() {
    return cursor && cursor->NextFile();
}

bool CDive::InArchive() const {
    return cursor && cursor->inArchive;
}

const char* CDive::DocumentChain() const {
    return cursor->nameChain.GetText();
}

void CDive::DropExtractedCopy(bool linesFound) {
    cursor->DeleteSearchedCopy(context_->options.optFTRemain, linesFound);
}
