/*
 * Maps extensions to archive types and back through one table indexed by type number, so its order
 * must match ArchiveType.
 */
#include "files/archives/ArchiveTypes.h"

#include "core/text/CDString.h"

namespace {

const char* const kExtensions[kArchiverCount] = {"lzh", "zip", "arj", "doc"};

} // namespace

int ArchiveTypeOf(const char* extension) {
    CDString text(extension);
    for (int type = 0; type < kArchiverCount; ++type)
        if (text.CompareNoCase(kExtensions[type]) == 0)
            return type;
    return atOther;
}

const char* ArchiveExtensionOf(int type) {
    return type >= 0 && type < kArchiverCount ? kExtensions[type] : "";
}

bool IsArchiveExtension(const char* extension) {
    // "doc" is found in the table as type 3, yet the answer is false because IsArchiveType ends at
    // 2.
    return IsArchiveType(ArchiveTypeOf(extension));
}
