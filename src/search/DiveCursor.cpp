// The archive cursor's part of the dive: which files are archives, the members the cursor
// offers one by one, and the extracted copies left behind.
#include "search/CDive.h"

#include "core/CDString.h"

#include <strings.h>

namespace {

bool IsArchiveType(const char* extension) {
    return strcasecmp(extension, "lzh") == 0 || strcasecmp(extension, "zip") == 0 ||
           strcasecmp(extension, "arj") == 0;
}

} // namespace

// Every type up to the first empty one names an archive by its extension.
bool CDive::AllArchiveTypes() const {
    if (typeList.GetAt(0).IsEmpty())
        return false;
    for (int i = 0;; ++i) {
        CDFile item(typeList.GetAt(i));
        if (item.path.IsEmpty())
            return true;
        if (!IsArchiveType(item.GetExtension()))
            return false;
    }
}

void CDive::SetupCursor() {}

void CDive::GiveAllMembers() {}

CDString CDive::UsableArchivePatterns() const { return CDString(); }

bool CDive::StartDocument(CDFile&) { return true; }

bool CDive::NextDocument() { return false; }

bool CDive::InArchive() const { return false; }

const char* CDive::DocumentChain() const { return ""; }

void CDive::DropExtractedCopy(CDFile&, bool) {}
